#pragma once

#include "base/Ref.h"
#include "engine/ui/events/PointerHandlers.h"

#include <span>
#include <vector>

class GameObject;
struct ShownPart;

/// Turns the frame's input into pointer events for interface objects.
namespace EventSystem {

/// How far a press moves, in UI units, before it is a drag.
constexpr float DragThreshold = 24;

/// The application calls it once a frame, after reading the input.
void Update();

/// The objects that take taps at a screen point, the topmost first.
std::vector<Ref<GameObject>> RaycastAll(Vec2 screenPoint);

/// Delivers a click to the nearest handler on the object or above it. False when there is none.
bool SendClick(GameObject& object, const PointerEventData& event);

/// The object whose handlers a tap at this point would reach in the end, if any.
GameObject* FindClickReceiver(Vec2 screenPoint);

// The same among parts that were collected before, for asking about many points.
std::vector<Ref<GameObject>> RaycastAll(Vec2 screenPoint, std::span<const ShownPart> parts);
GameObject* FindClickReceiver(Vec2 screenPoint, std::span<const ShownPart> parts);

} // namespace EventSystem
