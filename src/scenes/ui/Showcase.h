#pragma once

#include "scenes/ui/Buttons.h"

/// The colours of showcases.
namespace Backdrop {

constexpr Color Amber = Color::Hex(0xFF9F2E);
constexpr Color Mint = Color::Hex(0x22C3A0);
constexpr Color Sky = Color::Hex(0x45B4F5);
constexpr Color Night = Color::Hex(0x3B3A9E);

} // namespace Backdrop

/// Puts `container`, a row, column or stack, on a coloured field with turning rays. They spread from `raysCenter`,
/// an offset from its middle.
Element Showcase(Color color, Element container, Vec2 raysCenter = {});

/// A bar with a number on it. `bar` is a ProgressBar().
Element Meter(Element bar, Element number);

/// A green tick that marks a goal as reached. It starts hidden.
Element DoneMark();

// The two ways to take a reward, and the row in which they share the width.
Element DoubleButton(Element label = ButtonText("button_double"));
Element ClaimButton();
Element ClaimButtons(Element doubleButton, Element claimButton);
