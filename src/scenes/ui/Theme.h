#pragma once

#include "engine/math/Color.h"

/// The look of the interface. Lengths are UI units, of which a phone's screen is 1080 wide; see Canvas.
namespace Theme {

constexpr Color Ink = Color::Hex(0x1B2440);
constexpr Color MutedInk = Color::Hex(0x56617F);
constexpr Color Card = Color::Hex(0xFFFFFF);
constexpr Color Panel = Color::Hex(0xF2F5FB);
/// Rules, and the empty part of bars and gauges.
constexpr Color Track = Color::Hex(0xDCE3F2);
constexpr Color TopBar = Color::Hex(0x1F2F5C);
constexpr Color Primary = Color::Hex(0x2563EB);
constexpr Color Rising = Color::Hex(0x12813F);
constexpr Color Falling = Color::Hex(0xCE2F40);
constexpr Color RisingOnDark = Color::Hex(0x7BE495);
constexpr Color FallingOnDark = Color::Hex(0xFF9AA2);
constexpr Color Video = Color::Hex(0x7443D6);
constexpr Color Gold = Color::Hex(0xFFC233);
constexpr Color Platina = Color::Hex(0xB9C6E4);
constexpr Color Disabled = Color::Hex(0x8A94AE);
constexpr Color Shadow = Color::Hex(0x0B1330, 0.2f);
/// Over whatever lies behind a popup.
constexpr Color Dimming = Color::Hex(0x0B1330, 0.62f);

/// Spacing goes in steps of this.
constexpr float Step = 12;
constexpr float Corner = 36;
constexpr float Margin = 36;
constexpr float ButtonHeight = 132;
/// From the top of the safe area. Windows leave this strip to the currencies.
constexpr float TopBarHeight = 132;
/// From the bottom of the safe area.
constexpr float FooterHeight = 192;

constexpr float MinTextSize = 28;

struct TextRole {
    float size;
    bool bold;
    Color color;
};

constexpr TextRole Display{72, true, Ink};
constexpr TextRole Title{54, true, Ink};
constexpr TextRole Strong{42, true, Ink};
constexpr TextRole Body{42, false, Ink};
constexpr TextRole Small{34, true, Ink};
constexpr TextRole Caption{34, false, MutedInk};
constexpr TextRole Fine{MinTextSize, false, MutedInk};

} // namespace Theme

/// The sort orders of the canvases, from the back to the front.
namespace UiLayer {

constexpr int Widgets = 0;
constexpr int Hud = 10;
constexpr int Windows = 20;
constexpr int Popups = 30;
constexpr int Tutorial = 40;
/// The toast and the flying icons.
constexpr int Notices = 50;
/// What a phone would show over the game: the video, the consent form, the store's sheet.
constexpr int Sheets = 60;

} // namespace UiLayer
