#pragma once

#include "engine/ui/UiComponent.h"

#include <vector>

/// On the holder of the tutorial's pointer, a child of the hole. Turns the pointer to the side of the hole where it
/// covers the least text, and keeps it on the screen and off the band at the top where the hint stands. Its middle
/// never rests on another button of the screen that the hole is on that could be pressed, where it would seem to point
/// at that one. After that, the texts of the hole's own screen come first; where every side of the hole is crowded,
/// it reaches further into the hole. Then come the screen's other buttons; the texts of the screens behind it, under
/// the dimming, only decide between places that cover as much of those.
class PointerSide : public UiComponent {
public:
    // In UI units.
    /// The pointer's width, which is also its length.
    float size = 0;
    /// What its picture leaves clear around the arrow, on every side.
    float margin = 0;
    /// How far its square reaches into the hole at the bottom of its bob, where the hole's sides leave it room.
    float dip = 0;
    /// How far it bobs away from the hole.
    float travel = 0;
    /// The band at the top of the safe area that it leaves free.
    float reservedTop = 0;

    /// The arrow, without the clear margin of its picture, at the end of its bob nearest the hole, in screen pixels.
    Rect GetArrowNearHole() const;

protected:
    void LateUpdate() override;

private:
    struct Side {
        /// Where the tip meets the hole.
        Vec2 anchor;
        /// From the tip to the tail.
        Vec2 outwards;
        float turn;
        /// Whether the middle of the arrow reaches into the hole, rather than only its tip.
        bool deep = false;
    };

    static const std::vector<Side>& ListSides();
    const Side& ChooseSide(const Rect& hole) const;
    float DipOf(const Side& side) const;
    /// The arrow, in screen pixels, when it has bobbed `bobbed` units away from the hole.
    Rect ArrowAt(const Side& side, const Rect& hole, float bobbed) const;
    struct Text {
        Rect line;
        /// On the screen that the hole is on, rather than behind it.
        bool inFront;
    };
    struct OtherButton {
        Rect rect;
        bool interactable;
    };
    struct Obstacles {
        std::vector<Text> texts;
        /// The other buttons of the screen that the hole is on.
        std::vector<OtherButton> buttons;
    };
    /// In square pixels, and in the order in which they matter: one side beats another on the first that differs.
    struct Cover {
        /// What would leave the safe area or reach the hint.
        float outside = 0;
        /// How many buttons that could be pressed the arrow's middle would rest on.
        int pointedAt = 0;
        float inFront = 0;
        /// Reaching into the hole hides more of its button, so it is for where the sides leave no room.
        bool deep = false;
        float buttons = 0;
        float behind = 0;

        auto operator<=>(const Cover&) const = default;
    };

    Obstacles ListObstacles() const;
    Cover CountCover(const Side& side, const Rect& hole, const Obstacles& obstacles) const;

    const Side* chosen = nullptr;
    Rect lastHole;
    double nextLook = 0;
};
