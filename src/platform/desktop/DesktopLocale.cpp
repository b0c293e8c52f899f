/*
 * Turns POSIX locale names, as found in the environment, into language tags by cutting off the
 * encoding and modifier and keeping the modifier only where it names a script.
 */
#include "platform/desktop/DesktopLocale.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::string_view ScriptOf(std::string_view posixLocale)
{
    if (posixLocale.ends_with("@latin"))
        return "-Latn";
    return posixLocale.ends_with("@cyrillic") ? "-Cyrl" : "";
}

} // namespace

std::string LocaleTagOf(std::string_view posixLocale)
{
    std::string tag(posixLocale.substr(0, posixLocale.find_first_of(".@")));
    if (tag.empty() || tag == "C" || tag == "POSIX")
        return {};
    std::ranges::replace(tag, '_', '-');
    // The script belongs right after the language. Without a region find gives npos, and the
    // minimum turns that into the end: "sr@latin" becomes "sr-Latn".
    return tag.insert(std::min(tag.find('-'), tag.size()), ScriptOf(posixLocale));
}

std::string ReadDesktopLocale()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An unset variable counts as an empty one, and the search goes on. The first that has a
        // value decides, even if it is "C" and the tag comes out empty.
        const std::string_view list = value ? value : "";
        // LANGUAGE holds a list of preferences, separated by colons.
        if (const std::string_view first = list.substr(0, list.find(':')); !first.empty())
            return LocaleTagOf(first);
    }
    return {};
}
