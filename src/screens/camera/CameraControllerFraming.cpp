/*
 * Works out where a close-up camera stands and how much it shows. FrameBuilding resolves the
 * profile against the controller's defaults and the screen's aspect, then picks one of two ways to
 * size the shot; both end in the same placement, which puts the focus at a chosen height on the
 * screen. FitBandInto is a separate last step that draws the finished frame back for a low
 * viewport. Apart from the screen, the safe area and the controller's settings, the results depend
 * only on the arguments.
 */
#include "screens/camera/CameraController.h"

#include "engine/camera/Camera.h"
#include "engine/ui/SafeArea.h"
#include "simulation/buildings/DetailCameraProfile.h"

#include <algorithm>

namespace {

constexpr float SmallestShare = 0.01f;

/// A profile's value counts only when it is positive.
float SetOr(float value, float fallback)
{
    return value > 0 ? value : fallback;
}

float CompactOr(float aspect, float compactValue, float fallback)
{
    return CameraController::IsDetailCameraCompactPortrait(aspect) ? SetOr(compactValue, fallback) : fallback;
}

/// The orthographic size that shows that width.
float SizeForWidth(float width, float aspect)
{
    // The orthographic size is half the visible height, so a width of 16 at an aspect of 0.8 needs
    // 16 / 1.6 = 10. The floor prevents a division by zero.
    return width / (2 * std::max(aspect, SmallestShare));
}

Vec3 Levelled(Vec3 direction)
{
    const Vec3 level{direction.x, 0, direction.z};
    // A direction straight up or down has no level part, and normalizing it would divide by zero.
    return glm::length(level) > 1e-5f ? glm::normalize(level) : Vec3(0);
}

float GetLift(float height, const DetailCameraAim& aim)
{
    if (aim.focusHeight > 0 || aim.useExplicitFocusHeight)
        return glm::clamp(aim.focusHeight, 0.0f, height);
    // A building 4 high gets its focus at 1.4; one 10 high is held at 2.5 instead of 3.5.
    return std::min(height * 0.35f, 2.5f);
}

} // namespace

DetailCameraFrame CameraController::FrameBuilding(
    const Bounds& bounds, float yaw, const DetailCameraProfile& profile, Rect viewport) const
{
    // Without a main camera, or with an aspect of zero, the screen counts as square.
    const float aspect = SetOr(Camera::Main() ? Camera::Main()->Aspect() : 0, 1);
    const Quat rotation = Euler({detailCameraPitch, yaw + profile.yawOffset, 0});
    const DetailCameraAim aim = GetAim(profile, aspect);
    const float compactWidth = CompactOr(aspect, profile.compactPortraitHorizontalWidth, 0);

    // A compact width takes precedence over the responsive sizing, which also needs both profile
    // widths and a viewport that has a width.
    if (compactWidth <= 0 && profile.maxHorizontalWidth > 0 && profile.horizontalWidth > 0 && viewport.width > 0) {
        return CalculateResponsiveDetailCameraFrame(
            bounds, rotation, aspect, viewport, aim, profile.horizontalWidth, profile.maxHorizontalWidth);
    }
    const float width = SetOr(compactWidth, profile.horizontalWidth);
    // A width from the profile becomes both limits, so the clamp yields exactly that width and the
    // fill has no effect. Only without one does the building's size decide, between the default
    // limits.
    return CalculateDetailCameraFrame(bounds, rotation, aspect, aim, SetOr(width, detailCameraMinWidth),
        SetOr(width, detailCameraMaxWidth), detailCameraTargetFill);
}

DetailCameraAim CameraController::GetAim(const DetailCameraProfile& profile, float aspect) const
{
    return {.viewportY = ResolveDetailCameraViewportY(aspect, SetOr(profile.viewportY, detailCameraViewportY),
                profile.compactPortraitViewportY, SafeArea::GetNormalizedTopInset()),
        .territoryOffset = detailCameraTerritoryOffset,
        .depth =
            ResolveDetailCameraDepth(aspect, SetOr(profile.depth, detailCameraDepth), profile.compactPortraitDepth),
        .horizontalFocusOffset = profile.horizontalFocusOffset,
        .focusHeight = CompactOr(aspect, profile.compactPortraitFocusHeight, profile.focusHeight),
        .useExplicitFocusHeight = profile.useExplicitFocusHeight};
}

