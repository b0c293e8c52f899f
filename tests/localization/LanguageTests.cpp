/*
 * Covers the path from a device's language tag to a row in the language picker. The resolver turns
 * a saved choice, a tag or a system language into a catalogue id; the menu catalogue supplies the
 * ordered entries; the picker model adds region headers and works out which rows to show; the flag
 * catalogue finds each entry's picture. The tests share the catalogue's entries, so adding or
 * moving a language also changes the expected counts and header rows.
 */
#include "base/Exceptions.h"
#include "localization/languages/LocaleFlagCatalog.h"
#include "localization/languages/LocaleMenuTable.h"
#include "localization/languages/LocalePickerModel.h"
#include "localization/languages/LocaleResolver.h"
#include "localization/languages/LocaleTables.h"

#include <gmock/gmock.h>

#include <climits>

using testing::ElementsAre;

namespace {

std::vector<std::string> AllIds()
{
    std::vector<std::string> ids;
    for (const LocaleMenuEntry& entry : LocaleMenuCatalog::Entries())
        ids.emplace_back(entry.LocalizationId);
    return ids;
}

// A missing id fails the test without stopping it, and the caller then gets the entry as the
// failed lookup left it.
LocaleMenuEntry EntryOf(std::string_view id)
{
    LocaleMenuEntry entry;
    EXPECT_TRUE(LocaleMenuCatalog::TryGetEntry(id, entry)) << id;
    return entry;
}

TEST(LocaleResolver, FollowsTheDeviceTag)
{
    // With no saved choice and no known system language, the tag alone decides. Case, underscores,
    // outer spaces and empty inner subtags are tolerated, but an empty first subtag leads to
    // English. What follows "x" is private, so "fr-x-ca" is not Canadian, and Hong Kong gives
    // Traditional Chinese even with "Hans". An unlisted region such as "de-LI" falls back to the
    // plain language.
    std::vector<LocaleExample> cases{{"Portuguese", "pt"}, {"FrenchCanada", " FR_ca\u00A0"},
        {"ChineseTraditional", "zh-Hant-TW"}, {"ChineseTraditional", "zh-HK"}, {"ChineseSimplified", "zh"},
        {"ChineseTraditional", "zh-Hans-HK"}, {"SerbianLatin", "sr-Latn-RS"}, {"EnglishCanada", "en-CA-u-mu-celsius"},
        {"French", "fr-x-ca"}, {"NorwegianNynorsk", "no-NO-NY"}, {"Norwegian", "nb-NO"}, {"Hebrew", "iw-IL"},
        {"Filipino", "tl"}, {"German", "de-LI"}, {"GermanSwitzerland", "de--CH-1996"}, {"English", "-de"},
        {"English", ""}};
    std::ranges::copy(LocaleResolver::GetAutoLocaleExamples(), std::back_inserter(cases));
    for (const auto& [id, tag] : cases)
        EXPECT_EQ(LocaleResolver::Resolve("", tag, SystemLanguage::Unknown, AllIds()), id) << tag;
}

TEST(LocaleResolver, PrefersTheSavedChoiceThenTheTagThenTheSystemLanguage)
{
    using enum SystemLanguage;
    // The empty id is here on purpose: an empty saved choice must mean no choice and not match it.
    // English is left out, yet it remains the last resort.
    const std::vector<std::string> available{"French", "ChineseSimplified", "Scottish Gaelic", "Polish", ""};
    // "Gaelic" is an old id that maps to "Scottish Gaelic". An unknown saved id such as "gaelic"
    // goes to English without trying the tag. For "zh-TW" the Traditional table is unavailable,
    // and a system language of Chinese does not settle for the Simplified one.
    const std::tuple<const char*, const char*, SystemLanguage, const char*> cases[] = {
        {"Polish", "fr-FR", French, "Polish"},
        {"Gaelic", "fr-FR", French, "Scottish Gaelic"},
        {"gaelic", "fr-FR", French, "English"},
        {"", "fr-LU", Polish, "French"},
        {"", "de-LI", Polish, "Polish"},
        {"", "zh-TW", Chinese, "English"},
        {"", "zh-TW", French, "French"},
    };
    for (const auto& [saved, tag, system, expected] : cases)
        EXPECT_EQ(LocaleResolver::Resolve(saved, tag, system, available), expected) << saved << " " << tag;
}

TEST(LocaleResolver, KnowsOnlyLanguagesOfTheCatalogue)
{
    // Generic because the tables need not share a key type; just the id on the right is checked,
    // so that no rule leads to a language the menu lacks.
    const auto check = [](const auto& table) {
        for (const auto& [key, id] : table)
            EXPECT_TRUE(LocaleMenuCatalog::IsRuntimeLocalization(id)) << id;
    };
    check(LocaleTables::LegacyLocalizationIds);
    check(LocaleTables::ExactLocaleTags);
    check(LocaleTables::LanguageTags);
    check(LocaleTables::SystemLanguages);
}

TEST(LocaleMenuCatalog, KeepsRelatedLanguagesTogether)
{
    const std::vector<std::string> ids = AllIds();
    // The first id must exist and have three more after it, or the span would run past the end.
    const auto fourFrom = [&](std::string_view first) { return std::span(std::ranges::find(ids, first), 4); };
    EXPECT_THAT(fourFrom("English"), ElementsAre("English", "EnglishCanada", "FrenchCanada", "ParaguayanGuarani"));
    EXPECT_THAT(fourFrom("French"), ElementsAre("French", "FrenchBelgium", "Corsican", "FrenchSwitzerland"));
    EXPECT_THAT(fourFrom("Hebrew"), ElementsAre("Hebrew", "Hindi", "Assamese", "Bhojpuri"));
    EXPECT_THAT(fourFrom("EnglishNewZealand"), ElementsAre("EnglishNewZealand", "Maori", "Samoan", "EnglishSingapore"));
}

TEST(LocaleMenuCatalog, SortsTheTableIntoTheOrderItIsWrittenIn)
{
    // The table is kept in menu order, so a fault in the ordering rules moves some language.
    std::vector<std::string> written;
    for (const LocaleMenuEntry& entry : CreateLocaleMenuEntries())
        written.emplace_back(entry.LocalizationId);
    EXPECT_EQ(AllIds(), written);
}

TEST(LocaleMenuCatalog, FindsOnlyExactIds)
{
    EXPECT_EQ(EntryOf("FrenchCanada").NativeDisplayName(), "Français (Canada)");
    EXPECT_EQ(EntryOf("Scottish Gaelic").NativeDisplayName(), "Gàidhlig");
    for (const char* id : {"", "Gaelic", "english"}) {
        // Starts from a filled entry to show that a failed lookup clears it. The old id "Gaelic"
        // is not translated here, unlike in the resolver.
        LocaleMenuEntry entry = EntryOf("Welsh");
        EXPECT_FALSE(LocaleMenuCatalog::TryGetEntry(id, entry));
        EXPECT_EQ(entry.LocalizationId, "");
    }
    EXPECT_THROW(LocaleMenuCatalog::GetRegionTitle(LocaleMenuRegion{5}), ArgumentOutOfRangeException);
}

TEST(LocalePickerModel, PutsAHeaderWhereverTheRegionChanges)
{
    const auto headerRows = [](std::span<const LocaleMenuEntry> entries) {
        std::vector<int> rows;
        const std::vector<LocalePickerItem> items = LocalePickerModel::Build(entries);
        for (int row = 0; row < std::ssize(items); ++row) {
            if (items[row].IsHeader)
                rows.push_back(row);
        }
        EXPECT_EQ(items.size(), entries.size() + rows.size());
        return rows;
    };
    EXPECT_EQ(LocaleMenuCatalog::Entries().size(), 172u);
    // Five headers and 172 languages make 177 rows. The first region has 11 languages in rows 1 to
    // 11, so the second header is at 12.
    EXPECT_THAT(headerRows(LocaleMenuCatalog::Entries()), ElementsAre(0, 12, 65, 101, 149));
    // Entries are not regrouped: a header is added at each change of region, even between
    // neighbours given out of order.
    EXPECT_THAT(headerRows(std::array{EntryOf("Welsh"), EntryOf("English"), EntryOf("Irish")}), ElementsAre(0, 2, 4));
    EXPECT_THAT(headerRows({}), ElementsAre());
}

TEST(LocalePickerModel, KeepsTheVisibleRangeInsideTheList)
{
    using Range = LocalePickerVisibleRange;
    using LocalePickerModel::CalculateVisibleRange;
    EXPECT_EQ(CalculateVisibleRange(177, -500, 800, 180, 2), (Range{0, 7}));
    // The offset 1000 lies in row 5, as 1000 / 180 is about 5.6, and the view ends at 1800, which
    // is row 10. Two extra rows on either side give 3 to 12. A negative margin counts as none,
    // hence 5 to 10 below.
    EXPECT_EQ(CalculateVisibleRange(177, 1000, 800, 180, 2), (Range{3, 12}));
    EXPECT_EQ(CalculateVisibleRange(177, 1000, 800, 180, -2), (Range{5, 10}));
    // A huge offset stops at the last row, 176, and the INT_MAX margin below must not overflow
    // when it is added.
    EXPECT_EQ(CalculateVisibleRange(177, 1e30f, 800, 180, 2), (Range{176, 176}));
    EXPECT_EQ(CalculateVisibleRange(177, 1000, 800, 180, INT_MAX).Count(), 177);
    EXPECT_TRUE(CalculateVisibleRange(0, 0, 800, 180, 2).IsEmpty());
    // A row height of zero gives an empty range, since dividing by it has no usable result.
    EXPECT_EQ(CalculateVisibleRange(177, 0, 800, 0, 2).Count(), 0);
}

TEST(LocaleFlagCatalog, HasAFlagForEveryLanguage)
{
    const LocaleFlagCatalog flags = LocaleFlagCatalog::Load();
    Sprite flag;
    // The legacy name is left empty so that a fallback cannot hide a missing picture.
    for (const LocaleMenuEntry& entry : LocaleMenuCatalog::Entries())
        EXPECT_TRUE(flags.TryGet(entry.FlagAssetName, "", flag)) << entry.FlagAssetName;
}

TEST(LocaleFlagCatalog, FallsBackToTheLegacyNameAndSeesNewPicturesOnceEnabled)
{
    LocaleFlagCatalog flags;
    // Pictures are found by the part of the name after the slash. An empty sprite is skipped, and
    // of two with the same name the later one wins.
    flags.sprites = {Sprite("old/Gaelic"), Sprite(), Sprite("new/Gaelic")};
    Sprite flag;
    EXPECT_TRUE(flags.TryGet("scotland", "Gaelic", flag));
    EXPECT_EQ(flag, Sprite("new/Gaelic"));
    EXPECT_FALSE(flags.TryGet("scotland", "", flag));
    EXPECT_FALSE(flag);

    flags.sprites.emplace_back("flags/scotland");
    // The list was edited after a lookup, so OnEnable runs before the new picture is expected. The
    // flag's own name then takes precedence over the legacy one.
    flags.OnEnable();
    EXPECT_TRUE(flags.TryGet("scotland", "Gaelic", flag));
    EXPECT_EQ(flag, Sprite("flags/scotland"));
}

} // namespace
