#pragma once

#include <string>
#include <string_view>

/// "ru_RU.UTF-8" gives "ru-RU" and "sr_RS@latin" gives "sr-Latn-RS". "C" and "POSIX" are no locale: the tag is empty.
std::string LocaleTagOf(std::string_view posixLocale);

/// The locale tag of the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set. May be empty.
std::string ReadDesktopLocale();
