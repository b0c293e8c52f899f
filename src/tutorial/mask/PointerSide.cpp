/*
 * Picks the place around the hole from which the tutorial's arrow points at it. When the hole
 * moves, or half a second has passed, LateUpdate collects the texts and buttons on show, gives
 * each candidate from ListSides a cost and moves the holder to the cheapest. The costs are worked
 * out in screen pixels with the same geometry that GetArrowNearHole reports, so a change to how
 * the holder is placed must be matched in ArrowAt.
 */
#include "tutorial/mask/PointerSide.h"

#include "base/time/Clock.h"
#include "engine/input/Screen.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/ShownButtons.h"
#include "tutorial/ShownScreens.h"
#include "tutorial/mask/TutorialMask.h"

#include <algorithm>

namespace {

/// How often the texts around are looked at again while the hole stands still.
constexpr double LookSeconds = 0.5;
/// How far inside the hole the arrow's middle rests when it reaches in, in UI units.
constexpr float DeepReach = 12;

float AreaOf(const Rect& rect)
{
    // A negative side counts as empty. Without the clamps two of them, say -3 by -4, would
    // multiply to an area of 12.
    return std::max(rect.width, 0.0f) * std::max(rect.height, 0.0f);
}

Rect Union(const Rect& one, const Rect& other)
{
    return Rect::FromCorners(glm::min(one.Min(), other.Min()), glm::max(one.Max(), other.Max()));
}

} // namespace

/// In the order of preference where several cover as little: the middle of each side, then higher and lower beside
/// the hole, then along the top and the bottom towards the ends, since a wide hole leaves no room beside it; all of
/// them first with the tip alone in the hole, then reaching in.
const std::vector<PointerSide::Side>& PointerSide::ListSides()
{
    // Built once and never changed afterwards, so the pointer kept in chosen stays valid.
    static const std::vector<Side> sides = [] {
        std::vector<Side> shallow{
            {{0.5f, 1}, {0, 1}, 0}, {{0, 0.5f}, {-1, 0}, 90}, {{1, 0.5f}, {1, 0}, -90}, {{0.5f, 0}, {0, -1}, 180}};
        // Gives the heights 0.75 and 0.25, then 0.65 and 0.35, 0.85 and 0.15, 0.9 and 0.1, each on
        // the left and then on the right.
        for (const float off : {0.25f, 0.15f, 0.35f, 0.4f}) {
            for (const float along : {0.5f + off, 0.5f - off}) {
                shallow.push_back({{0, along}, {-1, 0}, 90});
                shallow.push_back({{1, along}, {1, 0}, -90});
            }
        }
        // Moves outwards from the middle in steps of 0.05: 0.45 and 0.55 first, 0.05 and 0.95
        // last.
        for (int step = 1; step <= 9; ++step) {
            for (const float along :
                {0.5f - 0.05f * static_cast<float>(step), 0.5f + 0.05f * static_cast<float>(step)}) {
                shallow.push_back({{along, 1}, {0, 1}, 0});
                shallow.push_back({{along, 0}, {0, -1}, 180});
            }
        }
        // The 4 + 16 + 36 = 56 shallow places come first and their deep copies after them, 112 in
        // all.
        std::vector<Side> all = shallow;
        for (Side side : shallow) {
            side.deep = true;
            all.push_back(side);
        }
        return all;
    }();
    return sides;
}

Rect PointerSide::GetArrowNearHole() const
{
    return chosen ? ArrowAt(*chosen, lastHole, 0) : Rect();
}

void PointerSide::LateUpdate()
{
    const Rect hole = GetRectTransform().GetParentRect()->GetScreenRect();
    // A hole that stands still is still looked at again after the pause, because texts and buttons
    // around it can change.
    if (hole == lastHole && Clock::RealTime() < nextLook && chosen)
        return;
    lastHole = hole;
    nextLook = Clock::RealTime() + LookSeconds;
    chosen = &ChooseSide(hole);
    RectTransform& holder = GetRectTransform();
    holder.SetAnchors(chosen->anchor, chosen->anchor);
    // A shallow place gets no offset. A deep one moves inwards by the difference: with a size of
    // 100 and a dip of 20 that is 62 - 20 = 42 units.
    holder.SetAnchoredPosition(-chosen->outwards * (DipOf(*chosen) - dip));
    holder.SetLocalRotation(Euler({0, 0, chosen->turn}));
}

