/*
 * Moves a tutorial panel up and down so that it covers as little as possible of what the player
 * needs. LateUpdate asks Choose for a goal every LookSeconds and glides towards it in between.
 * Choose gathers the obstacles once, lays the panel out in one form after another, and has
 * ChooseHeight rate the heights for each; the smallest Cover wins. Heights and insets are in UI
 * units, while the rectangles that are compared are in screen pixels. Choosing changes the live
 * layout, so the winning form has to be laid out again at the end.
 */
#include "tutorial/PanelDock.h"

#include "base/time/Clock.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/ShownButtons.h"
#include "engine/ui/graphics/Image.h"
#include "tutorial/ShownScreens.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// The share of the remaining way covered per second of frame time: a frame of 0.02 seconds covers
// 0.28 of it.
constexpr float GlideRate = 14;
/// How often the screen is looked at again: popups grow and move as they open.
constexpr double LookSeconds = 0.25;
// In UI units.
/// The heights tried.
constexpr float HeightStep = 12;
/// What it leaves between itself and a text, so as not to crowd it.
constexpr float Breath = 12;
/// What a height further from home than the panel is tall counts as covering of what lies behind the screens: more
/// than any height near home does.
constexpr float FarFromHome = std::numeric_limits<float>::max();

float AreaOf(const Rect& rect)
{
    // Without the limits, two negative sides would multiply into a positive area.
    return std::max(rect.width, 0.0f) * std::max(rect.height, 0.0f);
}

// Sums over all pairs, so a spot where two of the others overlap counts twice. The result serves
// to compare places, not to measure them exactly.
float Overlap(const std::vector<Rect>& parts, const std::vector<Rect>& others)
{
    float area = 0;
    for (const Rect& part : parts) {
        for (const Rect& other : others)
            area += AreaOf(part.Intersect(other));
    }
    return area;
}

std::vector<const GameObject*> ObjectsOf(const Subject& subject)
{
    const GameObject* object = subject.object.Get();
    // The object may be null here, and ScreenRectsOf skips it. With a filter, only direct children
    // are looked at.
    if (!object || !subject.onlyChildren)
        return {object};
    std::vector<const GameObject*> picked;
    for (const std::unique_ptr<GameObject>& child : object->GetChildren()) {
        if (subject.onlyChildren(*child))
            picked.push_back(child.get());
    }
    return picked;
}

std::vector<Rect> ScreenRectsOf(const std::vector<Subject>& subjects)
{
    std::vector<Rect> rects;
    for (const Subject& subject : subjects) {
        for (const GameObject* object : ObjectsOf(subject)) {
            if (object && object->IsActiveInHierarchy())
                std::ranges::copy(ShownScreens::ListShownRects(*object), std::back_inserter(rects));
        }
    }
    return rects;
}

} // namespace

Subject Subject::TopRowOf(GameObject& list)
{
    Subject row(list);
    // Of a list that no view scrolls, every row.
    row.onlyChildren = [](const GameObject& child) {
        const GameObject* top = ShownScreens::FindTopRow(*child.GetParent());
        // FindTopRow returns the list itself when no view scrolls it, which the second test
        // catches. The row is looked up on each call, so the choice follows the scrolling.
        return top == &child || top == child.GetParent();
    };
    return row;
}

std::vector<Rect> PanelDock::ListSubjectRects() const
{
    return ScreenRectsOf(subjects);
}

void PanelDock::OnEnable()
{
    UiComponent::OnEnable();
    // The next LateUpdate then chooses at once and jumps to its goal, instead of gliding from
    // where the panel stood when it was last shown.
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
    // The exchange makes the first update after enabling a jump. A panel whose scale is still 0
    // jumps as well, since nobody sees it move.
    const bool glides = std::exchange(placed, true) && panel.GetLocalScale().x > 0;
    const Vec2 position = panel.GetAnchoredPosition();
    const float share = glides ? Clamp01(Clock::DeltaTime() * GlideRate) : 1;
    panel.SetAnchoredPosition({position.x, glm::mix(position.y, goal, share)});
}

