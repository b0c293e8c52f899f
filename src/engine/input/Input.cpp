/*
 * Turns device events into the touches, keys and wheel turns of one frame. BeginFrame empties the
 * frame's lists, then Feed adds events in the order they came, and the getters read the result.
 * The pointer's position and whether it is down carry over between frames.
 */
#include "engine/input/Input.h"

#include "base/AppState.h"

#include <algorithm>
#include <vector>

namespace {

struct InputState {
    std::vector<Touch> touches;
    std::vector<Key> keys;
    Vec2 position{0};
    Vec2 move{0};
    Vec2 previousMove{0};
    float wheel = 0;
    bool touching = false;
};

AppState<InputState> state;

void MoveTo(Vec2 position)
{
    // The position follows the pointer even when nothing is pressed, but only a real move while
    // touching is recorded.
    const Vec2 delta = position - std::exchange(state->position, position);
    if (!state->touching || delta == Vec2(0))
        return;
    state->move += delta;
    if (state->touches.empty() || state->touches.back().phase != TouchPhase::Moved)
        state->touches.push_back({TouchPhase::Moved, position, Vec2(0)});
    state->touches.back().position = position;
    state->touches.back().delta += delta;
}

void Press()
{
    // A second press without a release between them is ignored.
    if (std::exchange(state->touching, true))
        return;
    // Moves from before this touch must not count as its last move.
    state->move = state->previousMove = Vec2(0);
    state->touches.push_back({TouchPhase::Began, state->position, Vec2(0)});
}

void Release()
{
    if (!std::exchange(state->touching, false))
        return;
    // If the finger moved by (5, 0) in the previous frame and is lifted in this one without
    // moving, Ended still carries (5, 0). After a whole frame at rest it carries zero.
    const Vec2 lastMove = state->move != Vec2(0) ? state->move : state->previousMove;
    state->touches.push_back({TouchPhase::Ended, state->position, lastMove});
}

} // namespace

std::span<const Touch> Input::GetTouches()
{
    // The span views a vector that Feed grows and BeginFrame clears, so it must not be kept past
    // either.
    return state->touches;
}

bool Input::IsTouching()
{
    return state->touching;
}

Vec2 Input::GetPointerPosition()
{
    return state->position;
}

float Input::GetWheel()
{
    return state->wheel;
}

bool Input::GetKeyDown(Key key)
{
    return std::ranges::find(state->keys, key) != state->keys.end();
}

void Input::BeginFrame()
{
    state->touches.clear();
    state->keys.clear();
    state->wheel = 0;
    state->previousMove = std::exchange(state->move, Vec2(0));
}

void Input::Feed(const DeviceEvent& event)
{
    using enum DeviceEvent::Type;
    if (event.type == KeyDown)
        state->keys.push_back(event.key);
    // Moving comes before Press, so the jump to a new touch is no drag, and before Release, so the
    // last stretch still counts.
    if (event.type == TouchDown || event.type == TouchMove || event.type == TouchUp || event.type == Wheel)
        MoveTo({event.x, event.y});
    if (event.type == TouchDown)
        Press();
    if (event.type == TouchUp)
        Release();
    state->wheel += event.wheel;
}