const PointerSide::Side& PointerSide::ChooseSide(const Rect& hole) const
{
    const Obstacles obstacles = ListObstacles();
    const auto cost = [&](const Side& side) { return CountCover(side, hole, obstacles); };
    // Of equally cheap places min_element returns the first, which is what gives the order of
    // ListSides its meaning.
    return *std::ranges::min_element(ListSides(), std::less(), cost);
}

PointerSide::Obstacles PointerSide::ListObstacles() const
{
    const TutorialMask* mask = GetObject().GetInParents<TutorialMask>();
    const RectTransform* followed = mask ? mask->GetFollowed() : nullptr;
    const GameObject* screen = followed ? &ShownScreens::ScreenOf(followed->GetObject()) : nullptr;
    Obstacles obstacles;
    for (const ShownScreens::Line& line : ShownScreens::ListLines())
        obstacles.texts.push_back({line.rect, line.screen == screen});
    for (const ShownButton& shown : ListShownButtons()) {
        const GameObject& button = shown.button->GetObject();
        // The target itself must not count as an obstacle, so buttons inside it and buttons that
        // contain it are left out. With nothing followed, no button is listed.
        if (followed && &ShownScreens::ScreenOf(button) == screen && !button.IsInside(followed->GetObject()) &&
            !followed->GetObject().IsInside(button))
            obstacles.buttons.push_back(
                {shown.button->GetRectTransform().GetScreenRect(), shown.button->IsInteractable()});
    }
    return obstacles;
}

float PointerSide::DipOf(const Side& side) const
{
    return side.deep ? size / 2 + DeepReach : dip;
}

Rect PointerSide::ArrowAt(const Side& side, const Rect& hole, float bobbed) const
{
    const float scale = Canvas::GetScaleFactor();
    // The dip is measured to the edge of the picture, and the tip lies a margin further back. With
    // size 100 and margin 10 a deep place dips 62, so the tip is 52 units inside the hole, the
    // tail 28 outside, and the middle 12 inside, which is DeepReach.
    const Vec2 tip = hole.Min() + side.anchor * hole.Size() + side.outwards * ((margin - DipOf(side) + bobbed) * scale);
    const Vec2 tail = tip + side.outwards * ((size - 2 * margin) * scale);
    const Vec2 across = glm::abs(Vec2(side.outwards.y, side.outwards.x)) * ((size / 2 - margin) * scale);
    return Rect::FromCorners(glm::min(tip, tail) - across, glm::max(tip, tail) + across);
}

PointerSide::Cover PointerSide::CountCover(const Side& side, const Rect& hole, const Obstacles& obstacles) const
{
    const Rect nearest = ArrowAt(side, hole, 0);
    // The bob is a straight line, so the box around its two ends holds every position between
    // them.
    const Rect swept = Union(nearest, ArrowAt(side, hole, travel));
    Rect free = Screen::GetSafeArea();
    // Taking from the height lowers the top edge and leaves the bottom where it is.
    free.height -= reservedTop * Canvas::GetScaleFactor();
    Cover cover{.outside = AreaOf(swept) - AreaOf(swept.Intersect(free)), .deep = side.deep};
    for (const Text& text : obstacles.texts)
        (text.inFront ? cover.inFront : cover.behind) += AreaOf(swept.Intersect(text.line));
    for (const OtherButton& button : obstacles.buttons) {
        // Covering a button counts even if it can't be pressed; pointing at one counts only if it
        // can, and is judged where the arrow is nearest the hole.
        cover.buttons += AreaOf(swept.Intersect(button.rect));
        cover.pointedAt += button.interactable && button.rect.Contains(nearest.Center()) ? 1 : 0;
    }
    return cover;
}
