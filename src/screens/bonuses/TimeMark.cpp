/*
 * Keeps moments as text in the preferences and replaces unusable ones.
 */
#include "screens/bonuses/TimeMark.h"

#include "platform/Preferences.h"

DateTime TimeMark::LoadDate(std::string_view key)
{
    const std::string text = Prefs().GetString(key);
    if (const std::optional<DateTime> mark = DateTime::TryParseBinary(text); mark && text != "0")
        return *mark;
    // Without this write, each load would start from its own now and no wait would ever elapse.
    SaveCurrentDate(key);
    return DateTime::Now();
}

void TimeMark::SaveCurrentDate(std::string_view key)
{
    Prefs().SetString(key, DateTime::Now().ToBinaryText());
}