PanelDock::Choice PanelDock::Choose()
{
    // Subjects and keepFree go into one list, so covering either weighs the same.
    std::vector<Subject> free = subjects;
    free.insert(free.end(), keepFree.begin(), keepFree.end());
    const std::vector<Rect> subjectRects = ScreenRectsOf(free);
    Obstacles obstacles = ListObstacles();
    obstacles.landmarks = ScreenRectsOf(landmarks);
    std::optional<Choice> best;
    for (int tried = 0; tried < formCount; ++tried) {
        // A form that is already laid out is not built again.
        if (shape && tried != form)
            shape(tried);
        form = tried;
        // The new form's size and text overflow are measured next, so its layout has to be up to
        // date first.
        Canvas::ForceUpdate();
        const Choice choice = ChooseHeight(tried, subjectRects, obstacles);
        if (!best || choice.cover < best->cover)
            best = choice;
        // No later form can win from here: the form's number ranks ahead of behind, cards and
        // fromHome in Cover, so those cannot speak for a higher one.
        if (!choice.cover.cramped && choice.cover.subjects == 0 && choice.cover.texts == 0 &&
            choice.cover.others == 0 && choice.cover.landmarks == 0)
            break;
    }
    // The last form tried need not be the best, so the winner is laid out again. This needs a
    // formCount of at least 1, or there is no best.
    if (shape && best->cover.form != form) {
        form = best->cover.form;
        shape(form);
        Canvas::ForceUpdate();
    }
    return *best;
}

PanelDock::Choice PanelDock::ChooseHeight(int tried, const std::vector<Rect>& subjectRects, const Obstacles& obstacles)
{
    const bool cramped = IsCramped();
    const float room = GetRectTransform().GetParentRect()->GetSize().y - GetRect().height;
    // In a parent 1000 high, a panel of 200 with a topInset of 50 gets 750 as its highest place.
    // For a panel too tall for the band, bottomInset is the one height left to try.
    const float highest = std::max(room - topInset, bottomInset);
    std::optional<Choice> best;
    // The extra half step lets the end of the band be tried. From 0 to 104, the last step of 108
    // is cut to 104; from 0 to 100 it ends at 96, less than half a step short.
    for (float y = bottomInset; y <= highest + HeightStep / 2; y += HeightStep) {
        const float at = std::min(y, highest);
        const std::vector<Rect> parts = PlaceParts(at);
        const float fromHome = std::abs(at - (atTop ? highest : bottomInset));
        // For what the screens behind show, it steps aside, but it does not wander off.
        const bool nearHome = fromHome <= GetRect().height;
        // Covers compare field by field in the order of their declaration, so one square pixel of
        // a subject outweighs any area of text, and the distance from home only breaks ties.
        const Choice choice{{.cramped = cramped,
                                .subjects = Overlap(parts, subjectRects),
                                .texts = Overlap(parts, obstacles.texts),
                                .others = Overlap(parts, obstacles.others),
                                .landmarks = nearHome ? Overlap(parts, obstacles.landmarks) : FarFromHome,
                                .form = tried,
                                .behind = nearHome ? Overlap(parts, obstacles.behind) : FarFromHome,
                                .cards = Overlap(parts, obstacles.cards),
                                .fromHome = fromHome},
            at};
        if (!best || choice.cover < best->cover)
            best = choice;
    }
    return *best;
}

