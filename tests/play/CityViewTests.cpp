/*
 * Measures what the city cameras show by carrying mesh vertices through the main camera's matrix
 * and comparing the results with the part of the screen left free. Project does the conversion;
 * Enclose boxes its points for the framing checks, and Hides tests them against triangles for the
 * occlusion check. Both camera tests run per level, while the panning test sends raw touches. The
 * display size is set before the view is requested, and measuring waits until time has passed
 * after that.
 */
#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "scenes/city/CityViews.h"
#include "scenes/city/map/CityMap.h"
#include "screens/company/CompanyWindow.h"
#include "simulation/buildings/BuildingView.h"
#include "simulation/companies/Company.h"
#include "support/PlayTest.h"

namespace {

constexpr PixelSize Screens[] = {{540, 1170}, {540, 960}, {768, 1024}};

/// x and y as shares of the screen, z as depth.
std::vector<Vec3> Project(const MeshRenderer& renderer)
{
    const Camera& camera = *Camera::Main();
    const Mat4 toClip = camera.view.ViewProjection(camera.Aspect()) * renderer.GetTransform().GetWorldMatrix();
    std::vector<Vec3> points;
    for (const MeshVertex& vertex : renderer.mesh->vertices) {
        const Vec4 clip = toClip * Vec4(vertex.position, 1);
        // Dividing by w gives -1 to 1 on both screen axes, and halving plus 0.5 turns that into
        // shares: -1 becomes 0, 0.2 becomes 0.6. Depth gets the same mapping, so a smaller z is
        // nearer.
        points.push_back(Vec3(clip) / clip.w / 2.0f + 0.5f);
    }
    return points;
}

Bounds Enclose(const std::vector<Vec3>& points)
{
    // Starts from the first point, not from an empty box at the origin, which would stretch the
    // result. The list must therefore not be empty.
    Bounds all{points.front()};
    for (const Vec3 point : points)
        all.Encapsulate({point});
    return all;
}

// The weights are the cross products of the point with the triangle's edges. All are positive only
// if the point lies strictly inside a triangle that runs clockwise on screen; other windings and
// points on an edge hide nothing. The weighted depth difference is negative where the triangle is
// nearer. With a (0, 0), b (0, 1), c (1, 0) and point (0.25, 0.25) the weights are 0.5, 0.25 and
// 0.25; triangle depth 0.4 against point depth 0.5 gives -0.1, so the point is hidden.
bool Hides(Vec3 a, Vec3 b, Vec3 c, Vec3 point)
{
    const auto weight = [&](Vec3 from, Vec3 to) { return glm::cross(to - point, from - point).z; };
    const Vec3 weights{weight(b, c), weight(c, a), weight(a, b)};
    return weights.x > 0 && weights.y > 0 && weights.z > 0 && glm::dot(weights, Vec3(a.z, b.z, c.z) - point.z) < 0;
}

/// Of the corners of a building's walls and roofs, the share that its neighbours' bulk hides.
float HiddenShare(const MeshRenderer& building)
{
    std::vector<Vec3> corners;
    const std::vector<Vec3> projected = Project(building);
    // Samples every fifth vertex and keeps those above height 1 in the mesh's own space. If none
    // qualifies, the share becomes NaN and the caller's upper limit fails.
    for (std::size_t i = 0; i < projected.size(); i += 5) {
        if (building.mesh->vertices[i].position.y > 1)
            corners.push_back(projected[i]);
    }
    const auto total = static_cast<float>(corners.size());
    for (const MeshRenderer* other : MeshRenderer::Running()) {
        const bool isNear = glm::distance(other->GetBounds().center, building.GetBounds().center) < 3 * CityMap::Pitch;
        // Leaves out the building itself, meshes that cast no shadow, those with a view width
        // limit and those three pitches away or more.
        if (other == &building || other->shadow != Shadow::Cast || other->maxViewWidth > 0 || !isNear)
            continue;
        const std::vector<Vec3> points = Project(*other);
        const std::vector<std::uint32_t>& indices = other->mesh->indices;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 a = points[indices[i]];
            // The triangle's first corner alone decides whether it is tested, which spares most of
            // the per-corner work.
            if (glm::distance(Vec2(a), Vec2(0.5f, 0.75f)) < 0.5f)
                std::erase_if(
                    corners, [&](Vec3 each) { return Hides(a, points[indices[i + 1]], points[indices[i + 2]], each); });
        }
    }
    // Hidden corners were erased when first found, so overlapping triangles count once. With 200
    // corners and 3 erased, the share is 0.015.
    return 1 - static_cast<float>(corners.size()) / total;
}

class CityViewTest : public PlayTest, public testing::WithParamInterface<int> {
protected:
    void StartAtStage(int stage)
    {
        MadeUpSave save = MadeUpSave::FullyBuilt(GetParam());
        save.stage = stage;
        save.dividendShares = 0;
        StartFrom(*this, save);
    }

