#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <string>
#include <vector>

/// What a player can see and press right now. Rectangles are screen pixels, y up.
struct ShownUi {
    struct Button {
        std::string path;
        Rect rect;
        bool interactable = false;
        bool reachable = false;
    };

    struct Text {
        std::string path;
        Rect rect;
        std::string text;
        bool overflows = false;
        int missingGlyphs = 0;
    };

    /// All of them, or those whose own object has that name.
    static std::vector<Button> ListButtons(std::string_view name = {});
    static std::vector<Text> ListTexts();
    /// The rectangle of a shown picture, box or text whose path matches, as in GameRun.
    static std::optional<Rect> FindGraphic(std::string_view pattern);
};
