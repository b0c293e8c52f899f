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

float AreaOf(const Rect& rect)
{
    return std::max(rect.width, 0.0f) * std::max(rect.height, 0.0f);
}

} // namespace

/// In the order of preference where several cover nothing: the middle of each side, then higher and lower beside the
/// hole, then along the top and the bottom towards the ends, since a wide hole leaves no room beside it.
const std::vector<PointerSide::Side>& PointerSide::ListSides()
{
    static const std::vector<Side> sides = [] {
        std::vector<Side> all{
            {{0.5f, 1}, {0, 1}, 0}, {{0, 0.5f}, {-1, 0}, 90}, {{1, 0.5f}, {1, 0}, -90}, {{0.5f, 0}, {0, -1}, 180}};
        for (const float along : {0.25f, 0.75f, 0.1f, 0.9f}) {
            all.push_back({{0, along}, {-1, 0}, 90});
            all.push_back({{1, along}, {1, 0}, -90});
        }
        for (const float along : {0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f}) {
            all.push_back({{along, 1}, {0, 1}, 0});
            all.push_back({{along, 0}, {0, -1}, 180});
        }
        return all;
    }();
    return sides;
}

void PointerSide::LateUpdate()
{
    const Rect hole = GetRectTransform().GetParentRect()->GetScreenRect();
    if (hole == lastHole && Clock::RealTime() < nextLook)
        return;
    lastHole = hole;
    nextLook = Clock::RealTime() + LookSeconds;
    const Side& side = ChooseSide(hole);
    GetRectTransform().SetAnchors(side.anchor, side.anchor);
    GetRectTransform().SetLocalRotation(Euler({0, 0, side.turn}));
}

const PointerSide::Side& PointerSide::ChooseSide(const Rect& hole) const
{
    const Obstacles obstacles = ListObstacles();
    const auto cost = [&](const Side& side) { return CountCover(SweptBy(side, hole), obstacles); };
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
        if (followed && &ShownScreens::ScreenOf(button) == screen && !button.IsInside(followed->GetObject()) &&
            !followed->GetObject().IsInside(button))
            obstacles.buttons.push_back(shown.button->GetRectTransform().GetScreenRect());
    }
    return obstacles;
}

Rect PointerSide::SweptBy(const Side& side, const Rect& hole) const
{
    const float scale = Canvas::GetScaleFactor();
    const Vec2 tip = hole.Min() + side.anchor * hole.Size() + side.outwards * ((margin - dip) * scale);
    const Vec2 tail = tip + side.outwards * ((size - 2 * margin + travel) * scale);
    const Vec2 across = glm::abs(Vec2(side.outwards.y, side.outwards.x)) * ((size / 2 - margin) * scale);
    return Rect::FromCorners(glm::min(tip, tail) - across, glm::max(tip, tail) + across);
}

PointerSide::Cover PointerSide::CountCover(const Rect& pointer, const Obstacles& obstacles) const
{
    Rect free = Screen::GetSafeArea();
    free.height -= reservedTop * Canvas::GetScaleFactor();
    Cover cover{.outside = AreaOf(pointer) - AreaOf(pointer.Intersect(free))};
    for (const Text& text : obstacles.texts)
        (text.inFront ? cover.inFront : cover.behind) += AreaOf(pointer.Intersect(text.line));
    for (const Rect& button : obstacles.buttons)
        cover.buttons += AreaOf(pointer.Intersect(button));
    return cover;
}
