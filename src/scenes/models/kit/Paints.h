/*
 * Holds the palette as compile-time constants. Plain Color values serve ordinary surfaces, while
 * Paint values pair a colour with a glow for metal, glass and lights. Toy and Pastel derive
 * further colours from these, so a change to one constant carries through to whatever uses it.
 */
#pragma once

#include "engine/render/MeshBuilder.h"

/// The paint box that every model shares.
namespace Paints {

constexpr Color Cream = Color::Hex(0xFFEFCF);
constexpr Color Sand = Color::Hex(0xF3D9A0);
constexpr Color Marble = Color::Hex(0xF1E9DA);
constexpr Color Paving = Color::Hex(0xE4DCCB);
constexpr Color Concrete = Color::Hex(0xC6CCD6);
constexpr Color Steel = Color::Hex(0x9AA7BA);
constexpr Color Tarmac = Color::Hex(0x6C768B);
constexpr Color Slate = Color::Hex(0x4F5D7A);
constexpr Color Ink = Color::Hex(0x2B3249);
constexpr Color Brick = Color::Hex(0xCB6A4E);
constexpr Color Wood = Color::Hex(0xC68F55);
constexpr Color Bark = Color::Hex(0x80553A);
constexpr Color Crust = Color::Hex(0xD08A3C);
constexpr Color Grass = Color::Hex(0x8BCF5E);
constexpr Color Leaf = Color::Hex(0x52B251);
constexpr Color Pine = Color::Hex(0x2F9160);
constexpr Color Water = Color::Hex(0x45C0E6);
constexpr Color Red = Color::Hex(0xE8504A);
constexpr Color Orange = Color::Hex(0xFA9336);
constexpr Color Yellow = Color::Hex(0xFFD340);
constexpr Color Green = Color::Hex(0x45BE74);
constexpr Color Blue = Color::Hex(0x3D86E8);
constexpr Color Navy = Color::Hex(0x2A4690);
constexpr Color Violet = Color::Hex(0x9A6BE0);
constexpr Color Pink = Color::Hex(0xFA9CC0);

// The second number is the glow, which a builder can scale apart from the colour, as FramedWindow
// does when it halves it under the lintel.
constexpr Paint Gold{Color::Hex(0xFFC233), 0.25};
constexpr Paint Glass{Color::Hex(0x74C3EC), 0.15};
constexpr Paint LitGlass{Color::Hex(0xA5DEF7), 0.9};
constexpr Paint Lamplight{Color::Hex(0xFFEBA6), 1};
constexpr Paint Beacon{Color::Hex(0xFF5A4D), 0.6};

/// Bright colours in turn, for anything that comes in a row.
constexpr Color Toy(int index)
{
    constexpr std::array colors{Red, Yellow, Blue, Green, Orange, Violet};
    // The index wraps round after six: 7 gives Yellow again. A negative one becomes a huge
    // unsigned number, so it stays within the array but breaks the order.
    return colors[static_cast<std::size_t>(index) % colors.size()];
}

/// The pale tint of a colour, for walls that go with it.
constexpr Color Pastel(Color color)
{
    return color.Lighter(0.68);
}

} // namespace Paints
