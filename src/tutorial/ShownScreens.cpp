#include "tutorial/ShownScreens.h"

#include "engine/scene/GameObject.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/ShownButtons.h"

namespace ShownScreens {

const GameObject& ScreenOf(const GameObject& object)
{
    const GameObject* screen = &object;
    while (screen->GetParent() && !screen->GetParent()->Get<Canvas>())
        screen = screen->GetParent();
    return *screen;
}

const GameObject* FindInFront(int lowestLayer, int aboveLayer)
{
    const GameObject* front = nullptr;
    for (const Ref<Graphic>& graphic : ListShownGraphics()) {
        const Canvas* canvas = graphic->GetObject().GetInParents<Canvas>();
        if (canvas && canvas->sortOrder >= lowestLayer && canvas->sortOrder < aboveLayer)
            front = &ScreenOf(graphic->GetObject());
    }
    return front;
}

std::vector<Rect> ListShownRects(const GameObject& object)
{
    std::vector<Rect> rects;
    for (const Ref<Graphic>& graphic : ListShownGraphics()) {
        if (graphic->GetObject().IsInside(object))
            rects.push_back(graphic->GetRectTransform().GetScreenRect());
    }
    return rects;
}

std::vector<Line> ListLines()
{
    std::vector<Line> lines;
    for (const Ref<Graphic>& graphic : ListShownGraphics()) {
        auto* text = dynamic_cast<TextGraphic*>(graphic.Get());
        if (!text || text->GetText().empty())
            continue;
        const GameObject* screen = &ScreenOf(text->GetObject());
        for (const Rect& rect : text->GetScreenLineRects())
            lines.push_back({rect, text, screen});
    }
    return lines;
}

} // namespace ShownScreens