bool PanelDock::IsCramped()
{
    // Judges the form that is laid out at the moment, so Choose has to shape the panel and update
    // the canvas before it asks. Empty texts do not count.
    const std::vector<TextGraphic*> texts = GetObject().GetAllInChildren<TextGraphic>();
    return std::ranges::any_of(texts, [](TextGraphic* text) { return !text->GetText().empty() && text->Overflows(); });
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
    // The panel's lower left corner on the screen: at a scale of 2, a y of 24 puts it 48 pixels
    // above the parent's lower edge.
    const Vec2 corner = parent.GetScreenRect().Min() + (Vec2(x, parentArea.y + y) - parentArea.Min()) * scale;
    const auto place = [&](const Rect& inPanel) {
        return Rect::FromCorners(
            corner + (inPanel.Min() - own.Min()) * scale, corner + (inPanel.Max() - own.Min()) * scale);
    };
    if (parts.empty())
        return {place(own)};
    std::vector<Rect> placed;
    for (const Ref<RectTransform>& part : parts) {
        // When parts are given but none is active, the list stays empty and the panel counts as
        // covering nothing.
        if (part && part->GetObject().IsActiveInHierarchy())
            placed.push_back(place(ReachOf(*part)));
    }
    return placed;
}

Rect PanelDock::ReachOf(const RectTransform& part) const
{
    // Where it stands unturned: a panel that followed the sway from moment to moment would never settle.
    const Vec2 pivot = Vec2(GetRectTransform().InverseTransformPoint(part.GetPosition()));
    const Rect own = part.GetRect();
    const float turn = &part == swaying.Get() ? glm::radians(swayDegrees) : 0;
    // The upright box around the turned part: 100 by 40 turned by 30 degrees reaches about 107 by
    // 85. Without a turn, it is the part's own size.
    const Vec2 reach = std::abs(std::cos(turn)) * own.Size() + std::abs(std::sin(turn)) * Vec2(own.height, own.width);
    return Rect::FromCorners(pivot + own.Center() - reach / 2.0f, pivot + own.Center() + reach / 2.0f);
}

PanelDock::Obstacles PanelDock::ListObstacles() const
{
    Obstacles obstacles{.texts = ScreenRectsOf(keepClear)};
    // Null when no screen is shown in those layers; then only what lies behind, and keepClear, can
    // be in the way.
    const GameObject* front = ShownScreens::FindInFront(lowestScreenLayer, aboveScreenLayer);
    // Where a text or another part of a screen counts; nowhere for a list's lower rows, which the player can scroll
    // into view.
    const auto kindOf = [&](const GameObject& part, bool text) -> std::vector<Rect>* {
        if (ShownScreens::IsInLowerRow(part))
            return nullptr;
        if (front && &ShownScreens::ScreenOf(part) == front)
            return text ? &obstacles.texts : &obstacles.others;
        // The range takes in the screens' own layers, so a screen beneath the one in front counts
        // as behind.
        const Canvas* canvas = part.GetInParents<Canvas>();
        return canvas && canvas->sortOrder >= lowestLayerBehind && canvas->sortOrder < aboveScreenLayer
            ? &obstacles.behind
            : nullptr;
    };
    // The gap is given in UI units and the lines in pixels: at a scale of 2 it is 24 pixels on
    // each side.
    const Edges breath = Edges::All(Breath * Canvas::GetScaleFactor());
    for (const ShownScreens::Line& line : ShownScreens::ListLines()) {
        if (std::vector<Rect>* kind = kindOf(line.text->GetObject(), true))
            kind->push_back(breath.Grow(line.rect));
    }
    for (const ShownButton& shown : ListShownButtons()) {
        if (std::vector<Rect>* kind = kindOf(shown.button->GetObject(), false))
            kind->push_back(shown.button->GetRectTransform().GetScreenRect());
    }
    for (const ShownGraphic& shown : front ? ListShownGraphicRects() : std::vector<ShownGraphic>()) {
        const GameObject& part = shown.graphic->GetObject();
        if (&ShownScreens::ScreenOf(part) != front || ShownScreens::IsInLowerRow(part))
            continue;
        // A picture tells as much as a button does; the card that it stands on only frames it.
        const auto* image = dynamic_cast<const Image*>(shown.graphic.Get());
        // An image without a sprite, or of a type other than Simple, counts as a card, which
        // weighs least of all that can be covered.
        const bool picture = image && image->sprite && image->type == ImageType::Simple;
        (picture ? obstacles.others : obstacles.cards).push_back(shown.rect);
    }
    return obstacles;
}
