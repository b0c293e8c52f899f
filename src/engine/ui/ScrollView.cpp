/*
 * Scrolls one content rectangle along one axis by moving its anchored position, so SetContent()
 * must come before any scrolling. Drag events move the content directly, and LateUpdate() measures
 * their speed; after release it glides on with that speed and springs back from past the ends.
 * Offsets run from 0 at the start to GetMaxOffset().
 */
#include "engine/ui/ScrollView.h"

#include "base/time/Clock.h"
#include "engine/ui/layout/ContentSizeFitter.h"

#include <algorithm>
#include <cmath>

namespace {

// Rates of exponential decay, per second.
constexpr float Friction = 2.5f;
constexpr float FrictionPastEnd = 24;
constexpr float SpringBack = 12;
constexpr float VelocityMemory = 20;

// Below this speed a glide stops, as decay alone would never reach zero.
constexpr float RestingSpeed = 10;
constexpr float WheelStep = 180;

/// How far the content follows a pull past its end: ever less, and never the whole view.
float Resist(float pull, float viewSize)
{
    // In a view of 1000, a pull of 1000 moves the content by about 355.
    return std::copysign(viewSize * (1 - viewSize / (std::abs(pull) * 0.55f + viewSize)), pull);
}

} // namespace

void ScrollView::SetContent(RectTransform& child)
{
    const bool vertical = axis == Axis::Vertical;
    content = child;
    // Anchors and pivot sit on the starting edge, top or left, so an anchored position of zero is
    // offset zero.
    child.SetAnchors({0, vertical ? 1 : 0}, {vertical ? 1 : 0, 1});
    child.SetPivot(vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f));
    auto& fitter = child.GetObject().Add<ContentSizeFitter>();
    (vertical ? fitter.verticalFit : fitter.horizontalFit) = FitMode::PreferredSize;
}

float ScrollView::GetOffset() const
{
    const Vec2 position = content->GetAnchoredPosition();
    return axis == Axis::Vertical ? position.y : -position.x;
}

float ScrollView::GetMaxOffset() const
{
    // Content shorter than the view gives 0, which leaves no range to scroll.
    return std::max(0.0f, (content->GetSize() - GetRectTransform().GetSize())[Index(axis)]);
}

void ScrollView::ScrollTo(float offset)
{
    StopMovement();
    SetOffset(offset - GetOvershoot(offset));
}

void ScrollView::StopMovement()
{
    velocity = 0;
}

void ScrollView::OnPotentialDrag(const PointerEventData&)
{
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEventData& event)
{
    dragging = true;
    // The grip stays fixed during the drag: offset 100 with the pointer at -40 gives 140, so
    // moving the pointer to -10 asks for 130.
    grip = GetOffset() - AlongAxis(event.position);
}

void ScrollView::OnDrag(const PointerEventData& event)
{
    const float wanted = grip + AlongAxis(event.position);
    const float pull = GetOvershoot(wanted);
    // Resistance applies only to the part past the end. The floor of 1 avoids dividing zero by
    // zero in an empty view.
    SetOffset(wanted - pull + Resist(pull, std::max(1.0f, GetRectTransform().GetSize()[Index(axis)])));
}

void ScrollView::OnEndDrag(const PointerEventData&)
{
    dragging = false;
}

void ScrollView::OnWheel(float notches)
{
    ScrollTo(GetOffset() - notches * WheelStep);
}

void ScrollView::LateUpdate()
{
    // Unscaled time keeps scrolling independent of the game's time scale, and the check below
    // protects the division by it.
    const float seconds = Clock::UnscaledDeltaTime();
    if (!content || seconds <= 0)
        return;
    // Blending smooths uneven pointer steps; at 60 frames a second about 72% of the old velocity
    // remains each frame.
    if (dragging)
        velocity = Lerp((GetOffset() - lastOffset) / seconds, velocity, std::exp(-VelocityMemory * seconds));
    else
        Glide(seconds);
    if (std::exchange(lastOffset, GetOffset()) != GetOffset())
        onValueChanged.Raise();
}

void ScrollView::OnDisable()
{
    RectClip::OnDisable();
    // Otherwise a view disabled in mid-drag would still count as held when it returns, and would
    // not glide.
    dragging = false;
    StopMovement();
}

LayoutSize ScrollView::Measure(Axis measured) const
{
    if (!content)
        return {};
    const LayoutSize& asked = content->GetLayoutSize(measured);
    // Along the scrolling axis the minimum is zero, so the view may be smaller than its content.
    return {measured == axis ? 0 : asked.min, asked.preferred};
}

void ScrollView::SetOffset(float offset)
{
    Vec2 position = content->GetAnchoredPosition();
    position[Index(axis)] = axis == Axis::Vertical ? offset : -offset;
    content->SetAnchoredPosition(position);
}

float ScrollView::GetOvershoot(float offset) const
{
    return offset - std::clamp(offset, 0.0f, GetMaxOffset());
}

float ScrollView::AlongAxis(Vec2 screenPoint) const
{
    const Vec2 local = GetRectTransform().ScreenToLocal(screenPoint).value_or(Vec2(0));
    return axis == Axis::Vertical ? local.y : -local.x;
}

void ScrollView::Glide(float seconds)
{
    // Past an end the velocity dies much faster, so a fling does not fight the spring for long.
    const float friction = GetOvershoot(GetOffset()) == 0 ? Friction : FrictionPastEnd;
    velocity = std::abs(velocity) < RestingSpeed ? 0 : velocity * std::exp(-friction * seconds);

    const float offset = GetOffset() + velocity * seconds;
    const float overshoot = GetOvershoot(offset);
    // An overshoot of 100 shrinks to about 82 in a sixtieth of a second; under one unit it snaps
    // to the end.
    const float left = std::abs(overshoot) < 1 ? 0 : overshoot * std::exp(-SpringBack * seconds);
    SetOffset(offset - overshoot + left);
}
