#include "screens/widgets/WidgetCrowd.h"

#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "screens/common/CanvasWidget.h"
#include "screens/widgets/WidgetPart.h"

#include <algorithm>

namespace {

struct Claim {
    const CanvasWidget* widget;
    Rect rect;
};

/// The further away a widget's anchor is, the higher it stands on the screen.
float DistanceOf(const GameObject* widget)
{
    return widget->GetTransform().GetLocalPosition().y;
}

bool Overlap(const Rect& a, const Rect& b)
{
    const Rect shared = a.Intersect(b);
    return shared.width > 0 && shared.height > 0;
}

/// Between the bars. At the sides the screen's edge cuts a widget as it cuts the city.
bool IsBetween(const Rect& face, const Rect& view)
{
    return face.y >= view.y && face.Max().y <= view.Max().y;
}

bool IsCovered(const WidgetPart& part, const std::vector<Claim>& claims, const Rect& view)
{
    const Rect face = part.GetFaceRect();
    if (!IsBetween(face, view))
        return true;
    return std::ranges::any_of(
        claims, [&](const Claim& claim) { return claim.widget != &part.GetWidget() && Overlap(claim.rect, face); });
}

} // namespace

void WidgetCrowd::LateUpdate()
{
    StackByDistance();
    std::vector<WidgetPart*> parts = WidgetPart::Running();
    std::ranges::sort(parts, {}, [](const WidgetPart* part) { return DistanceOf(&part->GetWidget().GetObject()); });
    const float scale = Canvas::GetScaleFactor();
    const Rect view = Edges{bars.left * scale, bars.right * scale, bars.top * scale, bars.bottom * scale}.Shrink(
        Screen::GetSafeArea());
    std::vector<Claim> claims;
    for (WidgetPart* part : parts) {
        // A press that has begun is not taken away from the finger.
        const bool shown = part->IsHeld() || !IsCovered(*part, claims, view);
        part->Fade(shown);
        if (shown)
            claims.push_back({&part->GetWidget(), part->GetClaimedRect()});
    }
}

void WidgetCrowd::StackByDistance()
{
    std::vector<GameObject*> widgets;
    for (const std::unique_ptr<GameObject>& child : GetObject().GetChildren()) {
        if (child->IsActiveSelf())
            widgets.push_back(child.get());
    }
    if (std::ranges::is_sorted(widgets, std::greater(), DistanceOf))
        return;
    std::ranges::stable_sort(widgets, std::greater(), DistanceOf);
    for (GameObject* widget : widgets)
        widget->SetParent(GetObject());
}
