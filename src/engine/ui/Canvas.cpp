/*
 * Keeps a list of the enabled canvases and fits each to the screen, so that its children can work
 * in UI units whatever the resolution. ForceUpdate() walks the list in drawing order, sizing a
 * canvas before laying out its tree.
 */
#include "engine/ui/Canvas.h"

#include "base/AppState.h"
#include "engine/input/Screen.h"
#include "engine/ui/layout/LayoutPass.h"

#include <algorithm>

namespace {

AppState<std::vector<Ref<Canvas>>> enabledCanvases;

} // namespace

Canvas& Canvas::Create(GameObject& parent, std::string name, int sortOrder)
{
    Canvas& canvas = parent.AddChild(std::move(name), std::make_unique<RectTransform>()).Add<Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.FitToScreen();
    return canvas;
}

std::vector<Canvas*> Canvas::GetAll()
{
    std::vector<Canvas*> all;
    for (const Ref<Canvas>& canvas : *enabledCanvases) {
        // Inserting after equals keeps the order of enabling: sort orders 0, 5, 0 give first,
        // third, second.
        if (canvas)
            all.insert(std::ranges::upper_bound(all, canvas->sortOrder, {}, &Canvas::sortOrder), canvas.Get());
    }
    return all;
}

void Canvas::ForceUpdate()
{
    for (Canvas* canvas : GetAll()) {
        canvas->FitToScreen();
        LayoutPass::Run(canvas->GetRectTransform());
    }
}

float Canvas::GetScaleFactor()
{
    const Rect screen = GetPixelRect();
    // A 1536 by 2048 screen gives min(1.42, 1.07), so the height decides and the canvas becomes
    // 1440 by 1920 units.
    return std::min(screen.width / Width, screen.height / MinHeight);
}

Vec2 Canvas::GetSize()
{
    return GetPixelRect().Size() / GetScaleFactor();
}

Rect Canvas::GetPixelRect()
{
    // At least one pixel a side, so the scale is never zero when GetSize() divides by it.
    return Rect::FromCorners({0, 0}, glm::max(Screen::GetSize(), 1.0f));
}

void Canvas::OnEnable()
{
    enabledCanvases->emplace_back(*this);
    FitToScreen();
}

void Canvas::OnDisable()
{
    std::erase(*enabledCanvases, this);
}

void Canvas::FitToScreen()
{
    const Rect screen = GetPixelRect();
    RectTransform& rect = GetRectTransform();
    rect.SetAnchoredPosition(screen.Center());
    rect.SetSizeDelta(GetSize());
    rect.SetLocalScale(Vec3(GetScaleFactor()));
}
