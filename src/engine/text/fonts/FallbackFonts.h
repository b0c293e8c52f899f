#pragma once

#include <memory>
#include <string_view>

class Font;

/// The last resort for characters that a text's own stack lacks, so that any label can show any language.
/// These fonts stay loaded only while a text uses them.
namespace FallbackFonts {

/// A font that has all the characters, or null.
std::shared_ptr<Font> Find(std::u32string_view characters);

/// Has the main font of that stack asked first: the regions that use Han characters each draw them their own way.
void PreferStack(std::string_view stackPath);

} // namespace FallbackFonts
