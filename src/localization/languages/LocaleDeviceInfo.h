#pragma once

#include <string>

namespace LocaleDeviceInfo {

/// The device's locale as a tag such as "pt-BR"; empty when it has none.
std::string GetDeviceLocaleTag();

} // namespace LocaleDeviceInfo

namespace LocaleAndroidDeviceInfo {

/// Asks the device bridge for the first preferred locale, then for the default one. No failure escapes.
std::string GetDeviceLocaleTag();

} // namespace LocaleAndroidDeviceInfo
