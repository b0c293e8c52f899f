/*
 * Works out what the player sees from the engine's lists of shown graphics: the screen in front,
 * the lines of text, and the top row of a scrolled list. A screen is the object directly below a
 * canvas. Nothing is cached, so each answer holds for the moment of the call, and the pointers
 * handed out own nothing.
 */
#include "tutorial/ShownScreens.h"

#include "engine/scene/GameObject.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/events/ShownButtons.h"

namespace {

/// The view that scrolls the list, if it is the content of one.
const ScrollView* ViewOf(const GameObject& list)
{
    const GameObject* parent = list.GetParent();
    const ScrollView* view = parent ? parent->Get<ScrollView>() : nullptr;
    // Being a child of the view is not enough: a scrollbar beside the content gives null.
    return view && view->content && &view->content->GetObject() == &list ? view : nullptr;
}

} // namespace

namespace ShownScreens {

// For a label in a row of a shop directly below a canvas, this climbs to the shop. With no canvas
// above, it ends at the topmost object.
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
        // The last match wins, so this relies on the graphics being listed from back to front.
        if (canvas && canvas->sortOrder >= lowestLayer && canvas->sortOrder < aboveLayer)
            front = &ScreenOf(graphic->GetObject());
    }
    return front;
}

std::vector<Rect> ListShownRects(const GameObject& object)
{
    std::vector<Rect> rects;
    for (const ShownGraphic& shown : ListShownGraphicRects()) {
        if (shown.graphic->GetObject().IsInside(object))
            rects.push_back(shown.rect);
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
        // A text of three lines gives three entries, so the empty space beside a short line does
        // not count as text.
        for (const Rect& rect : text->GetScreenLineRects())
            lines.push_back({rect, text, screen});
    }
    return lines;
}

const GameObject* FindTopRow(const GameObject& list)
{
    const ScrollView* view = ViewOf(list);
    if (!view)
        return &list;
    const Rect shown = view->GetRectTransform().GetScreenRect();
    // Takes the first child with any part in view, even a row half scrolled out, so the children
    // have to stand in order from the top. Null means that no row shows.
    for (const std::unique_ptr<GameObject>& row : list.GetChildren()) {
        const Rect rect =
            row->IsActiveInHierarchy() ? RectTransform::Of(*row)->GetScreenRect().Intersect(shown) : Rect();
        if (rect.width > 0 && rect.height > 0)
            return row.get();
    }
    return nullptr;
}

bool IsInLowerRow(const GameObject& object)
{
    for (const GameObject* row = &object; row->GetParent(); row = row->GetParent()) {
        const ScrollView* view = ViewOf(*row->GetParent());
        // A list whose rows all fit cannot be scrolled, so none of them counts as lower and the
        // climb goes on to an outer list. The innermost list that does scroll decides.
        if (view && view->GetMaxOffset() > 0)
            return FindTopRow(*row->GetParent()) != row;
    }
    return false;
}

} // namespace ShownScreens
