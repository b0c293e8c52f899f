#pragma once

#include "base/Numbers.h"

#include <cstdint>

/// An sRGB colour with straight alpha, each component from 0 to 1. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1)
    {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }

    constexpr Color Mix(Color other, float t) const
    {
        return {Lerp(r, other.r, t), Lerp(g, other.g, t), Lerp(b, other.b, t), Lerp(a, other.a, t)};
    }

    /// Moved that share of the way to white.
    constexpr Color Lighter(float share) const { return Mix({1, 1, 1, a}, share); }

    /// Moved that share of the way to black.
    constexpr Color Darker(float share) const { return Mix({0, 0, 0, a}, share); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// Red in the lowest byte, alpha in the highest.
    constexpr std::uint32_t Packed() const { return Byte(r) | Byte(g) << 8 | Byte(b) << 16 | Byte(a) << 24; }

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;

private:
    static constexpr std::uint32_t Byte(float value) { return static_cast<std::uint32_t>(Clamp01(value) * 255 + 0.5f); }
};

constexpr Color White{1, 1, 1, 1};
constexpr Color Transparent{0, 0, 0, 0};
