/*
 * Picks a localization id by turning the saved id, the device's locale tag and the system language
 * into table lookups. A tag is normalized, split into subtags and tried in several spellings; the
 * ids found become an ordered list of candidates, and the first available one wins. The candidates
 * are views into the constant tables, so they outlive the temporary strings used to find them.
 */
#include "localization/languages/LocaleResolver.h"

#include "base/text/Utf8.h"
#include "localization/core/Ascii.h"
#include "localization/languages/LocaleTables.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace {

struct Subtags {
    std::string language;
    std::string script;
    std::string region;
};

/// The id that the table gives for the key; empty when it has none.
std::string_view Find(const auto& table, const auto& key)
{
    // Keys must match exactly, and the first matching row wins.
    const auto row = std::ranges::find_if(table, [&](const auto& row) { return row.first == key; });
    return row != std::end(table) ? row->second : std::string_view();
}

bool Contains(const auto& ids, std::string_view id)
{
    return std::ranges::find(ids, id) != ids.end();
}

bool IsAvailable(std::string_view id, std::span<const std::string> available)
{
    // A failed lookup arrives here as an empty id and must not count as available.
    return !id.empty() && Contains(available, id);
}

std::string_view MigrateSavedLocalization(std::string_view saved)
{
    const std::string_view migrated = Find(LocaleTables::LegacyLocalizationIds, saved);
    return migrated.empty() ? saved : migrated;
}

std::string NormalizeLocaleTag(std::string_view tag)
{
    std::string normalized(Utf8::Trim(tag));
    // The tables use hyphens and lower case, so "zh_Hant_TW" has to become "zh-hant-tw" before a
    // lookup.
    for (char& character : normalized)
        character = character == '_' ? '-' : Ascii::ToLower(character);
    return normalized;
}

Subtags ParseSubtags(std::string_view tag)
{
    Subtags subtags{.language = std::string(tag.substr(0, tag.find('-')))};
    for (const auto part : tag | std::views::split('-') | std::views::drop(1)) {
        // A single letter opens an extension, whose parts only look like scripts and regions.
        if (part.size() == 1)
            break;
        // Subtags are told apart by length alone, and the first of each kind is kept: "zh-hant-hk"
        // gives script "hant" and region "hk".
        if (subtags.script.empty() && part.size() == 4)
            subtags.script.assign(part.begin(), part.end());
        else if (subtags.region.empty() && (part.size() == 2 || part.size() == 3))
            subtags.region.assign(part.begin(), part.end());
    }
    return subtags;
}

/// From the most specific to the least.
std::vector<std::string> GetTagsToTry(const std::string& tag, const Subtags& subtags)
{
    const auto& [language, script, region] = subtags;
    // The whole tag goes first because some rows need parts that the subtags drop: "no-no-ny"
    // keeps only "no" as its region.
    std::vector<std::string> tags{tag};
    if (!script.empty() && !region.empty())
        tags.push_back(language + "-" + script + "-" + region);
    if (!region.empty())
        tags.push_back(language + "-" + region);
    if (!script.empty())
        tags.push_back(language + "-" + script);
    return tags;
}

/// A tag that asks for a variant blocks the plain language: traditional Chinese must not end up simplified.
std::vector<std::string_view> GetLocaleTagCandidates(
    std::string_view deviceLocaleTag, std::string_view& blockedSystemCandidate)
{
    const std::string tag = NormalizeLocaleTag(deviceLocaleTag);
    const Subtags subtags = ParseSubtags(tag);
    std::vector<std::string_view> candidates;
    for (const std::string& tagToTry : GetTagsToTry(tag, subtags)) {
        const std::string_view id = Find(LocaleTables::ExactLocaleTags, tagToTry);
        if (!id.empty() && !Contains(candidates, id))
            candidates.push_back(id);
    }

    const std::string_view languageId = Find(LocaleTables::LanguageTags, subtags.language);
    // The plain language is a candidate only when no exact row matched. "de-li" has no row and
    // gives German, while "de-at" gives GermanAustria and blocks German.
    if (candidates.empty() && !languageId.empty())
        candidates.push_back(languageId);
    else if (!Contains(candidates, languageId))
        blockedSystemCandidate = languageId;
    return candidates;
}

std::vector<std::string_view> GetCandidates(std::string_view deviceLocaleTag, SystemLanguage systemLanguage)
{
    std::string_view blockedSystemCandidate;
    std::vector<std::string_view> candidates = GetLocaleTagCandidates(deviceLocaleTag, blockedSystemCandidate);
    const std::string_view systemId = Find(LocaleTables::SystemLanguages, systemLanguage);
    // Without this check the system language could bring back the blocked id: for "zh-tw", a
    // system language of Chinese would add ChineseSimplified.
    if (!systemId.empty() && systemId != blockedSystemCandidate)
        candidates.push_back(systemId);
    return candidates;
}

} // namespace

std::string LocaleResolver::Resolve(std::string_view savedLocalization, std::string_view deviceLocaleTag,
    SystemLanguage systemLanguage, std::span<const std::string> availableLocalizations)
{
    // Any saved id, even an unavailable one, skips the device. When no candidate is available, the
    // empty saved id falls through to the default below.
    if (savedLocalization.empty()) {
        for (const std::string_view candidate : GetCandidates(deviceLocaleTag, systemLanguage)) {
            if (IsAvailable(candidate, availableLocalizations))
                return std::string(candidate);
        }
    }
    return ResolveSavedOrDefault(savedLocalization, availableLocalizations);
}

std::string LocaleResolver::ResolveSavedOrDefault(
    std::string_view savedLocalization, std::span<const std::string> availableLocalizations)
{
    // Migration comes before the availability check, so a saved "Galiegan" is looked up as
    // "Galician".
    const std::string_view saved = MigrateSavedLocalization(savedLocalization);
    return std::string(IsAvailable(saved, availableLocalizations) ? saved : DefaultLocalizationName);
}

std::span<const LocaleExample> LocaleResolver::GetAutoLocaleExamples()
{
    return LocaleTables::AutoLocaleExamples;
}
