#pragma once

#include "engine/ui/UiComponent.h"

#include <vector>

/// On the holder of the tutorial's pointer, a child of the hole. Turns the pointer to the side of the hole where it
/// covers the least text, and keeps it on the screen and off the band at the top where the hint stands. The texts of
/// the screen that the hole is on come first, then its other buttons, on which the pointer would seem to point;
/// the texts of the screens behind it, under the dimming, only decide between sides that cover as much of those.
class PointerSide : public UiComponent {
public:
    // In UI units.
    /// The pointer's width, which is also its length.
    float size = 0;
    /// What its picture leaves clear around the arrow, on every side.
    float margin = 0;
    /// How far its square reaches into the hole at the bottom of its bob.
    float dip = 0;
    /// How far it bobs away from the hole.
    float travel = 0;
    /// The band at the top of the safe area that it leaves free.
    float reservedTop = 0;

protected:
    void LateUpdate() override;

private:
    struct Side {
        /// Where the tip meets the hole.
        Vec2 anchor;
        /// From the tip to the tail.
        Vec2 outwards;
        float turn;
    };

    static const std::vector<Side>& ListSides();
    const Side& ChooseSide(const Rect& hole) const;
    /// The area that the pointer covers as it bobs, in screen pixels.
    Rect SweptBy(const Side& side, const Rect& hole) const;
    struct Text {
        Rect line;
        /// On the screen that the hole is on, rather than behind it.
        bool inFront;
    };
    struct Obstacles {
        std::vector<Text> texts;
        /// The other buttons of the screen that the hole is on.
        std::vector<Rect> buttons;
    };
    /// In square pixels, and in the order in which they matter: one side beats another on the first that differs.
    struct Cover {
        /// What would leave the safe area or reach the hint.
        float outside = 0;
        float inFront = 0;
        float buttons = 0;
        float behind = 0;

        auto operator<=>(const Cover&) const = default;
    };

    Obstacles ListObstacles() const;
    Cover CountCover(const Rect& pointer, const Obstacles& obstacles) const;

    Rect lastHole;
    double nextLook = 0;
};
