#include "engine/ui/ShownParts.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/effects/Shine.h"

namespace {

void Collect(const RectTransform& rect, ShownPart state, std::vector<ShownPart>& parts)
{
    const GameObject& object = rect.GetObject();
    state.space = state.space.Enter(rect);
    if (state.space.IsFlat())
        return;
    if (const auto* group = FindEnabled<CanvasGroup>(object)) {
        state.alpha *= Clamp01(group->alpha);
        state.takesTaps &= group->blocksRaycasts;
    }

    Shine* shine = FindEnabled<Shine>(object);
    for (const auto& component : object.GetComponents()) {
        state.component = component->IsEnabled() ? dynamic_cast<UiComponent*>(component.get()) : nullptr;
        if (state.component && state.component != shine)
            parts.push_back(state);
    }

    ShownPart inside = state;
    if (FindEnabled<RectClip>(object))
        inside.clip = state.clip.Intersect(state.space.ToScreen(rect.GetRect()));
    for (const auto& child : object.GetChildren()) {
        if (const RectTransform* childRect = child->IsActiveSelf() ? RectTransform::Of(*child) : nullptr)
            Collect(*childRect, inside, parts);
    }

    if ((state.component = shine))
        parts.push_back(state);
}

} // namespace

std::vector<ShownPart> CollectShownParts()
{
    Canvas::ForceUpdate();
    std::vector<ShownPart> parts;
    for (const Canvas* canvas : Canvas::GetAll())
        Collect(canvas->GetRectTransform(), {.clip = Canvas::GetPixelRect()}, parts);
    return parts;
}
