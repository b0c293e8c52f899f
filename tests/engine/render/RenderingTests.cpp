/*
 * Draws small scenes to a picture and checks the colours and the draw counts, covering shadows,
 * batching, culling, outlines and particles, with one test of animation clips besides. A test
 * places things, calls Draw and then reads single pixels with GreenAt or the statistics that Draw
 * returns. Pixels come from the latest picture, so every change to the scene needs another Draw
 * before it can be seen.
 */
#include "engine/animation/Animation.h"
#include "engine/camera/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShadowCasters.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/DrawStatistics.h"
#include "platform/Bitmap.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace {

SharedMesh Cube(Color color)
{
    MeshBuilder mesh;
    mesh.Box({}, Vec3(2), color);
    return mesh.Build();
}

/// A white floor seen from straight above, under a sun that throws shadows as far along x as things are tall.
/// White is 255 in the sun and 102 in the shade.
class RenderingTest : public EngineTest {
protected:
    RenderingTest()
    {
        platform.GetDisplay().size = {200, 200};
        // Half a height of 10 on a square display shows 20 by 20 units at 10 pixels a unit, which
        // the floor fills exactly.
        camera.view = {.rotation = Euler({90, 0, 0}), .halfHeight = 10};
        Root().Add<Light>().lighting = {.direction = {1, -1, 0}, .sun = White, .sky = {0.4f, 0.4f, 0.4f}};
        MeshBuilder floor;
        floor.Floor({}, Vec2(20), White);
        Root().Add<MeshRenderer>(floor.Build()).isStatic = true;
    }

    static MeshRenderer& Place(SharedMesh mesh, Vec3 position)
    {
        MeshRenderer& renderer = Root().AddChild("Thing").Add<MeshRenderer>(std::move(mesh));
        renderer.GetTransform().SetPosition(position);
        return renderer;
    }

    DrawStatistics Draw()
    {
        const TemporaryFolder folder;
        // Throws away what was counted before, so that the value returned covers this picture
        // alone.
        DrawStatistics::Take();
        Shot(folder.Path() / "shot.png");
        picture = Bitmap::Load(folder.Path() / "shot.png").value();
        return DrawStatistics::Take();
    }

    int GreenAt(Vec3 point) const
    {
        const glm::ivec2 pixel(camera.WorldToScreenPoint(point));
        // Screen y counts from the bottom but the picture's rows from the top, with four bytes a
        // pixel and green second. The origin falls on pixel (100, 100), hence row 99 and byte (99
        // * 200 + 100) * 4 + 1 = 79601.
        return picture.bytes.at(((picture.height - 1 - pixel.y) * picture.width + pixel.x) * 4 + 1);
    }

    Camera& camera = Root().Add<Camera>();
    Bitmap picture;
};

TEST_F(RenderingTest, ShadowsComeAndGoWithTheirCastersAndLeaveOthersAlone)
{
    MeshRenderer& first = Place(Cube(White), {-5, 0, 0});
    // A static neighbour spanning z from 1.1 to 3.1. Its shadow covers z = 1.3, which the first
    // cube's does not reach, so that point tells later whether it outlived the first cube's move.
    Place(Cube(White), {-5, 0, 2.1f}).isStatic = true;
    Draw();
    EXPECT_EQ(GreenAt({-5, 2, 0}), 255);
    // The cube ends at x = -4 and is 2 tall, so its shadow reaches to -2 and covers -3.
    EXPECT_EQ(GreenAt({-3, 0, 0}), 102);

    first.GetTransform().SetPosition({2, 0, 0});
    Draw();
    EXPECT_EQ(GreenAt({-3, 0, 0}), 255);
    EXPECT_EQ(GreenAt({4, 0, 0}), 102);
    EXPECT_EQ(GreenAt({-3, 0, 1.3f}), 102);

    first.GetObject().SetActive(false);
    Draw();
    EXPECT_EQ(GreenAt({4, 0, 0}), 255);
}

