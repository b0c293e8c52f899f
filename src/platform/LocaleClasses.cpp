/*
 * Builds locale objects from a language tag whenever a getDefault method is called, each with its
 * own copies of the answers, so one already handed out does not change with the tag.
 */
#include "platform/LocaleClasses.h"

#include "platform/DeviceBridge.h"

#include <unicode/locid.h>

namespace {

DeviceMethod Answer(const DeviceValue& value)
{
    return [value](const DeviceArguments&) { return value; };
}

DeviceHandle CreateLocale(const std::string& tag)
{
    if (tag.empty())
        return nullptr;
    const icu::Locale locale(tag.c_str());
    return DeviceObject::Create({{"toLanguageTag", Answer(tag)}, {"getLanguage", Answer(locale.getLanguage())},
        {"getCountry", Answer(locale.getCountry())}});
}

DeviceHandle CreateLocaleList(const std::string& tag)
{
    const std::int64_t size = tag.empty() ? 0 : 1;
    // The locale is made once, with the list, and shared by every call: index 0 gives it, any
    // other index gives an empty handle, and a missing argument throws from at().
    const auto get = [locale = CreateLocale(tag)](const DeviceArguments& arguments) {
        return std::get<std::int64_t>(arguments.at(0)) == 0 ? locale : nullptr;
    };
    return DeviceObject::Create({{"size", Answer(size)}, {"get", get}});
}

} // namespace

void RegisterLocaleClasses(DeviceBridge& bridge, const std::string& localeTag)
{
    bridge.RegisterClass(LocaleListClass, {{"getDefault", [&](auto&) { return CreateLocaleList(localeTag); }}});
    bridge.RegisterClass(LocaleClass, {{"getDefault", [&](auto&) { return CreateLocale(localeTag); }}});
}
