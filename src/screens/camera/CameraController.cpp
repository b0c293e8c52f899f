/*
 * Moves the camera rig between areas and objects, and runs a close-up camera that is its child.
 * Every rig move records its destination, because a close-up may start while the rig is still
 * gliding and has to aim from where the rig will stop. A framed close-up builds on the fixed-point
 * one, then adds its own rotation and lens size. Tweens are killed per target before new ones
 * start, so moves don't compete.
 */
#include "screens/camera/CameraController.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "simulation/buildings/BuildingView.h"

namespace {

constexpr float AreaGlideDuration = 2;
constexpr float FocusDuration = 0.5f;
constexpr Vec3 ObjectFocusOffset{0, 0, -5};
constexpr Vec3 PointFocusOffset{-5, 0, 0};

} // namespace

void CameraController::Awake()
{
    detailVirtualCamera = detailCamera->Get<VirtualCamera>();
    // Until the first move the destination is the current place, which makes the remaining travel
    // zero.
    cameraTargetPosition = GetTransform().GetPosition();
}

void CameraController::Start()
{
    SetupView(0, Vec3(0));
}

void CameraController::SetupView(int /*areaSize*/, Vec3 position)
{
    GlideTo(position, AreaGlideDuration);
}

void CameraController::SetCameraFocus(const GameObject& center)
{
    GlideTo(center.GetTransform().GetPosition() + ObjectFocusOffset, FocusDuration);
}

void CameraController::SetCameraFocus(Vec3 center)
{
    GlideTo(center + PointFocusOffset, FocusDuration);
}

void CameraController::SetInstantCameraFocus(const GameObject& center)
{
    cameraTargetPosition = center.GetTransform().GetPosition() + ObjectFocusOffset;
    // A glide still running would pull the rig away again on its next step.
    Tweens::Kill(GetTransform());
    GetTransform().SetPosition(cameraTargetPosition);
}

void CameraController::StartDetailCamera(Vec3 position)
{
    Transform& camera = detailCamera->GetTransform();
    Tweens::Kill(camera);
    Tweens::LocalMove(camera, GetFutureLocalPosition(position), DetailCameraTransitionDuration)
        .SetEase(Ease::InOutSine);
    detailCamera->SetActive(true);
    // Zero means that no building has been framed yet, and the lens stays as it is.
    if (profileSize > 0)
        AnimateDetailCameraSize(profileSize);
}

void CameraController::StartDetailCamera(BuildingView* building, const DetailCameraProfile& profile, Rect viewport)
{
    Bounds bounds;
    if (!building || !building->TryGetDetailBounds(bounds))
        return StartDetailCamera(building ? building->GetDetailCameraPos() : GetTransform().GetPosition());

    const float yaw = EulerAngles(building->GetTransform().GetRotation()).y;
    const DetailCameraFrame profileFrame = FrameBuilding(bounds, yaw, profile, viewport);
    const DetailCameraFrame frame = FitBandInto(viewport, profileFrame);
    // Kept without the draw-back for the viewport, so that a later fixed-point close-up returns to
    // the profile's own size.
    profileSize = profileFrame.orthographicSize;
    StartDetailCamera(frame.position);
    // The rotation has to start after the call above, which kills the tweens on this transform.
    // The frame is in world space, hence the conversion into the rig's space.
    const Quat localRotation = Inverse(GetTransform().GetRotation()) * frame.rotation;
    Tweens::LocalRotate(detailCamera->GetTransform(), localRotation, DetailCameraTransitionDuration)
        .SetEase(Ease::InOutSine);
    // Replaces the size tween that the fixed-point call has just started towards the undrawn size.
    AnimateDetailCameraSize(frame.orthographicSize);
}

void CameraController::DisableDetailCamera()
{
    detailCamera->SetActive(false);
}

bool CameraController::SwitchToCosmos()
{
    SetCosmosCamera(!IsCosmos());
    return IsCosmos();
}

void CameraController::SetCosmosCamera(bool toCosmos)
{
    cosmosCamera->SetActive(toCosmos);
}

bool CameraController::IsCosmos() const
{
    return cosmosCamera->IsActiveSelf();
}

void CameraController::GlideTo(Vec3 position, float duration)
{
    cameraTargetPosition = position;
    Tweens::Kill(GetTransform());
    Tweens::Move(GetTransform(), position, duration).SetEase(Ease::InOutSine);
}

Vec3 CameraController::GetFutureLocalPosition(Vec3 worldPosition) const
{
    // Shifting the point back by the travel still to come gives its local place on arrival. With
    // an unrotated, unscaled rig at x = 0 gliding to 10, a point at 12 becomes local 2, which is
    // 12 again once the rig has arrived.
    const Vec3 remainingTravel = cameraTargetPosition - GetTransform().GetPosition();
    return GetTransform().InverseTransformPoint(worldPosition - remainingTravel);
}

void CameraController::AnimateDetailCameraSize(float targetSize)
{
    if (!detailVirtualCamera)
        return;
    Lens& lens = detailVirtualCamera->lens;
    lens.orthographic = true;
    // The lens tween hangs on the virtual camera, not on its transform, so this leaves the running
    // move and rotation alone.
    Tweens::Kill(*detailVirtualCamera);
    const auto get = [&lens] { return lens.orthographicSize; };
    const auto set = [&lens](float size) { lens.orthographicSize = size; };
    Tweens::Value(*detailVirtualCamera, get, set, targetSize, DetailCameraTransitionDuration).SetEase(Ease::InOutSine);
}
