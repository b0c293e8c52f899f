/*
 * Reads the device's language tag through the platform bridge, trying the preferred locale list
 * first and the single default locale second. Both routes end in GetLocaleTag, and failures become
 * an empty string on the way, which is the signal to try the next source.
 */
#include "localization/languages/LocaleDeviceInfo.h"

#include "base/Log.h"
#include "platform/DeviceBridge.h"
#include "platform/LocaleClasses.h"
#include "platform/Platform.h"

namespace {

DeviceHandle GetDefaultOf(const char* className)
{
    return Platform::Current().bridge->GetClass(className)->Call<DeviceHandle>("getDefault");
}

std::string SafeCallString(const DeviceObject& object, std::string_view methodName)
{
    // A failed call looks like an empty answer, so GetLocaleTag can go on to its next method.
    try {
        return object.Call<std::string>(methodName);
    } catch (const std::exception&) {
        return {};
    }
}

std::string GetLocaleTag(const DeviceHandle& locale)
{
    if (!locale)
        return {};
    if (std::string tag = SafeCallString(*locale, "toLanguageTag"); !tag.empty())
        return tag;
    const std::string language = SafeCallString(*locale, "getLanguage");
    if (language.empty())
        return {};
    const std::string country = SafeCallString(*locale, "getCountry");
    // Builds the tag by hand when toLanguageTag gave nothing: "pt" and "BR" become "pt-BR", and
    // "pt" without a country stays "pt".
    return country.empty() ? language : language + "-" + country;
}

std::string GetLocaleListTag()
{
    try {
        const DeviceHandle list = GetDefaultOf(LocaleListClass);
        // The size is checked first because the first element is requested below.
        if (!list || list->Call<std::int64_t>("size") <= 0)
            return {};
        return GetLocaleTag(list->Call<DeviceHandle>("get", {std::int64_t{0}}));
    } catch (const std::exception&) {
        // Older devices have no locale list.
        return {};
    }
}

std::string GetDefaultLocaleTag()
{
    try {
        return GetLocaleTag(GetDefaultOf(LocaleClass));
    } catch (const std::exception& failure) {
        // A failure here is logged, since no further source follows; one in the locale list stays
        // silent.
        Log::Warning(std::string("Failed to get Android locale tag: ") + failure.what());
        return {};
    }
}

} // namespace

std::string LocaleDeviceInfo::GetDeviceLocaleTag()
{
    return LocaleAndroidDeviceInfo::GetDeviceLocaleTag();
}

std::string LocaleAndroidDeviceInfo::GetDeviceLocaleTag()
{
    const std::string tag = GetLocaleListTag();
    return tag.empty() ? GetDefaultLocaleTag() : tag;
}