DetailCameraFrame CameraController::FitBandInto(Rect viewport, DetailCameraFrame frame) const
{
    // A zero height, as in a viewport that was not given, means there is nothing to fit.
    if (viewport.height <= 0 || viewport.height >= detailCameraBand.height)
        return frame;
    const auto aboveCenter = [&frame](float screenY) { return (screenY - 0.5f) * 2 * frame.orthographicSize; };
    // Must be taken before the size changes, since the lambda reads the frame by reference.
    const float bandTop = aboveCenter(detailCameraBand.Max().y - SafeArea::GetNormalizedTopInset());
    frame.orthographicSize *= detailCameraBand.height / viewport.height;
    // What stood at the band's top, less the inset, lands at the viewport's top. At size 10 a top
    // of 0.9 lies 8 above the centre; drawn back to 15, a viewport top of 0.7 lies 6 above, so the
    // camera rises by 2.
    frame.position += frame.rotation * Vec3(0, bandTop - aboveCenter(viewport.Max().y), 0);
    return frame;
}

bool CameraController::IsDetailCameraCompactPortrait(float aspect)
{
    return aspect >= DetailCameraCompactPortraitMinAspect && aspect <= DetailCameraCompactPortraitMaxAspect;
}

float CameraController::ResolveDetailCameraViewportY(
    float aspect, float viewportY, float compactPortraitViewportY, float normalizedTopSafeAreaInset)
{
    // The inset lowers the focus by the share that the safe area takes at the top: 0.78 with an
    // inset of 0.05 gives 0.73.
    return Clamp01(CompactOr(aspect, compactPortraitViewportY, viewportY) - Clamp01(normalizedTopSafeAreaInset));
}

float CameraController::ResolveDetailCameraDepth(float aspect, float depth, float compactPortraitDepth)
{
    return CompactOr(aspect, compactPortraitDepth, depth);
}

DetailCameraFrame CameraController::CalculateDetailCameraFrame(
    const Bounds& bounds, Quat rotation, const DetailCameraAim& aim, float orthographicSize)
{
    const Vec3 lifted{bounds.center.x, bounds.Min().y + GetLift(bounds.Size().y, aim), bounds.center.z};
    // The pull towards the viewer uses the levelled direction, so the camera's pitch doesn't
    // change the focus height.
    const Vec3 focus = lifted - Levelled(rotation * Vec3(0, 0, 1)) * aim.territoryOffset +
        rotation * Vec3(aim.horizontalFocusOffset, 0, 0);
    // The camera goes below the focus to make it appear above the centre: at a viewportY of 0.78
    // and size 10, by 0.28 * 20 = 5.6.
    const float vertical = (aim.viewportY - 0.5f) * 2 * orthographicSize;
    return {focus - rotation * Vec3(0, vertical, aim.depth), rotation, orthographicSize, focus};
}

DetailCameraFrame CameraController::CalculateDetailCameraFrame(const Bounds& bounds, Quat rotation, float aspect,
    const DetailCameraAim& aim, float minWidth, float maxWidth, float targetFill)
{
    // The box's extent along the camera's right axis. A 10 by 10 footprint seen at 45 degrees is
    // about 14.1 wide; with a fill of 0.82 that asks for a width of about 17.2.
    const float projectedWidth = glm::dot(glm::abs(rotation * Vec3(1, 0, 0)), bounds.Size());
    const float width = glm::clamp(projectedWidth / std::clamp(targetFill, SmallestShare, 1.0f), minWidth, maxWidth);
    return CalculateDetailCameraFrame(bounds, rotation, aim, SizeForWidth(width, aspect));
}

DetailCameraFrame CameraController::CalculateResponsiveDetailCameraFrame(const Bounds& bounds, Quat rotation,
    float aspect, Rect viewport, const DetailCameraAim& aim, float referenceHorizontalWidth, float maxHorizontalWidth)
{
    const float reference = SizeForWidth(referenceHorizontalWidth, DetailCameraReferenceAspect);
    const float widest = SizeForWidth(std::max(referenceHorizontalWidth, maxHorizontalWidth), aspect);
    const float freeShare = std::clamp(viewport.width, SmallestShare, 1.0f);
    // With widths of 17 and 20 at an aspect of 0.6, the reference size is about 18.4 and the
    // widest 16.7, so 16.7 wins. A free share of 0.8 then enlarges it to about 20.8.
    return CalculateDetailCameraFrame(bounds, rotation, aim, std::min(reference, widest) / freeShare);
}
