#pragma once

#include "base/Event.h"
#include "localization/core/MonoSingleton.h"
#include "localization/tables/LocalizationFallbackPolicy.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Localization {

/// Holds the current language and looks texts up by key. Bad data never throws: it is logged, and English is shown.
class LocalizationService : public MonoSingleton<LocalizationService> {
public:
    static constexpr const char* LocalizationPrefsKey = "localization";
    static constexpr const char* LocalizationResourceFolder = "Localization";
    static constexpr const char* DefaultLocalizationName = "English";
    static constexpr const char* LocalizationPath = "Localization/";

    /// Raised after every language set, also one to the same language.
    Event<> OnChangeLocalization;

    /// Chooses the language at once, not on waking, so that a scene that is still being built can translate.
    LocalizationService();

    /// The current language's id.
    const std::string& Localization() const;

    /// Changes the language, saves it and announces it. One without a valid table gives English.
    void Localization(std::string_view localizationId);

    /// A text that the language lacks is taken from English, and logged once until the language is next set.
    std::string GetTextByKey(std::string_view key);

    /// Reloads English and gives the current language's table. When that one is invalid, English becomes current.
    std::shared_ptr<const Library> LoadLocalizeFileHelper();

    /// The keys of the current language's table.
    std::vector<std::string> GetLocalizations() const;

    static bool IsLocalizationAvailableOnCurrentPlatform(std::string_view localizationId);
    /// The ids of the languages that have a table.
    static std::vector<std::string> GetAvailableLocalizationNames();

    /// The resource path of the current language's table.
    static std::string LocalizationFilePath();

    /// The current language's file, read afresh and without validation; nothing when it is missing.
    static std::optional<Library> GetLocalizationKeyValue();
    static std::optional<std::vector<std::string>> GetLocalizationKeys();

private:
    void Initialize();
    static std::string GetLocalization();
    static void SetLocalization(const std::string& localizationId);
    static bool TryLoadLocalizationLibrary(const std::string& localizationId, Library& library, std::string& error);
    void ReportTextFallback(std::string_view key, std::string message, bool isError);

    std::shared_ptr<const Library> localizationLibrary;
    std::shared_ptr<const Library> defaultLocalizationLibrary;
    std::set<std::string> reportedTextFallbacks;
};

} // namespace Localization

using Localization::LocalizationService;
