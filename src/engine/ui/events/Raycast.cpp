/*
 * Finds the objects that take a tap at a screen point. Parts are tested from the last to the
 * first, so the topmost come first; then margins of buttons that reach over a neighbouring button
 * are dropped, and the remaining parts are reduced to their objects. A margin hit is one inside a
 * button's tap area but outside its rectangle.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ShownParts.h"

#include <algorithm>

namespace {

bool Covers(const ShownPart& part, Edges padding, Vec2 point)
{
    // Tested in local space, so a turned rectangle is hit by its true shape and not by the upright
    // box around it.
    return padding.Grow(part.component->GetRect()).Contains(*part.space.ToLocal(point));
}

bool TakesTap(const ShownPart& part, Vec2 point)
{
    if (!part.takesTaps || !part.clip.Contains(point))
        return false;
    if (const auto* graphic = dynamic_cast<const Graphic*>(part.component))
        return graphic->raycastTarget && Covers(part, graphic->raycastPadding, point) &&
            graphic->IsRaycastLocationValid(point);
    // A list is dragged by the gaps between its rows as well.
    if (dynamic_cast<const ScrollView*>(part.component))
        return Covers(part, {}, point);
    const auto* button = dynamic_cast<const Button*>(part.component);
    // The tap area is already in screen pixels, so the point is not converted.
    return button && button->GetTapRect().Contains(point);
}

bool IsMarginHit(const ShownPart& part, Vec2 point)
{
    return dynamic_cast<const Button*>(part.component) && !Covers(part, {}, point);
}

/// A small button's margin reaches over whatever the button lies on, but not over the button beside it.
bool IsNeighbour(const ShownPart& hit, const ShownPart& margin)
{
    const auto* button = hit.component->GetObject().GetInParents<Button>();
    const Vec2 center = margin.space.ToScreen(margin.component->GetRect().Center());
    // If the other button contains the centre of this one, this one lies on it rather than beside
    // it, and keeps its margin.
    return button && button != margin.component && !button->GetRectTransform().ContainsScreenPoint(center);
}

void DropMarginsOverNeighbours(std::vector<ShownPart>& hits, Vec2 point)
{
    for (auto hit = hits.begin(); hit != hits.end();) {
        // The search starts at the hit itself, so one that is no margin finds itself and stays.
        // Otherwise the first solid hit beneath decides: with the margin of A above the label of
        // its neighbour B, A is dropped and B gets the tap.
        const auto square = std::find_if(hit, hits.end(), [&](const auto& part) { return !IsMarginHit(part, point); });
        const bool yields = square != hit && square != hits.end() && IsNeighbour(*square, *hit);
        hit = yields ? hits.erase(hit) : hit + 1;
    }
}

} // namespace

std::vector<Ref<GameObject>> EventSystem::RaycastAll(Vec2 screenPoint)
{
    return RaycastAll(screenPoint, CollectShownParts());
}

std::vector<Ref<GameObject>> EventSystem::RaycastAll(Vec2 screenPoint, std::span<const ShownPart> parts)
{
    std::vector<ShownPart> hits;
    std::copy_if(parts.rbegin(), parts.rend(), std::back_inserter(hits),
        [&](const ShownPart& part) { return TakesTap(part, screenPoint); });
    DropMarginsOverNeighbours(hits, screenPoint);

    std::vector<Ref<GameObject>> objects;
    for (const ShownPart& hit : hits) {
        // Compares with the last entry only: a button and a graphic of one object that follow each
        // other give one entry, but the object can return after another one.
        if (objects.empty() || objects.back() != &hit.component->GetObject())
            objects.emplace_back(hit.component->GetObject());
    }
    return objects;
}
