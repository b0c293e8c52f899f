#pragma once

#include "localization/formatting/LocalizedTextDirectionResolver.h"
#include "localization/formatting/LocalizedTextSegment.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Culture;

/// Says how inserted values become text.
struct FormatProvider {
    /// The current culture when null.
    const Culture* culture = nullptr;
    /// When set, it is asked first; it answers nothing to leave a value to the culture.
    std::function<std::optional<std::string>(std::string_view valueFormat, const LocalizedTextValue&)> customFormatter;
};

/// Fills placeholders, "{index,alignment:format}", and wraps each value in a directional isolate, so that it cannot
/// reorder the sentence around it. The isolates that it writes are the only directional controls in the result.
namespace LocalizedTextFormatter {

inline constexpr char32_t LeftToRightIsolate = 0x2066;
inline constexpr char32_t RightToLeftIsolate = 0x2067;
inline constexpr char32_t FirstStrongIsolate = 0x2068;
inline constexpr char32_t PopDirectionalIsolate = 0x2069;

/// Throws FormatException for a malformed placeholder or one without a segment, and ArgumentException when the format
/// or a value already holds a directional control. An empty value leaves no marks.
std::string Format(
    LogicalTextDirection baseDirection, std::string_view format, const std::vector<LocalizedTextSegment>& segments);

/// The same with the given provider; null means the current culture.
std::string Format(const FormatProvider* formatProvider, LogicalTextDirection baseDirection, std::string_view format,
    const std::vector<LocalizedTextSegment>& segments);

/// One value, as "{0}" would show it.
std::string Isolate(LogicalTextDirection baseDirection, const LocalizedTextSegment& segment);

bool ContainsDirectionalControls(std::string_view value);

} // namespace LocalizedTextFormatter
