/*
 * Keeps one current language for the whole application and two tables: that language's own and the
 * English one behind it. Setting a language resolves the id, loads both tables, saves the id that
 * was really loaded and then tells the listeners. Lookups read only the tables in memory, while
 * the static readers go back to the file. The current id lives outside the object, which is how
 * the static methods can reach it.
 */
#include "localization/LocalizationService.h"

#include "base/Log.h"
#include "engine/resources/Resources.h"
#include "localization/core/SafetyAction.h"
#include "localization/fonts/LocalizedFontStackCatalog.h"
#include "localization/languages/LocaleDeviceInfo.h"
#include "localization/languages/LocaleMenuCatalog.h"
#include "localization/languages/LocaleResolver.h"
#include "localization/tables/CSVReader.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

#include <fmt/format.h>

#include <ranges>

namespace Localization {
namespace {

struct CurrentLanguage {
    std::string id = LocalizationService::DefaultLocalizationName;
};

AppState<CurrentLanguage> _localization;

std::optional<std::string> ReadTable(const std::string& resourcePath)
{
    // Only a missing file becomes an empty result; any other exception reaches the caller.
    try {
        return Resources::ReadText(resourcePath + ".csv");
    } catch (const MissingAssetException&) {
        return std::nullopt;
    }
}

// Takes keys from column 0 and skips row 0. The first text that is not empty wins: a row
// "ok,,Yes,Yeah" stores "Yes" for "ok", then logs the key as a duplicate because of "Yeah". The
// same happens when a later row repeats a key.
Library ParseLocalizeFile(const CsvGrid& grid)
{
    Library library;
    for (std::size_t row = 1; row < grid.RowCount(); ++row) {
        for (std::size_t column = 1; column < grid.ColumnCount(); ++column) {
            const std::string_view key = grid.At(0, row);
            const std::string_view text = grid.At(column, row);
            if (!key.empty() && !text.empty() && !library.emplace(key, text).second)
                Log::Error(fmt::format("Key {0} already exist", key));
        }
    }
    return library;
}

std::vector<std::string> KeysOf(const Library& library)
{
    const auto keys = std::views::keys(library);
    return {keys.begin(), keys.end()};
}

} // namespace

LocalizationService::LocalizationService()
{
    Initialize();
}

const std::string& LocalizationService::Localization() const
{
    return _localization->id;
}

// The order matters. Loading may turn the id back to English, so it is saved and passed to the
// font catalog only afterwards, and the listeners come last because they may ask for texts at
// once. Clearing the reported set lets gaps be logged again for the new choice.
void LocalizationService::Localization(std::string_view localizationId)
{
    _localization->id = LocaleResolver::ResolveSavedOrDefault(localizationId, GetAvailableLocalizationNames());
    reportedTextFallbacks.clear();
    localizationLibrary = LoadLocalizeFileHelper();
    SetLocalization(_localization->id);
    LocalizedFontStackCatalog::PreferForFallback(_localization->id);
    SafetyAction::SafeInvoke(OnChangeLocalization);
}

std::string LocalizationService::GetTextByKey(std::string_view key)
{
    std::string text;
    const LocalizationTextSource source =
        LocalizationFallbackPolicy::ResolveText(key, localizationLibrary.get(), defaultLocalizationLibrary.get(), text);
    // A text found in English is only a warning, while a key that neither table has is an error.
    // An empty key is not reported at all.
    if (source == LocalizationTextSource::DefaultLocalization)
        ReportTextFallback(
            key, fmt::format("Localization {} is missing key {}. Using English.", _localization->id, key), false);
    else if (source == LocalizationTextSource::Missing && !key.empty())
        ReportTextFallback(
            key, fmt::format("Localization key {} is missing in {} and English.", key, _localization->id), true);
    return text;
}

std::shared_ptr<const Library> LocalizationService::LoadLocalizeFileHelper()
{
    std::string error;
    Library english;
    // A failure here is logged but does not stop the load, so the default table always exists as
    // an object, even if it holds nothing.
    if (!TryLoadLocalizationLibrary(DefaultLocalizationName, english, error))
        Log::Error(fmt::format("Default localization English is unavailable or invalid: {}.", error));
    defaultLocalizationLibrary = std::make_shared<const Library>(std::move(english));
    // With English chosen, both pointers share one table and the file is not parsed twice.
    if (_localization->id == DefaultLocalizationName)
        return defaultLocalizationLibrary;

    if (Library selected; TryLoadLocalizationLibrary(_localization->id, selected, error))
        return std::make_shared<const Library>(std::move(selected));
    Log::Warning(
        fmt::format("Localization {} is unavailable or invalid: {}. Loading English.", _localization->id, error));
    // The id must change along with the table, or the caller would save and announce a language
    // whose texts are not loaded.
    _localization->id = DefaultLocalizationName;
    return defaultLocalizationLibrary;
}

std::vector<std::string> LocalizationService::GetLocalizations() const
{
    // The constructor has filled the pointer by the time anyone can call this.
    return KeysOf(*localizationLibrary);
}

bool LocalizationService::IsLocalizationAvailableOnCurrentPlatform(std::string_view localizationId)
{
    return LocaleMenuCatalog::IsRuntimeLocalization(localizationId);
}

std::string LocalizationService::LocalizationFilePath()
{
    return LocalizationPath + _localization->id;
}

std::optional<Library> LocalizationService::GetLocalizationKeyValue()
{
    const std::optional<std::string> text = ReadTable(LocalizationFilePath());
    // Uses the plain grid parser and not TryLoadLocalizationLibrary(), so the result can differ
    // from the table in use.
    return text ? std::optional(ParseLocalizeFile(CSVReader::SplitCsvGrid(*text))) : std::nullopt;
}

std::optional<std::vector<std::string>> LocalizationService::GetLocalizationKeys()
{
    const std::optional<Library> library = GetLocalizationKeyValue();
    return library ? std::optional(KeysOf(*library)) : std::nullopt;
}

void LocalizationService::Initialize()
{
    Localization(GetLocalization());
}

std::string LocalizationService::GetLocalization()
{
    return LocaleResolver::Resolve(Prefs().GetString(LocalizationPrefsKey),
        LocaleAndroidDeviceInfo::GetDeviceLocaleTag(), SystemLanguageOf(Platform::Current().locale),
        GetAvailableLocalizationNames());
}

void LocalizationService::SetLocalization(const std::string& localizationId)
{
    Prefs().SetString(LocalizationPrefsKey, localizationId);
    // A full disk must not leave the game half in one language and half in another.
    Log::Guard([] { Prefs().Flush(); });
}

std::vector<std::string> LocalizationService::GetAvailableLocalizationNames()
{
    std::vector<std::string> names;
    for (const TextResource& table : Resources::ListTexts(LocalizationResourceFolder)) {
        // A table whose name the menu catalog does not accept is left out, so it is not offered to
        // the resolver either.
        if (IsLocalizationAvailableOnCurrentPlatform(table.name))
            names.push_back(table.name);
    }
    return names;
}

bool LocalizationService::TryLoadLocalizationLibrary(
    const std::string& localizationId, Library& library, std::string& error)
{
    if (const std::optional<std::string> text = ReadTable(LocalizationPath + localizationId))
        return LocalizationFallbackPolicy::TryParseLibrary(localizationId, *text, library, error);
    // Emptied so that the caller does not go on with entries from before the call.
    library.clear();
    error = "resource is missing";
    return false;
}

void LocalizationService::ReportTextFallback(std::string_view key, std::string message, bool isError)
{
    // The language, the key and the severity together form the entry, such as "Thai:menu:False". A
    // warning and an error for one key are therefore logged separately, and each only once until
    // the set is cleared.
    if (!reportedTextFallbacks.insert(fmt::format("{}:{}:{}", _localization->id, key, isError ? "True" : "False"))
             .second)
        return;
    if (isError)
        Log::Error(std::move(message));
    else
        Log::Warning(std::move(message));
}

} // namespace Localization
