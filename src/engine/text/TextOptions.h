#pragma once

#include <cstdint>

/// Physical: `Right` is the right edge, whichever way the text runs.
enum class HorizontalAlignment : std::uint8_t { Left, Center, Right };

enum class VerticalAlignment : std::uint8_t { Top, Middle, Bottom };

/// `Auto` follows the first letter that has a direction.
enum class TextDirection : std::uint8_t { LeftToRight, RightToLeft, Auto };

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

constexpr bool HasBold(FontStyle style)
{
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}

constexpr bool HasItalic(FontStyle style)
{
    return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
}

constexpr FontStyle FontStyleOf(bool bold, bool italic)
{
    return static_cast<FontStyle>((bold ? 1 : 0) + (italic ? 2 : 0));
}
