#pragma once

#include "platform/SystemLanguage.h"

#include <span>
#include <string>
#include <string_view>

struct LocaleExample {
    std::string_view Localization;
    std::string_view LocaleTag;
};

/// Chooses the language to show. The answer is always one of the available ids, or the default one.
namespace LocaleResolver {

inline constexpr std::string_view DefaultLocalizationName = "English";

/// The saved choice when there is one, else the language of the device's locale, else its system language.
/// A saved choice that is no longer available gives the default language without asking the device.
std::string Resolve(std::string_view savedLocalization, std::string_view deviceLocaleTag, SystemLanguage systemLanguage,
    std::span<const std::string> availableLocalizations);

/// The id under its present name when that is available, else the default language.
std::string ResolveSavedOrDefault(
    std::string_view savedLocalization, std::span<const std::string> availableLocalizations);

/// A locale tag for each language that a device can select by itself.
std::span<const LocaleExample> GetAutoLocaleExamples();

} // namespace LocaleResolver
