/*
 * Reads the values of the standard tags and writes them into a text style. Each modifier changes
 * the style even when it returns false, so the style is to be used only after true.
 */
#include "engine/text/TextModifiers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {{"white", "#ffffff"}, {"black", "#000000"},
    {"red", "#ff0000"}, {"green", "#008000"}, {"blue", "#0000ff"}, {"yellow", "#ffff00"}, {"cyan", "#00ffff"},
    {"magenta", "#ff00ff"}, {"orange", "#ffa500"}, {"purple", "#800080"}, {"gray", "#808080"}, {"grey", "#808080"},
    {"lime", "#00ff00"}, {"brown", "#a52a2a"}, {"pink", "#ffc0cb"}, {"navy", "#000080"}, {"teal", "#008080"},
    {"olive", "#808000"}, {"maroon", "#800000"}, {"silver", "#c0c0c0"}, {"gold", "#ffd700"}};

std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base)
{
    std::uint32_t number = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, number, base);
    // The whole string has to be used up: "12px" stops at the p and gives nothing, as do an empty
    // string, a sign and a number above 32 bits.
    return result.ec == std::errc{} && result.ptr == end ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseHexColor(std::string_view text)
{
    if (!text.starts_with('#'))
        return std::nullopt;
    std::string digits(text.substr(1));
    // "#f80" becomes "ff8800" here and the opaque "ff8800ff" below.
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6)
        digits += "ff";
    const auto rgba = ParseNumber(digits, 16);
    // The length is checked too, since five digits such as "12345" still parse as a number.
    if (digits.size() != 8 || !rgba)
        return std::nullopt;
    const auto channel = [&](int shift) { return static_cast<float>(*rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

bool BoldModifier::Apply(std::string_view value, TextStyle& style) const
{
    style.bold = true;
    return value.empty();
}

bool ItalicModifier::Apply(std::string_view value, TextStyle& style) const
{
    style.italic = true;
    return value.empty();
}

bool ColorModifier::Apply(std::string_view value, TextStyle& style) const
{
    const auto named = std::ranges::find(NamedColors, value, [](const auto& entry) { return entry.first; });
    // An unknown name goes on to the hex parser, which refuses it for want of a "#".
    style.color = ParseHexColor(named == std::end(NamedColors) ? value : named->second);
    return style.color.has_value();
}

bool SizeModifier::Apply(std::string_view value, TextStyle& style) const
{
    // Whole numbers only: "1.5" gives 0, the value that leaves the size alone, and so counts as
    // refused.
    style.size = static_cast<float>(ParseNumber(value, 10).value_or(0));
    return style.size > 0;
}

std::shared_ptr<const ModifierConfig> ModifierConfig::Standard()
{
    // Every caller gets the same object, so lists that hold it compare equal by pointer.
    static const auto standard = std::make_shared<const ModifierConfig>(ModifierRegisters{
        ModifierRegister::Of<BoldParseRule, BoldModifier>(),
        ModifierRegister::Of<ItalicParseRule, ItalicModifier>(),
        ModifierRegister::Of<ColorParseRule, ColorModifier>(),
        ModifierRegister::Of<SizeParseRule, SizeModifier>(),
    });
    return standard;
}