    // The free area is in shares of the screen, like the projected points. A centre at most 0.03
    // off the middle and a half width below 0.45 leave at least 0.02 clear at both sides. The
    // height check rejects a building that fits merely because it is tiny.
    static void ExpectFramed(const Company& company, Rect free)
    {
        const Bounds picture = Enclose(Project(*company.building->GetRenderer()));
        EXPECT_GE(picture.Min().y, free.y);
        EXPECT_LE(picture.Max().y, free.Max().y);
        EXPECT_NEAR(picture.center.x, 0.5f, 0.03f);
        EXPECT_LT(picture.extents.x, 0.45f);
        EXPECT_GT(picture.Size().y, free.height / 2);
    }
};

TEST_P(CityViewTest, BothCloseUpsFrameEveryBuildingAtEveryStageOnScreensInTurn)
{
    for (int stage = 0; stage < 4; ++stage) {
        StartAtStage(stage);
        for (const Ref<Company>& company : Level().companies) {
            SCOPED_TRACE(company->companyName + " at stage " + std::to_string(stage));
            // Four successive stages take a company through all three screens: id 4 at stage 1
            // gives 5 % 3 = 2, the 768 x 1024 one.
            platform.GetDisplay().size = Screens[(stage + company->id) % std::size(Screens)];
            Gui().ShowCompanyWindow(*company);
            Wait(1, 0.25);
            Rect header;
            ASSERT_TRUE(Gui().companyWindow->TryGetDetailCameraViewport(header));
            ExpectFramed(*company, header);
            if (stage == 3) {
                EXPECT_LT(HiddenShare(*company->building->GetRenderer()), 0.02f);
            }
            Gui().companyWindow->ShowHolding();
            Wait(1, 0.25);
            // The holding view has no viewport to ask for, so its free area is the fixed band
            // between the two constants, at full width.
            ExpectFramed(*company, Rect::FromCorners({0, CityViews::CloseUpBottom}, {1, CityViews::CloseUpTop}));
            Gui().ForceHideAll();
        }
    }
}

TEST_P(CityViewTest, TheFarViewSeesOnlyGroundFromEveryCornerOnTheTallestScreen)
{
    StartFrom(*this, {.level = GetParam()});
    platform.GetDisplay().size = {540, 1260};
    Gui().SwitchToCosmosCamera();
    // The same pair picks the pan limit and the screen corner to look through, so each pass
    // examines the outermost point in view.
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        Gui().SetupView(0, OnGround(corner * CityViews::PanRange));
        Wait(2.5, 0.25);
        const Mat4 toWorld = glm::inverse(Camera::Main()->view.ViewProjection(Camera::Main()->Aspect()));
        const auto unproject = [&](float depth) {
            const Vec4 point = toWorld * Vec4(corner, depth, 1);
            return Vec3(point) / point.w;
        };
        const Vec3 near = unproject(-1);
        const Vec3 far = unproject(1);
        ASSERT_TRUE(near.y > 20 && far.y < 0);
        // The assertion above guarantees that the ray crosses height 0. From height 30 to -10 the
        // fraction is 30 / 40 = 0.75, which lands on 0.
        const Vec3 ground = glm::mix(near, far, near.y / (near.y - far.y));
        // Moves outward by 0.71 of a pitch on both axes, so the ground has to reach past the point
        // that is seen.
        const Vec2 furthestBlockCenter = Vec2(ground.x, ground.z) + corner * (CityMap::Pitch * 0.71f);
        EXPECT_TRUE(CityViews::FarGround.Contains(furthestBlockCenter)) << ground.x << ", " << ground.z;
    }
}

// The upper end is excluded, so the levels are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Levels, CityViewTest, testing::Range(0, 3));

using PanningTest = PlayTest;

TEST_F(PanningTest, TheGroundFollowsTheFinger)
{
    StartFrom(*this);
    const auto touch = [this](DeviceEvent::Type type, Vec2 point) {
        platform.GetDisplay().Send({type, point.x, point.y});
        Wait(0.3);
    };
    // The panner has one speed for both axes, so a slanting move is followed less exactly.
    for (const auto& [way, slack] : {std::pair(Vec2(160, 0), 2), {Vec2(0, -160), 2}, {Vec2(120, -120), 40}}) {
        for (const PixelSize screen : Screens) {
            for (const float height : {0.4f, 0.7f}) {
                platform.GetDisplay().size = screen;
                // Brings the view back to the first area, so that earlier drags don't add up.
                Level().ShowArea(0);
                Wait(2.5, 0.25);
                const Vec2 start = Screen::GetSize() * Vec2(0.5f, height);
                // Taken before the touch: this same spot must later project to where the finger
                // has gone.
                const Vec3 ground = Camera::Main()->ScreenToGroundPoint(start);
                touch(DeviceEvent::Type::TouchDown, start);
                touch(DeviceEvent::Type::TouchMove, start + way);
                EXPECT_LT(glm::distance(Vec2(Camera::Main()->WorldToScreenPoint(ground)), start + way), slack);
                // Lifts the finger so that the next round starts with a fresh touch.
                touch(DeviceEvent::Type::TouchUp, start + way);
            }
        }
    }
}

} // namespace
