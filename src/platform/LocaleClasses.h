#pragma once

#include <string>

class DeviceBridge;

inline constexpr const char* LocaleListClass = "android.os.LocaleList";
inline constexpr const char* LocaleClass = "java.util.Locale";

/// Gives the bridge a phone's two locale classes. They answer from `localeTag` as it stands at each call, so it must
/// outlive the bridge; while it is empty, the list is empty and there is no default locale.
void RegisterLocaleClasses(DeviceBridge& bridge, const std::string& localeTag);
