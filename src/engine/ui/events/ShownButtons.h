#pragma once

#include "base/Ref.h"
#include "engine/math/Math.h"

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

/// In drawing order. Whatever is inactive, faded out, scaled to nothing, clipped away or off the screen is left out.
std::vector<ShownButton> ListShownButtons();
std::vector<Ref<Graphic>> ListShownGraphics();
