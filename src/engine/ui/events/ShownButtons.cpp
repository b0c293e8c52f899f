/*
 * Lists the buttons and graphics that can be seen right now, from the collected parts.
 * GetIfVisible filters by type, alpha and clip for both kinds; buttons are also checked for
 * whether a tap would reach them.
 */
#include "engine/ui/events/ShownButtons.h"

#include "engine/ui/Button.h"
#include "engine/ui/ShownParts.h"
#include "engine/ui/events/EventSystem.h"

namespace {

Rect SeenRect(const ShownPart& part)
{
    return part.space.ToScreen(part.component->GetRect()).Intersect(part.clip);
}

template <class T>
T* GetIfVisible(const ShownPart& part)
{
    T* found = dynamic_cast<T*>(part.component);
    if (!found || part.alpha <= 0)
        return nullptr;
    // A box that has been squeezed to nothing still counts: its content may stick out of it.
    const Rect seen = Edges::All(0.01f).Grow(part.space.ToScreen(found->GetRect())).Intersect(part.clip);
    // A box of no width inside the clip is 0.02 pixels wide here and passes.
    return seen.width > 0 && seen.height > 0 ? found : nullptr;
}

} // namespace

std::vector<ShownButton> ListShownButtons(std::string_view name)
{
    // Collected once and used again for the tap test of each button.
    const std::vector<ShownPart> parts = CollectShownParts();
    std::vector<ShownButton> shown;
    for (const ShownPart& part : parts) {
        if (!name.empty() && part.component->GetObject().GetName() != name)
            continue;
        if (Button* button = GetIfVisible<Button>(part)) {
            // Clipping comes before the centre is taken: if only the left 40 of 100 pixels show,
            // the tap is tried 20 pixels from the left edge.
            const Rect rect = button->GetTapRect().Intersect(part.clip);
            shown.push_back(
                {button, rect, EventSystem::FindClickReceiver(rect.Center(), parts) == &button->GetObject()});
        }
    }
    return shown;
}

std::vector<Ref<Graphic>> ListShownGraphics()
{
    std::vector<Ref<Graphic>> shown;
    for (const ShownGraphic& graphic : ListShownGraphicRects())
        shown.push_back(graphic.graphic);
    return shown;
}

std::vector<ShownGraphic> ListShownGraphicRects()
{
    std::vector<ShownGraphic> shown;
    for (const ShownPart& part : CollectShownParts()) {
        // The part's alpha was checked before; this is the graphic's own colour.
        if (Graphic* graphic = GetIfVisible<Graphic>(part); graphic && graphic->color.a > 0)
            shown.push_back({*graphic, SeenRect(part)});
    }
    return shown;
}
