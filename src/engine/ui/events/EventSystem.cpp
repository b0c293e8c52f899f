/*
 * Delivers touches, the wheel and the Enter key to handler components. A press is remembered in
 * one shared record from Began to Ended, with the object chosen for each kind of event, so later
 * events go to those objects wherever the finger is. Moving past the threshold trades the pending
 * click for a drag. Handlers are found by climbing from the topmost object hit and are called
 * through Send.
 */
#include "engine/ui/events/EventSystem.h"

#include "base/AppState.h"
#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ShownParts.h"

namespace {

/// The finger's current or last press.
struct Press {
    Vec2 origin{0};
    /// The objects that handle each kind of event for what was pressed.
    Ref<GameObject> pressed;
    // Emptied when a drag begins, so that its release does not click.
    Ref<GameObject> clicked;
    Ref<GameObject> dragged;
    // Not cleared by the release, since Enter goes to it later. A press that hits no submit
    // handler empties it.
    Ref<GameObject> selected;
    bool dragging = false;
};

AppState<Press> press;

template <class Handler>
GameObject* FindHandler(GameObject* object)
{
    // Passes over inactive objects and disabled handlers on the way up; ends with null past the
    // root or when given null.
    while (object && !(object->IsActiveInHierarchy() && FindEnabled<Handler>(*object)))
        object = object->GetParent();
    return object;
}

template <class Handler, class... Params, class... Args>
void Send(const Ref<GameObject>& object, void (Handler::*method)(Params...), const Args&... args)
{
    if (!object)
        return;
    // The handlers are chosen first, since one of them may switch the object off or add components to it.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object->GetComponents()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
            handlers.emplace_back(*component);
    }
    // Each reference is tested again right before its call, because an earlier handler may have
    // destroyed the component.
    for (const Ref<Component>& handler : handlers) {
        if (handler)
            Log::Guard([&] { (dynamic_cast<Handler&>(*handler).*method)(args...); });
    }
}

GameObject* FindTopmost(Vec2 point)
{
    const std::vector<Ref<GameObject>> hits = EventSystem::RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().Get();
}

void Begin(const PointerEventData& event)
{
    GameObject* hit = FindTopmost(event.position);
    // A button under a surface that passes clicks on sinks like any other.
    GameObject* receiver = EventSystem::FindClickReceiver(event.position);
    // When the hit object lies inside the receiver, the search starts from the hit itself, so a
    // press handler between the two is still found first. The click handler below is looked up
    // from the hit in either case.
    GameObject* pressed = hit && receiver && !hit->IsInside(*receiver) ? receiver : hit;
    *press = {event.position, FindHandler<PointerPressHandler>(pressed), FindHandler<PointerClickHandler>(hit),
        FindHandler<DragHandler>(hit), FindHandler<SubmitHandler>(hit)};
    Send(press->pressed, &PointerPressHandler::OnPointerDown, event);
    Send(press->dragged, &DragHandler::OnPotentialDrag, event);
}

void Move(const PointerEventData& event)
{
    // The threshold is in UI units: at a scale factor of 2 the finger must travel 48 pixels.
    const float threshold = EventSystem::DragThreshold * Canvas::GetScaleFactor();
    if (press->dragged && !press->dragging && glm::distance(event.position, press->origin) >= threshold) {
        press->dragging = true;
        press->clicked = nullptr;
        // The pressed object is released before the drag begins, and the exchange empties the
        // record first, so End does not send a second release.
        Send(std::exchange(press->pressed, nullptr), &PointerPressHandler::OnPointerUp, event);
        Send(press->dragged, &DragHandler::OnBeginDrag, event);
    }
    // The move that crosses the threshold sends both OnBeginDrag and OnDrag.
    if (press->dragging)
        Send(press->dragged, &DragHandler::OnDrag, event);
}

void End(const PointerEventData& event)
{
    // Judged before the release, which may change how the pressed object looks and lies.
    const Ref<GameObject> clicked = std::exchange(press->clicked, nullptr);
    // Handlers are compared, not the objects hit: pressing a button's label and releasing on its
    // icon is still a click.
    const bool isClick = clicked && clicked == FindHandler<PointerClickHandler>(FindTopmost(event.position));
    Send(std::exchange(press->pressed, nullptr), &PointerPressHandler::OnPointerUp, event);
    if (isClick)
        Send(clicked, &PointerClickHandler::OnPointerClick, event);
    // A press that stayed below the threshold has had OnPotentialDrag but gets no OnEndDrag.
    if (std::exchange(press->dragging, false))
        Send(press->dragged, &DragHandler::OnEndDrag, event);
}

void Handle(const Touch& touch)
{
    switch (touch.phase) {
    // The record still holds the previous press here, so the touch's own position serves as the
    // press position.
    case TouchPhase::Began: return Begin({touch.position, touch.delta, touch.position});
    case TouchPhase::Moved: return Move({touch.position, touch.delta, press->origin});
    case TouchPhase::Ended: return End({touch.position, touch.delta, press->origin});
    }
}

} // namespace

void EventSystem::Update()
{
    for (const Touch& touch : Input::GetTouches())
        Handle(touch);
    if (const float notches = Input::GetWheel(); notches != 0)
        Send(FindHandler<WheelHandler>(FindTopmost(Input::GetPointerPosition())), &WheelHandler::OnWheel, notches);
    if (Input::GetKeyDown(Key::Enter))
        Send(press->selected, &SubmitHandler::OnSubmit);
}

bool EventSystem::SendClick(GameObject& object, const PointerEventData& event)
{
    // The nearest handler gets the click even if it passes clicks on, unlike in FindClickReceiver.
    GameObject* receiver = FindHandler<PointerClickHandler>(&object);
    Send(receiver, &PointerClickHandler::OnPointerClick, event);
    return receiver != nullptr;
}

GameObject* EventSystem::FindClickReceiver(Vec2 screenPoint)
{
    return FindClickReceiver(screenPoint, CollectShownParts());
}

GameObject* EventSystem::FindClickReceiver(Vec2 screenPoint, std::span<const ShownPart> parts)
{
    for (const Ref<GameObject>& hit : RaycastAll(screenPoint, parts)) {
        GameObject* receiver = FindHandler<PointerClickHandler>(hit.Get());
        // An object without any click handler ends the search with null: it blocks what lies under
        // it. Only a handler that passes clicks on lets the search go deeper.
        if (!receiver || !FindEnabled<PointerClickHandler>(*receiver)->PassesClicksOn())
            return receiver;
    }
    return nullptr;
}
