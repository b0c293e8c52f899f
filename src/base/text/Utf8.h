#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. All accept any bytes: what is not valid UTF-8 reads as U+FFFD.
namespace Utf8 {

constexpr char32_t Replacement = 0xFFFD;

/// The code point at the byte `position`, which must be inside the text and moves past it.
char32_t Next(std::string_view text, std::size_t& position);
std::u32string Decode(std::string_view text);

void Append(std::string& text, char32_t codePoint);
std::string Encode(std::u32string_view codePoints);

std::size_t Utf16Length(std::string_view text);
/// The longest start, or end, of the text that has at most so many UTF-16 units. No character is cut in two.
std::string_view FirstUtf16(std::string_view text, std::size_t units);
std::string_view LastUtf16(std::string_view text, std::size_t units);

/// The byte position at which each text element (what a reader sees as one character) ends.
std::vector<std::size_t> TextElementEnds(std::string_view text);

bool IsWhiteSpace(char32_t codePoint);
bool ContainsWhiteSpace(std::string_view text);
/// Without the white space at both ends.
std::string_view Trim(std::string_view text);
/// Whether the text is empty or only white space.
bool IsBlank(std::string_view text);

} // namespace Utf8
