#include "tutorial/PanelDock.h"

#include "base/time/Clock.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Canvas.h"
#include "tutorial/ShownScreens.h"

#include <algorithm>
#include <optional>

namespace {

constexpr float GlideRate = 14;
/// How often the screen is looked at again: popups grow and move as they open.
constexpr double LookSeconds = 0.25;
// In UI units.
/// The heights tried.
constexpr float HeightStep = 12;
/// What it leaves between itself and a text, so as not to crowd it.
constexpr float Breath = 12;

float AreaOf(const Rect& rect)
{
    return std::max(rect.width, 0.0f) * std::max(rect.height, 0.0f);
}

float Overlap(const std::vector<Rect>& parts, const std::vector<Rect>& others)
{
    float area = 0;
    for (const Rect& part : parts) {
        for (const Rect& other : others)
            area += AreaOf(part.Intersect(other));
    }
    return area;
}

std::vector<Rect> ScreenRectsOf(const std::vector<Subject>& subjects)
{
    std::vector<Rect> rects;
    for (const Subject& subject : subjects) {
        const GameObject* object = subject.object.Get();
        if (object && subject.topRowOnly)
            object = ShownScreens::FindTopRow(*object);
        if (object && object->IsActiveInHierarchy())
            std::ranges::copy(ShownScreens::ListShownRects(*object), std::back_inserter(rects));
    }
    return rects;
}

} // namespace

Subject Subject::TopRowOf(GameObject& list)
{
    Subject row(list);
    row.topRowOnly = true;
    return row;
}

std::vector<Rect> PanelDock::ListSubjectRects() const
{
    return ScreenRectsOf(subjects);
}

void PanelDock::OnEnable()
{
    UiComponent::OnEnable();
    placed = false;
    nextLook = 0;
}

void PanelDock::LateUpdate()
{
    if (Clock::RealTime() >= nextLook) {
        nextLook = Clock::RealTime() + LookSeconds;
        goal = Choose().y;
    }
    RectTransform& panel = GetRectTransform();
    const bool glides = std::exchange(placed, true) && panel.GetLocalScale().x > 0;
    const Vec2 position = panel.GetAnchoredPosition();
    const float share = glides ? Clamp01(Clock::DeltaTime() * GlideRate) : 1;
    panel.SetAnchoredPosition({position.x, glm::mix(position.y, goal, share)});
}

PanelDock::Choice PanelDock::Choose()
{
    std::optional<Choice> best;
    for (int tried = 0; tried < formCount; ++tried) {
        if (shape && tried != form)
            shape(tried);
        form = tried;
        Canvas::ForceUpdate();
        const Choice choice = ChooseHeight(tried);
        if (!best || choice.cover < best->cover)
            best = choice;
        if (choice.cover.subjects == 0 && choice.cover.inFront == 0)
            break;
    }
    if (shape && best->cover.form != form) {
        form = best->cover.form;
        shape(form);
        Canvas::ForceUpdate();
    }
    return *best;
}

PanelDock::Choice PanelDock::ChooseHeight(int tried) const
{
    std::vector<Subject> free = subjects;
    free.insert(free.end(), keepFree.begin(), keepFree.end());
    const std::vector<Rect> subjectRects = ScreenRectsOf(free);
    const std::vector<Rect> obstacles = ListObstacles();
    const float room = GetRectTransform().GetParentRect()->GetSize().y - GetRect().height;
    const float highest = std::max(room - topInset, bottomInset);
    std::optional<Choice> best;
    for (float y = bottomInset; y <= highest + HeightStep / 2; y += HeightStep) {
        const float at = std::min(y, highest);
        const std::vector<Rect> parts = PlaceParts(at);
        const Choice choice{{.subjects = Overlap(parts, subjectRects),
                                .inFront = Overlap(parts, obstacles),
                                .form = tried,
                                .fromHome = std::abs(at - (atTop ? highest : bottomInset))},
            at};
        if (!best || choice.cover < best->cover)
            best = choice;
    }
    return *best;
}

std::vector<Rect> PanelDock::PlaceParts(float y) const
{
    const RectTransform& panel = GetRectTransform();
    const RectTransform& parent = *panel.GetParentRect();
    const float scale = Canvas::GetScaleFactor();
    const Rect parentArea = parent.GetRect();
    const Rect own = panel.GetRect();
    // Where the panel's own rectangle would stand on the screen, whatever its scale as it pops in.
    const float x = parentArea.x + panel.GetAnchorMin().x * parentArea.width + panel.GetAnchoredPosition().x + own.x;
    const Vec2 corner = parent.GetScreenRect().Min() + (Vec2(x, parentArea.y + y) - parentArea.Min()) * scale;
    const auto place = [&](const Rect& inPanel) {
        return Rect::FromCorners(
            corner + (inPanel.Min() - own.Min()) * scale, corner + (inPanel.Max() - own.Min()) * scale);
    };
    if (parts.empty())
        return {place(own)};
    std::vector<Rect> placed;
    for (const Ref<RectTransform>& part : parts) {
        if (part && part->GetObject().IsActiveInHierarchy())
            placed.push_back(place(part->GetRectIn(panel)));
    }
    return placed;
}

std::vector<Rect> PanelDock::ListObstacles() const
{
    std::vector<Rect> obstacles = ScreenRectsOf(keepClear);
    const GameObject* front = ShownScreens::FindInFront(lowestScreenLayer, aboveScreenLayer);
    if (!front)
        return obstacles;
    const Edges breath = Edges::All(Breath * Canvas::GetScaleFactor());
    for (const ShownScreens::Line& line : ShownScreens::ListLines()) {
        if (line.screen == front && !ShownScreens::IsInLowerRow(line.text->GetObject()))
            obstacles.push_back(breath.Grow(line.rect));
    }
    return obstacles;
}