TEST_F(RenderingTest, ABounceLeavesTheShadowMapAloneButANewRestingPoseDoesNot)
{
    Transform& cube = Place(Cube(White), {}).GetTransform();
    ShadowCasters casters;
    int frame = 0;
    // Sets the cube's height and tells whether the casters ask for a new shadow map in the next
    // frame.
    const auto isStaleAt = [&](float height) {
        cube.SetLocalScale({1, height, 1});
        return casters.Refresh(Drawable::Collect(), ++frame).has_value();
    };
    EXPECT_TRUE(isStaleAt(1));
    // Small swings around the resting height are put up with, and so is the first frame at 1.1,
    // since it could be just another swing.
    for (const float height : {0.93f, 1.05f, 1.0f, 1.0f, 1.1f})
        EXPECT_FALSE(isStaleAt(height)) << height;
    // The same height for a second frame counts as a new rest.
    EXPECT_TRUE(isStaleAt(1.1f));
    // A change this large is not put up with for even one frame.
    EXPECT_TRUE(isStaleAt(0.1f));
}

TEST_F(RenderingTest, ManyDifferentThingsShareCallsAndUnseenOnesAreNotDrawn)
{
    for (int i = 0; i < 40; ++i)
        Place(Cube(White), {i % 8 - 4, 0, i / 8}).isStatic = i % 2 == 0;
    // The first picture after the cubes are added is not counted; the figures come from the one
    // after it.
    Draw();
    const DrawStatistics before = Draw();
    // One batch for the static cubes and the floor, one for the others, and on a software rasteriser the edge filter.
    EXPECT_EQ(before.drawCalls, IsSoftwareRasteriser() ? 3 : 2);

    // Three ways to go unseen: beyond the right edge, beyond the lower edge as a static thing, and
    // inside the view but with a limit of 19 on a view 20 wide.
    Place(Cube(White), {40, 0, 0});
    Place(Cube(White), {0, 0, -40}).isStatic = true;
    Place(Cube(White), {}).maxViewWidth = 19;
    Draw();
    EXPECT_EQ(Draw().triangles, before.triangles);
}

TEST_F(RenderingTest, AnOutlineSurroundsItsMeshWithoutCoveringIt)
{
    Outline& outline = Place(Cube(White), {}).GetObject().Add<Outline>();
    outline.color = {1, 0, 0};
    outline.width = 25;
    Draw();
    EXPECT_EQ(GreenAt({0, 2, 0}), 255);
    // The cube ends at 1 on each side, so 1.25 lies in the outline and 1.75 past it. Red has no
    // green, which tells it from the white floor. The far probe is on the sunny side, where no
    // shadow can darken it.
    EXPECT_EQ(GreenAt({-1.25f, 0, 0}), 0);
    EXPECT_EQ(GreenAt({0, 0, 1.25f}), 0);
    EXPECT_EQ(GreenAt({-1.75f, 0, 0}), 255);
}

TEST_F(RenderingTest, ParticlesAreDrawnUntilTheirTimeIsUpAndCanBeThrownAgain)
{
    auto& fountain = Root().Add<ParticleSystem>();
    fountain.mesh = Cube(White);
    Draw();
    // The fountain has not been played yet, so this counts the floor only.
    const std::size_t floorAlone = Draw().triangles;
    for (int round = 0; round < 2; ++round) {
        fountain.Play();
        Wait(0.5);
        // Halfway through, every particle is in the air and drawn with the whole mesh; a second
        // later none is left.
        EXPECT_EQ(Draw().triangles, floorAlone + fountain.count * fountain.mesh->TriangleCount());
        Wait(1);
        EXPECT_EQ(Draw().triangles, floorAlone);
    }
}

TEST_F(RenderingTest, AClipPassesThroughItsKeysAndStaysAtTheLast)
{
    auto& animation = Root().AddChild("Thing").Add<Animation>();
    animation.clips = {{"Grow", {{0, Vec3(0)}, {1, Vec3(2)}, {2, Vec3(3)}}}};
    const auto scale = [&] { return animation.GetTransform().GetLocalScale().y; };
    animation.Play("Grow");
    // Play puts the first key in place at once, without waiting for a frame.
    EXPECT_EQ(scale(), 0);
    Wait(1.5, 0.25);
    // Half a second past the key of 2 and half a second before the key of 3.
    EXPECT_FLOAT_EQ(scale(), 2.5f);
    EXPECT_TRUE(animation.IsPlaying());
    Wait(1);
    EXPECT_EQ(scale(), 3);

    // No clip has this name, so nothing starts to play and the error names the clip.
    animation.Play("Shrink");
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("Shrink")));
}

} // namespace
