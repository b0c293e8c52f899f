#include "tutorial/PanelDock.h"

#include "base/time/Clock.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace {

constexpr float GlideRate = 14;

} // namespace

void PanelDock::OnEnable()
{
    UiComponent::OnEnable();
    placed = false;
}

void PanelDock::LateUpdate()
{
    Canvas::ForceUpdate();
    const float goal = GetY(std::ranges::min(places, {}, [this](const Place& place) { return GetCoveredArea(place); }));
    RectTransform& panel = GetRectTransform();
    const bool glides = std::exchange(placed, true) && panel.GetLocalScale().x > 0;
    const Vec2 position = panel.GetAnchoredPosition();
    const float share = glides ? Clamp01(Clock::DeltaTime() * GlideRate) : 1;
    panel.SetAnchoredPosition({position.x, glm::mix(position.y, goal, share)});
}

float PanelDock::GetY(const Place& place) const
{
    const float room = GetRectTransform().GetParentRect()->GetSize().y - GetRect().height;
    return place.atTop ? room - place.inset : place.inset;
}

std::pair<float, float> PanelDock::GetCoveredArea(const Place& place) const
{
    const RectTransform& parent = *GetRectTransform().GetParentRect();
    const Rect panel{GetRect().x, parent.GetRect().y + GetY(place), GetRect().width, GetRect().height};
    const auto cover = [&](const Ref<GameObject>& object) {
        if (!object || !object->IsActiveInHierarchy())
            return 0.0f;
        const Rect shared = panel.Intersect(RectTransform::Of(*object)->GetRectIn(parent));
        return shared.width * shared.height;
    };
    float area = 0;
    for (const Ref<GameObject>& object : keepClear)
        area += cover(object);
    return {cover(subject), area};
}
