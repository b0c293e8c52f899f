#pragma once

#include "base/Event.h"

#include <string>

class RectTransform;

/// One step of the older guide.
struct TutorialItem {
    /// Whether showing it saves the progress.
    bool savedState = false;
    /// A designer's note; the shown text comes from the string tables.
    std::string description = {};
    bool onTop = false;
    /// The clicks on the hole that end it.
    int holeClickCount = 1;
    /// Without one it is a plain message, which any tap ends.
    Ref<RectTransform> targetObj = {};
    Callback<> actionAtStartStep = {};
    /// In seconds.
    float pauseAfter = 0;
};
