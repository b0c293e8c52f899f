/*
 * Builds a level's cameras and the surface that takes the player's drags, and works out how a
 * company's model is framed close up. The city view, the far view and the close-up hang under one
 * rig, and a CameraController on that rig is handed all three. FitCloseUp builds nothing; it
 * returns numbers for a profile. Both it and the close-up shot take their angles from CityViews,
 * so a change of those constants moves the two together.
 */
#include "scenes/city/CameraRig.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "scenes/city/CityPlan.h"
#include "scenes/city/CityViews.h"
#include "scenes/ui/Theme.h"
#include "screens/camera/CameraController.h"
#include "screens/camera/CameraMatchScreenSize.h"
#include "screens/camera/CameraPanner.h"
#include "screens/camera/PanSpeedFitter.h"
#include "screens/camera/VirtualCameraCullingMask.h"

#include <algorithm>
#include <cmath>

using namespace CityViews;

namespace {

/// Cards float above their buildings, so the city view looks a little beyond the rig.
constexpr Vec3 CityLookAhead{0, 0, 6};

VirtualCamera& AddShot(GameObject& rig, const char* name, int priority, Quat rotation, Vec3 position)
{
    VirtualCamera& shot = rig.AddChild(name).Add<VirtualCamera>();
    shot.priority = priority;
    shot.GetTransform().SetLocalRotation(rotation);
    shot.GetTransform().SetLocalPosition(position);
    return shot;
}

// Backs the camera off until `width` world units fill the horizontal field of view at the point it
// looks at. For the city view that is 54 / 2 / tan(10°), or about 153 units; for the far view
// about 425. Stepping back along the view direction keeps CityLookAhead in the middle of the
// picture whatever the pitch is.
VirtualCamera& AddOverview(GameObject& rig, const char* name, int priority, float pitch, float width)
{
    const Quat rotation = Euler({pitch, 0, 0});
    const float distance = width / 2 / std::tan(Radians(FieldOfView) / 2);
    VirtualCamera& shot = AddShot(rig, name, priority, rotation, CityLookAhead - rotation * Vec3(0, 0, distance));
    CameraMatchScreenSize& keeper = shot.GetObject().Add<CameraMatchScreenSize>();
    keeper.horizontalFoV = FieldOfView;
    keeper.virtualCamera = shot;
    return shot;
}

VirtualCamera& AddCloseUp(GameObject& rig)
{
    const Quat rotation = Euler({CloseUpPitch, CloseUpYaw, 0});
    VirtualCamera& shot = AddShot(rig, VirtualCameraCullingMask::DetailCameraName, 2, rotation, {-9, -7, -4});
    // With an orthographic lens the building's size on the screen depends on this size alone, not
    // on how far off the camera stands.
    shot.lens = {.orthographic = true, .orthographicSize = 33};
    return shot;
}

void BuildMainCamera(GameObject& object)
{
    CameraBrain& brain = object.Add<CameraBrain>();
    brain.camera = object.Add<Camera>();
    VirtualCameraCullingMask& mask = object.Add<VirtualCameraCullingMask>();
    mask.cam = brain.camera;
    mask.brain = brain;
}

class DragSurface : public Graphic {
public:
    // The mesh stays empty, so the surface covers the screen without drawing anything.
    void OnPopulateMesh(UiMesh&) override {}
};

/// It lies over the widgets, so that a drag may begin on one of them.
void BuildPanner(GameObject& root)
{
    GameObject& surface = Canvas::Create(root, "Panning", UiLayer::Widgets + 1).GetObject().AddChild("CameraPanner");
    RectTransform::Of(surface)->Stretch();
    surface.Add<DragSurface>();
    surface.Add<PanSpeedFitter>();
    surface.Add<CameraPanner>().maxDistance = PanRange;
}

} // namespace

CameraController& BuildCameraRig(GameObject& root)
{
    const Wiring wiring;
    BuildMainCamera(root.AddChild("MainCamera"));
    GameObject& rig = root.AddChild("CameraRig");
    VirtualCamera& far = AddOverview(rig, VirtualCameraCullingMask::CosmosCameraName, 1, FarPitch, FarWidth);
    far.blendSeconds = 1.1f;

    CameraController& controller = rig.Add<CameraController>();
    controller.worldCamera =
        AddOverview(rig, VirtualCameraCullingMask::WorldCameraName, 0, CityPitch, CityWidth).GetObject();
    controller.cosmosCamera = far.GetObject();
    controller.detailCamera = AddCloseUp(rig).GetObject();
    controller.detailCameraPitch = CloseUpPitch;
    controller.detailCameraTerritoryOffset = 0;
    // The band is a rectangle with a height, not a top edge: it starts at 0.62 and is 0.91 - 0.62
    // = 0.29 of the screen high.
    controller.detailCameraBand = {0, CloseUpBottom, 1, CloseUpTop - CloseUpBottom};
    // The game opens on the city view, so the other two are switched off, which can happen only
    // after the controller has its cameras.
    controller.SetCosmosCamera(false);
    controller.DisableDetailCamera();
    BuildPanner(root);
    return controller;
}

// Turns every vertex first by the angle of the streets and then into the close-up camera's own
// axes. There x and y are directions on the screen, so the bounds give the size of the model as it
// is seen, not as it was built.
DetailCameraProfile FitCloseUp(const Mesh& model)
{
    const Quat facing = Euler({0, CityPlan::Yaw, 0});
    const Quat toPicture = Inverse(Euler({CloseUpPitch, CloseUpYaw, 0}));
    Bounds picture;
    for (const MeshVertex& vertex : model.vertices)
        picture.Encapsulate({toPicture * (facing * vertex.position)});

    // The holding window keeps the lens but takes its own position, so the lens is chosen to centre that view too.
    const Vec3 size = model.bounds.Transformed(Compose(Vec3(0), facing, Vec3(1))).Size();
    const float aboveHoldingCamera = (toPicture * Vec3(size.z / 2, 7, size.x / 2)).y + picture.center.y;
    const float middle = (CloseUpBottom + CloseUpTop) / 2;
    // Two demands set the height of the view in world units, and the larger wins. The middle of
    // the band, 0.765, lies 0.265 of the screen above its centre, so a model whose middle is 10.6
    // units above the holding camera's axis needs 10.6 / 0.265 = 40. The model must also fit into
    // 94 percent of the band: one 10 units tall in the picture needs 10 / (0.94 * 0.29), about
    // 36.7. Here 40 is used.
    const float screenHeight =
        std::max(aboveHoldingCamera / (middle - 0.5f), picture.Size().y / (0.94f * (CloseUpTop - CloseUpBottom)));

    // The yaw is relative to the building, which is itself turned by the streets' 30 degrees, so
    // 45 becomes 15. `viewportY` is where the model's origin goes, so that its visible middle
    // lands in the middle of the band: with that middle 6 units up and a view 40 high, 0.765 -
    // 0.15 = 0.615.
    return {.enabled = true,
        .yawOffset = CloseUpYaw - CityPlan::Yaw,
        .horizontalWidth = screenHeight * CameraController::DetailCameraReferenceAspect,
        .maxHorizontalWidth = screenHeight,
        .viewportY = middle - picture.center.y / screenHeight,
        .useExplicitFocusHeight = true};
}
