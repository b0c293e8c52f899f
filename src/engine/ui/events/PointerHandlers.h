#pragma once

#include "engine/math/Math.h"

/// In screen pixels, with y up.
struct PointerEventData {
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

// An event goes to the object that was hit, or else to its nearest ancestor, that has an enabled component with the
// matching interface; every such component of that object gets it.

/// A press and a release on the same object, with no drag between them.
class PointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& event) = 0;
    /// True for a surface that hands its clicks on to what lies under it.
    virtual bool PassesClicksOn() const { return false; }

protected:
    ~PointerClickHandler() = default;
};

/// A press ends with the release, or when it turns into a drag.
class PointerPressHandler {
public:
    virtual void OnPointerDown(const PointerEventData& event) = 0;
    virtual void OnPointerUp(const PointerEventData& event) = 0;

protected:
    ~PointerPressHandler() = default;
};

class DragHandler {
public:
    /// A press that may become a drag.
    virtual void OnPotentialDrag(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// Positive when the wheel turns away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// The submit key, sent to the object that was pressed last.
class SubmitHandler {
public:
    virtual void OnSubmit() = 0;

protected:
    ~SubmitHandler() = default;
};
