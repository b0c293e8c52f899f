#pragma once

#include "engine/math/Math.h"
#include "engine/text/TextOptions.h"
#include "localization/formatting/LocalizedTextDirectionResolver.h"
#include "localization/formatting/LocalizedTextSegment.h"

#include <array>
#include <cmath>
#include <vector>

class RichText;

/// A snapshot of what decides how a component lays its text out. Assets are known by identity and never followed.
struct LocalizedTextRendererSettings {
    /// A float that equals itself even when it is not a number.
    struct Number {
        float value = 0;

        bool operator==(Number other) const
        {
            return value == other.value || (std::isnan(value) && std::isnan(other.value));
        }
    };

    const void* fontStack = nullptr;
    const void* appearance = nullptr;
    Number fontSize;
    bool autoSize = false;
    Number minFontSize;
    Number maxFontSize;
    bool wordWrap = false;
    HorizontalAlignment horizontalAlignment{};
    VerticalAlignment verticalAlignment{};
    Vec2 rectSize{0};
    std::array<Number, 4> color;
    int modifierCount = 0;
    std::uint32_t modifierIdentityHash = 0;
    int modifierConfigCount = 0;
    std::uint32_t modifierConfigIdentityHash = 0;

    static LocalizedTextRendererSettings Capture(const RichText& renderer);

    bool operator==(const LocalizedTextRendererSettings&) const = default;
};

/// The number and the types of a format's values.
struct LocalizedTextSegmentMetadata {
    int count = 0;
    std::uint64_t typeHash = 0;

    /// Of a text that was not formatted. It differs from that of a format without values.
    static constexpr LocalizedTextSegmentMetadata Empty() { return {}; }
    static LocalizedTextSegmentMetadata Create(const std::vector<LocalizedTextSegment>& segments);

    bool operator==(const LocalizedTextSegmentMetadata&) const = default;
};

/// Everything about one request to present a text.
struct LocalizedTextPresentationKey {
    std::string localizationId;
    std::string logicalText;
    LocalizedTextDirectionPolicy directionPolicy{};
    LogicalTextDirection logicalDirection{};
    LocalizedTextSegmentMetadata segmentMetadata;
    LocalizedTextRendererSettings rendererSettings;

    bool operator==(const LocalizedTextPresentationKey&) const = default;
};
