#pragma once

#include <string>
#include <string_view>

namespace StringExtension {

/// The key's text in the current language, or in English, or a marker that names the key; it never fails.
/// Once the application has destroyed the localization service, it is the key itself.
std::string Translate(std::string_view key);

/// Turns each backslash and "n" that was typed into a table into a line break.
std::string ParceNewLine(std::string_view text);

} // namespace StringExtension

using StringExtension::ParceNewLine;
using StringExtension::Translate;
