#pragma once

#include "engine/math/Math.h"

#include <vector>

class GameObject;
class TextGraphic;

/// What the tutorial keeps its panels and its pointer off: the texts that the player reads, by the screen that they
/// belong to. A screen is a window, a popup or a bar: the object right under a canvas.
namespace ShownScreens {

const GameObject& ScreenOf(const GameObject& object);

/// The screen drawn last on the canvases whose order lies in [lowestLayer, aboveLayer); none when nothing is shown
/// there.
const GameObject* FindInFront(int lowestLayer, int aboveLayer);

struct Line {
    /// In screen pixels, as wide as its glyphs.
    Rect rect;
    const TextGraphic* text = nullptr;
    const GameObject* screen = nullptr;
};

/// Where the pictures, boxes and texts inside an object are shown, in screen pixels: a list's rows rather than the
/// list's whole box.
std::vector<Rect> ListShownRects(const GameObject& object);

/// Every line of every text that is shown, with its screen.
std::vector<Line> ListLines();

/// Of a list in a scrolling view, the row at the top of the view; of anything else, itself.
const GameObject* FindTopRow(const GameObject& list);

/// Whether the object lies in a row of a list that scrolls, below the row at the top of its view: the player can
/// scroll such a row into view, so a panel may lie over it.
bool IsInLowerRow(const GameObject& object);

} // namespace ShownScreens
