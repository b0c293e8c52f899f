/*
 * Builds a sentence from a format and a list of typed values, enclosing each non-empty value in a
 * pair of invisible direction marks. Both Format overloads end in one loop: the reader yields a
 * placeholder, FormatValue turns its segment into text, and IsolateFormattedValue adds the marks.
 * Isolate takes the same path for a single value. Input that already holds such marks is rejected,
 * because a stray closing mark could end an isolate early.
 */
#include "localization/formatting/LocalizedTextFormatter.h"

#include "base/Exceptions.h"
#include "base/text/Culture.h"
#include "base/text/Utf8.h"
#include "localization/formatting/CompositeFormat.h"

#include <fmt/format.h>

namespace LocalizedTextFormatter {
namespace {

bool IsDirectionalControl(char32_t character)
{
    return character == 0x061C || character == 0x200E || character == 0x200F ||
        (character >= 0x202A && character <= 0x202E) ||
        (character >= LeftToRightIsolate && character <= PopDirectionalIsolate);
}

void RequireDirection(LogicalTextDirection direction)
{
    // OpeningMark treats whatever is not RightToLeft as left-to-right, and looks at the base
    // direction for LocalizedText only, so a bad value has to be caught here.
    if (direction != LogicalTextDirection::LeftToRight && direction != LogicalTextDirection::RightToLeft)
        throw ArgumentOutOfRangeException("direction");
}

void RequireNoControls(std::string_view text, const char* parameterName)
{
    if (ContainsDirectionalControls(text))
        throw ArgumentException("Вход уже содержит Unicode BiDi formatting controls.", parameterName);
}

struct ValueText {
    const Culture& culture;
    std::string_view valueFormat;

    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& text) const { return text; }
    // Takes the integer and both floating-point types; the exact overloads above win for nothing
    // and for text, which therefore ignore valueFormat.
    std::string operator()(auto number) const { return culture.Format(number, valueFormat); }
};

std::string FormatValue(const LocalizedTextValue& value, std::string_view valueFormat, const FormatProvider* provider)
{
    // A missing value skips the custom formatter and becomes empty text. An empty string from the
    // formatter counts as an answer; only nullopt passes the value on to the culture.
    if (provider && provider->customFormatter && !std::holds_alternative<std::monostate>(value)) {
        if (std::optional<std::string> text = provider->customFormatter(valueFormat, value))
            return *std::move(text);
    }
    const Culture& culture = provider && provider->culture ? *provider->culture : Culture::Current();
    return std::visit(ValueText{culture, valueFormat}, value);
}

char32_t OpeningMark(LogicalTextDirection baseDirection, LocalizedTextSegmentType segmentType)
{
    switch (segmentType) {
    case LocalizedTextSegmentType::LocalizedText:
        return baseDirection == LogicalTextDirection::RightToLeft ? RightToLeftIsolate : LeftToRightIsolate;
    case LocalizedTextSegmentType::NaturalDirectionText: return FirstStrongIsolate;
    case LocalizedTextSegmentType::LeftToRightData: return LeftToRightIsolate;
    case LocalizedTextSegmentType::RightToLeftText: return RightToLeftIsolate;
    }
    throw ArgumentOutOfRangeException("segmentType");
}

std::string IsolateFormattedValue(
    LogicalTextDirection baseDirection, LocalizedTextSegmentType segmentType, std::string_view value)
{
    std::string isolated;
    // Returns before the segment type is looked at, so an empty value does not throw even for an
    // invalid type.
    if (value.empty())
        return isolated;
    // Runs on the finished text, so it also covers what a custom formatter produced, and must come
    // before our own marks are added.
    RequireNoControls(value, "value");
    Utf8::Append(isolated, OpeningMark(baseDirection, segmentType));
    isolated += value;
    Utf8::Append(isolated, PopDirectionalIsolate);
    return isolated;
}

const LocalizedTextSegment& SegmentAt(const std::vector<LocalizedTextSegment>& segments, int index)
{
    // With two segments the valid indexes are 0 and 1, so "{2}" throws.
    if (index >= std::ssize(segments))
        throw FormatException(fmt::format("Индекс placeholder выходит за границы списка сегментов: {}.", index));
    return segments[index];
}

} // namespace

std::string Format(
    LogicalTextDirection baseDirection, std::string_view format, const std::vector<LocalizedTextSegment>& segments)
{
    return Format(nullptr, baseDirection, format, segments);
}

std::string Format(const FormatProvider* formatProvider, LogicalTextDirection baseDirection, std::string_view format,
    const std::vector<LocalizedTextSegment>& segments)
{
    RequireDirection(baseDirection);
    RequireNoControls(format, "format");

    std::string result;
    // Only a starting size: the two marks take six bytes in UTF-8, so the string may still grow.
    result.reserve(format.size() + 2 * segments.size());
    CompositeFormat reader(format);
    while (const std::optional<FormatItem> item = reader.ReadNext(result)) {
        const LocalizedTextSegment& segment = SegmentAt(segments, item->index);
        // Aligning before isolating puts the padding inside the marks and keeps the marks out of
        // the width.
        const std::string text = item->Align(FormatValue(segment.Value, item->valueFormat, formatProvider));
        result += IsolateFormattedValue(baseDirection, segment.Type, text);
    }
    return result;
}

std::string Isolate(LogicalTextDirection baseDirection, const LocalizedTextSegment& segment)
{
    RequireDirection(baseDirection);
    // No provider and an empty value format, so the current culture decides how a number looks.
    return IsolateFormattedValue(baseDirection, segment.Type, FormatValue(segment.Value, {}, nullptr));
}

bool ContainsDirectionalControls(std::string_view value)
{
    // Next moves the position past a whole code point, so the loop has no step of its own.
    for (std::size_t position = 0; position < value.size();) {
        if (IsDirectionalControl(Utf8::Next(value, position)))
            return true;
    }
    return false;
}

} // namespace LocalizedTextFormatter
