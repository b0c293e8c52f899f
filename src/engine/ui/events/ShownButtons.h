#pragma once

#include "base/Ref.h"
#include "engine/math/Math.h"

#include <string_view>
#include <vector>

class Button;
class Graphic;

struct ShownButton {
    Ref<Button> button;
    /// The part of its tap area that is on the screen and not clipped away, in pixels with y up.
    Rect tapRect;
    /// Whether a tap at the centre of that is delivered to it.
    bool reachable = false;
};

struct ShownGraphic {
    Ref<Graphic> graphic;
    /// The part of its rectangle that is on the screen and not clipped away, in pixels with y up.
    Rect rect;
};

/// In drawing order. Whatever is inactive, faded out, scaled to nothing, clipped away or off the screen is left out.
/// With a name, only the buttons on objects of that name are listed.
std::vector<ShownButton> ListShownButtons(std::string_view name = {});
std::vector<Ref<Graphic>> ListShownGraphics();
/// The same, with where each is seen.
std::vector<ShownGraphic> ListShownGraphicRects();
