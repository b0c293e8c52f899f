/*
 * Tests how the camera rig frames buildings, glides, pans and adapts to the screen, along with the
 * swipe detector and the lights. The fixture puts a main camera, a controller with its detail
 * camera and a panner into the scene, and the tests drive them by direct calls or simulated drags.
 * Framing is a calculation that returns a frame, while glides need time to pass before the
 * position is read.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "screens/camera/CameraController.h"
#include "screens/camera/CameraMatchScreenSize.h"
#include "screens/camera/CameraPanner.h"
#include "screens/camera/LightController.h"
#include "screens/camera/SwipeDetector.h"
#include "simulation/buildings/DetailCameraProfile.h"
#include "support/EngineTest.h"

#include <cmath>

namespace {

// Writes the coordinates into the failure message, as a vector would otherwise be hard to read
// there.
MATCHER_P(IsNear, point, "")
{
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, point) < 0.01f;
}

class CameraRigTest : public EngineTest {
protected:
    // The members below are initialised before this body runs, so the rig and the panner are
    // already in the scene when the camera is added and the wait begins.
    CameraRigTest()
    {
        Root().Add<Camera>();
        Wait(2.1);
    }

    // The Wiring object lives until the method returns, so the detail camera is assigned and
    // switched off before the wiring ends.
    static CameraController& BuildRig()
    {
        const Wiring wiring;
        auto& controller = Root().AddChild("Rig").Add<CameraController>();
        controller.detailCamera = controller.GetObject().AddChild("DetailCamera");
        controller.detailCamera->SetActive(false);
        return controller;
    }

    Vec3 RigPosition() const { return rig.GetTransform().GetPosition(); }

    CameraController& rig = BuildRig();
    CameraPanner& panner = Root().Add<CameraPanner>();
};

TEST_F(CameraRigTest, AProfileChoosesTheWidthInView)
{
    struct Case {
        int screenWidth;
        DetailCameraProfile profile;
        float boxWidth;
        float viewportWidth;
        float widthInView;
    };
    constexpr float Reference = CameraController::DetailCameraReferenceAspect;
    const DetailCameraProfile responsive{.horizontalWidth = 20, .maxHorizontalWidth = 30};
    const DetailCameraProfile compact{.horizontalWidth = 20, .compactPortraitHorizontalWidth = 25};
    // The height is 10,000, so a width of 4000 is an aspect of 0.4. Without a profile the width is
    // the box's divided by 0.82, held between 17 and 20: a box of 4 gives 17, one of 16 about 19.5
    // and one of 30 gives 20. The compact width applies from 0.5 to 0.65, both included. The
    // responsive width grows with the aspect up to 30 and is divided by the viewport's share of
    // the screen, so a half gives 60. A share of 0.005 counts as 0.01 and gives 3000, while 0
    // leaves 20.
    const Case cases[] = {{4000, {}, 4, 1, 17}, {4000, {}, 16, 1, 16 / 0.82f}, {4000, {}, 30, 1, 20},
        {4999, compact, 4, 1, 20}, {5000, compact, 4, 1, 25}, {6500, compact, 4, 1, 25}, {6501, compact, 4, 1, 20},
        {6000, responsive, 4, 1, 20 * 0.6f / Reference}, {7500, responsive, 4, 0.5f, 60}, {7500, responsive, 4, 0, 20},
        {7500, responsive, 4, 0.005f, 3000}};
    for (const auto& [screenWidth, profile, boxWidth, viewportWidth, widthInView] : cases) {
        platform.GetDisplay().size = {screenWidth, 10'000};
        const Bounds box{.extents = Vec3(boxWidth / 2, 1, 1)};
        const float size = rig.FrameBuilding(box, 0, profile, {0, 0, viewportWidth, 1}).orthographicSize;
        // The orthographic size is half the height in view, so the width is twice the size times
        // the aspect.
        EXPECT_NEAR(2 * size * Camera::Main()->Aspect(), widthInView, 0.01f) << screenWidth << ", " << widthInView;
    }
}

TEST_F(CameraRigTest, TheFocusIsLiftedPulledForwardAndPlacedBelowTheTopInset)
{
    // The tower is centred at (10, 5, 20) and reaches from the ground to a height of 10.
    const Bounds tower{{10, 5, 20}, {2, 5, 2}};
    platform.GetDisplay().insets.top = 117;
    const DetailCameraFrame frame = rig.FrameBuilding(tower, 60, {.yawOffset = 30}, {});
    // The yaw of 60 and the offset of 30 make 90, so the camera looks along x. Moving the focus
    // 1.5 towards the camera takes x from 10 to 8.5.
    EXPECT_THAT(frame.focus, IsNear(Vec3(8.5f, 2.5f, 20)));
    EXPECT_THAT(EulerAngles(frame.rotation), IsNear(Vec3(12, 90, 0)));
    // Seen from the camera, the focus is 40 ahead and at 0.68 of the screen height. That is 0.18
    // of the height above the middle, and the height in view is twice the orthographic size.
    const Vec3 seen = Inverse(frame.rotation) * (frame.focus - frame.position);
    EXPECT_THAT(seen, IsNear(Vec3(0, (0.68f - 0.5f) * 2 * frame.orthographicSize, 40)));

    // With a yaw of 0 the offset of 3 goes to x and the pull of 1.5 to z. The explicit height is
    // left at 0 and must be used as it is.
    EXPECT_THAT(rig.FrameBuilding(tower, 0, {.horizontalFocusOffset = 3, .useExplicitFocusHeight = true}, {}).focus,
        IsNear(Vec3(13, 0, 18.5f)));
    // A focus height above the roof is brought down to the roof at 10.
    EXPECT_FLOAT_EQ(rig.FrameBuilding(tower, 0, {.focusHeight = 99}, {}).focus.y, 10);
    EXPECT_EQ(CameraController::ResolveDetailCameraViewportY(0.6f, 0.78f, 0.3f, 0.4f), 0);
}

TEST_F(CameraRigTest, ACloseUpBegunDuringAGlideLandsWhereItWasAimed)
{
    GameObject& building = Root().AddChild("Building");
    building.GetTransform().SetPosition({30, 0, 10});
    rig.SetupView(0, {-50, 0, 0});
    Wait(1);
    rig.SetCameraFocus(building);
    // Stops waiting while the rig is still on its way, so the close-up begins with its parent in
    // motion.
    Wait(0.2);
    rig.StartDetailCamera(Vec3(23, -7, 3));
    EXPECT_TRUE(rig.detailCamera->IsActiveSelf());
    Wait(2);
    // Both have to arrive: the rig at the end of its glide, and the detail camera at its own world
    // position although it hangs below the rig.
    EXPECT_THAT(RigPosition(), IsNear(Vec3(30, 0, 5)));
    EXPECT_THAT(rig.detailCamera->GetTransform().GetPosition(), IsNear(Vec3(23, -7, 3)));

    // Without a target the detail camera returns to the rig.
    rig.StartDetailCamera(nullptr, {});
    Wait(1);
    EXPECT_THAT(rig.detailCamera->GetTransform().GetPosition(), IsNear(RigPosition()));
}

TEST_F(CameraRigTest, PanningStaysInBoundsAndGlidesOnByTheLastMove)
{
    panner.SetUnitsPerPixel(0.1f);
    panner.OnBeginDrag({});
    // At 0.1 units per pixel the rig should move by 80 and -10, against the drag. The bound holds
    // x at 70.
    panner.OnDrag({.delta = {-800, 100}});
    EXPECT_THAT(RigPosition(), IsNear(Vec3(70, 0, -10)));

    // The last move is 3 by 9 units and the glide carries it tenfold: x goes from 70 to 40, and z
    // would reach -100 but is held at -70. After the wait the rig is still between 0.5 and 1 away
    // from that point.
    panner.OnEndDrag({.delta = {30, 90}});
    Wait(4);
    EXPECT_THAT(glm::distance(RigPosition(), Vec3(40, 0, -70)), testing::AllOf(testing::Gt(0.5f), testing::Lt(1)));
}

TEST_F(CameraRigTest, AGlideDoesNotResumeAfterACloseUp)
{
    panner.OnEndDrag({.delta = {60, 0}});
    Step();
    // Disabling the panner in mid-glide must discard the remaining speed, or the rig would drift
    // on once it is enabled again.
    panner.SetEnabled(false);
    const Vec3 stopped = RigPosition();
    panner.SetEnabled(true);
    Wait(1);
    EXPECT_THAT(RigPosition(), IsNear(stopped));
}

TEST_F(CameraRigTest, SwipesNeedMoreThanTheMinimumAndFollowTheLongerAxis)
{
    auto& detector = Root().Add<SwipeDetector>();
    std::string raised;
    detector.left.Add(*this, [&] { raised += "left "; });
    detector.right.Add(*this, [&] { raised += "right "; });
    detector.down.Add(*this, [&] { raised += "down "; });
    // A move of exactly 100 raises nothing. The third move is longer upwards, and nobody listens
    // for up, so it leaves no trace; had the shorter axis counted, it would add a left.
    for (const Vec2 way : {Vec2(101, 50), Vec2(100, 0), Vec2(-110, 150), Vec2(-150, -110), Vec2(110, -150)})
        Drag(Vec2(270), Vec2(270) + way);
    EXPECT_EQ(raised, "right left down ");

    raised.clear();
    // Swipes are now raised during the drag. The 280 pixels hold two stretches of more than 100,
    // but not three.
    detector.detectSwipeOnlyAfterRelease = false;
    Drag({10, 10}, {290, 10});
    EXPECT_EQ(raised, "right right ");
}

TEST_F(CameraRigTest, PhonesKeepTheHorizontalFieldOfViewAndSquatterScreensAPhonesVerticalOne)
{
    struct Case {
        int width;
        int height;
        float vertical;
        float horizontal;
    };
    // The first two screens keep 35 degrees across, and from 9:16 on wider screens keep the
    // vertical 58.54 of that shape. For 540 x 1170, tan(17.5) * 1170 / 540 is about 0.683, the
    // tangent of half of 68.68.
    const Case cases[] = {{540, 1170, 68.68f, 35}, {540, 960, 58.54f, 35}, {768, 1024, 58.54f, 45.6f},
        {540, 540, 58.54f, 58.54f}, {1080, 600, 58.54f, 90.51f}};
    auto& keeper = Root().Add<CameraMatchScreenSize>();
    keeper.virtualCamera = Root().Add<VirtualCamera>();
    for (const auto& [width, height, vertical, horizontal] : cases) {
        platform.GetDisplay().size = {width, height};
        Step();
        const float field = keeper.virtualCamera->lens.fieldOfView;
        // The lens holds the vertical angle, so the horizontal one is worked out through the
        // tangent of the half angle and the aspect.
        const float across = Degrees(2 * std::atan(std::tan(Radians(field) / 2) * width / height));
        EXPECT_NEAR(field, vertical, 0.01f) << width << " x " << height;
        EXPECT_NEAR(across, horizontal, 0.01f) << width << " x " << height;
    }
}

TEST_F(CameraRigTest, OneLightIsOnAndAnIndexPastTheEndPicksTheLast)
{
    auto& controller = Root().Add<LightController>();
    controller.lights = {Root().AddChild("A"), Root().AddChild("B"), Root().AddChild("C")};
    Step();
    EXPECT_TRUE(controller.lights[0]->IsActiveSelf() && !controller.lights[2]->IsActiveSelf());
    // With three lights, index 5 must select index 2.
    controller.SetupLight(5);
    EXPECT_TRUE(!controller.lights[0]->IsActiveSelf() && controller.lights[2]->IsActiveSelf());
}

} // namespace
