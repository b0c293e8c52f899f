/*
 * Checks where world points land on the screen for perspective and orthographic shots, and how the
 * brain picks a shot and blends between shots. The tests add virtual cameras, step a frame so that
 * the brain passes the live one on to the real camera, and then project points through that
 * camera. The expected pixels belong to a screen of 540 by 1170 whose centre is (270, 585), with y
 * counted upwards.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "support/EngineTest.h"

namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest() { brain.camera = camera; }

    /// Looking down at 45 degrees.
    static VirtualCamera& AddShot(Vec3 position, Lens lens, int priority = 0)
    {
        VirtualCamera& shot = Root().AddChild("Shot").Add<VirtualCamera>();
        shot.GetTransform().SetPosition(position);
        shot.GetTransform().SetRotation(Euler({45, 0, 0}));
        shot.lens = lens;
        shot.priority = priority;
        return shot;
    }

    void ExpectOnScreen(Vec3 point, Vec2 pixel) const
    {
        EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint(point)), pixel), 0.1f);
    }

    Camera& camera = Root().Add<Camera>();
    CameraBrain& brain = Root().Add<CameraBrain>();
};

TEST_F(CameraTest, APerspectiveLensSpansItsFieldOfView)
{
    AddShot({0, 10, -10}, {.fieldOfView = 90});
    Step();
    // From (0, 10, -10), looking down at 45 degrees, the axis meets the origin. The point straight
    // below and the one level ahead each lie 45 degrees off it, half of the 90 degree field, and
    // so on the bottom and top edges.
    ExpectOnScreen({0, 0, 0}, {270, 585});
    ExpectOnScreen({0, 0, -10}, {270, 0});
    ExpectOnScreen({0, 10, 50}, {270, 1170});
    EXPECT_GT(camera.WorldToScreenPoint({1, 0, 0}).x, 270);
    // This point lies behind the camera, which shows as a negative depth.
    EXPECT_LT(camera.WorldToScreenPoint({0, 30, -30}).z, 0);
}

TEST_F(CameraTest, AnOrthographicLensBelowTheGroundStillSeesWhatStandsOnIt)
{
    AddShot({0, -7, 0}, {.orthographic = true, .orthographicSize = 10});
    Step();
    // A size of 10 is half the height: 20 units over 1170 pixels make 58.5 pixels a unit, so x = 2
    // lies 117 pixels from the centre.
    ExpectOnScreen({2, 0, -7}, {270 + 117, 585});
    const Vec4 clip = camera.view.ViewProjection(camera.Aspect()) * Vec4(0, 12, -7, 1);
    // The point is some 18 units behind the camera, yet its depth must stay inside the clip range
    // or it would be cut away.
    EXPECT_LT(std::abs(clip.z), clip.w);
}

TEST_F(CameraTest, TheBrainCutsToItsFirstCameraAndGlidesToLaterOnesAndBack)
{
    VirtualCamera& wide = AddShot({0, 40, -40}, {.fieldOfView = 40}, 1);
    AddShot({99, 1, 0}, {}, 0);
    Step();
    EXPECT_EQ(brain.GetLiveCamera(), &wide);
    EXPECT_FALSE(brain.IsBlending());

    VirtualCamera& close = AddShot({0, 5, -5}, {.orthographic = true, .orthographicSize = 4}, 2);
    // Read before the next step, so it still holds the wide shot's value and the first blended
    // frame is compared with it.
    float lastX = camera.WorldToScreenPoint({1, 0, 0}).x;
    do {
        Step();
        ExpectOnScreen({0, 0, 0}, {270, 585});
        const float x = camera.WorldToScreenPoint({1, 0, 0}).x;
        // The point may only move outwards, and by less than 30 pixels a frame; a cut would jump
        // further. The exchange keeps this frame's x for the next round.
        EXPECT_THAT(x - std::exchange(lastX, x), testing::AllOf(testing::Ge(0), testing::Lt(30)));
    } while (brain.IsBlending());
    // A size of 4 shows 8 units over the 1170 pixels.
    ExpectOnScreen({1, 0, 0}, {270 + 1170 / 8.0f, 585});

    close.GetObject().SetActive(false);
    Step();
    EXPECT_EQ(brain.GetLiveCamera(), &wide);
    EXPECT_TRUE(brain.IsBlending());
}

} // namespace
