#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

/// Decides in which direction an inserted value is isolated.
enum class LocalizedTextSegmentType {
    /// Text in the sentence's own language.
    LocalizedText,
    /// Text of unknown direction: its first letter decides.
    NaturalDirectionText,
    /// Numbers, amounts and codes.
    LeftToRightData,
    RightToLeftText,
};

/// Nothing, a text or a number.
using LocalizedTextValue = std::variant<std::monostate, std::string, std::int64_t, float, double>;

/// A value to be inserted into a translated sentence.
struct LocalizedTextSegment {
    LocalizedTextValue Value;
    LocalizedTextSegmentType Type = LocalizedTextSegmentType::LocalizedText;

    static LocalizedTextSegment Localized(LocalizedTextValue value)
    {
        return {std::move(value), LocalizedTextSegmentType::LocalizedText};
    }
    static LocalizedTextSegment Natural(LocalizedTextValue value)
    {
        return {std::move(value), LocalizedTextSegmentType::NaturalDirectionText};
    }
    static LocalizedTextSegment LeftToRight(LocalizedTextValue value)
    {
        return {std::move(value), LocalizedTextSegmentType::LeftToRightData};
    }
    static LocalizedTextSegment RightToLeft(LocalizedTextValue value)
    {
        return {std::move(value), LocalizedTextSegmentType::RightToLeftText};
    }
};
