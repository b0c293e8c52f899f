#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class BuildingView;
class VirtualCamera;
struct DetailCameraProfile;

/// One computed close-up, in world space.
struct DetailCameraFrame {
    Vec3 position{0};
    Quat rotation = NoRotation;
    float orthographicSize = 0;
    /// The point that the shot is built around.
    Vec3 focus{0};
};

/// Where a close-up's focus lies on a building, and where on the screen it lands.
struct DetailCameraAim {
    /// From 0 at the bottom of the screen to 1 at the top.
    float viewportY = 0.5f;
    /// How far the focus is pulled towards the viewer.
    float territoryOffset = 0;
    /// From the focus back to the camera.
    float depth = 0;
    float horizontalFocusOffset = 0;
    /// Above the building's foot. Unless positive or explicit, it follows from the building's height.
    float focusHeight = 0;
    bool useExplicitFocusHeight = false;
};

/// The rig that carries a level's virtual cameras. Each move replaces the one that is running.
class CameraController : public Component {
public:
    static constexpr float DetailCameraTransitionDuration = 0.5f;
    static constexpr float DetailCameraReferenceAspect = 0.46205357f;
    static constexpr float DetailCameraCompactPortraitMinAspect = 0.5f;
    static constexpr float DetailCameraCompactPortraitMaxAspect = 0.65f;

    /// Children of the rig. The close-up and the far view are shown by switching their objects on.
    Ref<GameObject> detailCamera;
    Ref<GameObject> worldCamera;
    Ref<GameObject> cosmosCamera;

    float detailCameraPitch = 12;
    float detailCameraViewportY = 0.78f;
    float detailCameraMinWidth = 17;
    float detailCameraMaxWidth = 20;
    float detailCameraTargetFill = 0.82f;
    float detailCameraTerritoryOffset = 1.5f;
    float detailCameraDepth = 40;
    /// The part of the screen that the profiles fill. For a lower viewport the close-up draws back until it fits.
    Rect detailCameraBand;

    /// Glides to an area.
    void SetupView(int areaSize, Vec3 position);
    void SetCameraFocus(const GameObject& center);
    void SetCameraFocus(Vec3 center);
    void SetInstantCameraFocus(const GameObject& center);

    /// A close-up from a fixed point, with the last framed one's angle and its profile's lens.
    void StartDetailCamera(Vec3 position);
    /// A close-up that frames the building. `viewport` is the share of the screen that is left free for it. Without a
    /// building, or one with no bounds, it falls back to a fixed point.
    void StartDetailCamera(BuildingView* building, const DetailCameraProfile& profile, Rect viewport = {});
    void DisableDetailCamera();

    /// Toggles the far view, and says whether it is now on.
    bool SwitchToCosmos();
    void SetCosmosCamera(bool toCosmos);
    bool IsCosmos() const;

    /// The close-up of a box that faces `yaw`, on the screen as it is now.
    DetailCameraFrame FrameBuilding(
        const Bounds& bounds, float yaw, const DetailCameraProfile& profile, Rect viewport) const;

    static bool IsDetailCameraCompactPortrait(float aspect);
    static float ResolveDetailCameraViewportY(
        float aspect, float viewportY, float compactPortraitViewportY, float normalizedTopSafeAreaInset);
    static float ResolveDetailCameraDepth(float aspect, float depth, float compactPortraitDepth);

    static DetailCameraFrame CalculateDetailCameraFrame(
        const Bounds& bounds, Quat rotation, const DetailCameraAim& aim, float orthographicSize);
    /// The box fills `targetFill` of the screen's width, as far as the two limits on the width in view allow.
    static DetailCameraFrame CalculateDetailCameraFrame(const Bounds& bounds, Quat rotation, float aspect,
        const DetailCameraAim& aim, float minWidth, float maxWidth, float targetFill);
    /// Keeps the height in view that the reference screen has, until the viewport would show more than the maximum.
    static DetailCameraFrame CalculateResponsiveDetailCameraFrame(const Bounds& bounds, Quat rotation, float aspect,
        Rect viewport, const DetailCameraAim& aim, float referenceHorizontalWidth, float maxHorizontalWidth);

protected:
    void Awake() override;
    void Start() override;

private:
    void GlideTo(Vec3 position, float duration);
    /// Where the point will lie in the rig's space once the rig has arrived.
    Vec3 GetFutureLocalPosition(Vec3 worldPosition) const;
    void AnimateDetailCameraSize(float targetSize);
    DetailCameraAim GetAim(const DetailCameraProfile& profile, float aspect) const;
    DetailCameraFrame FitBandInto(Rect viewport, DetailCameraFrame frame) const;

    Ref<VirtualCamera> detailVirtualCamera;
    Vec3 cameraTargetPosition{0};
    /// The last close-up's lens before it drew back; 0 before the first.
    float profileSize = 0;
};
