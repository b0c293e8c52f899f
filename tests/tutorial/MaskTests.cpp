/*
 * Checks that the tutorial mask leaves a hole just over its target and that its arrow returns to
 * rest. The hole is judged both by the area missing from the mesh and by raycasts, so that the
 * picture and the taps agree. After the target moves or hides, a frame has to pass before the mask
 * is measured again.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/drawing/UiMesh.h"
#include "engine/ui/events/EventSystem.h"
#include "support/EngineTest.h"
#include "tutorial/mask/TutorialMask.h"

namespace {

class MaskTest : public EngineTest {
protected:
    MaskTest()
    {
        GameObject& canvas = Canvas::Create(Root(), "Canvas").GetObject();
        target = RectTransform::Of(canvas.AddChild("Target"));
        target->Pin({0, 0}, {100, 300}, {200, 100});
        mask = canvas.AddChild("Mask").Add<TutorialMask>();
        mask->GetRectTransform().Stretch();
        mask->_target = RectTransform::Of(mask->GetObject().AddChild("Hole"));
        mask->_arrowPointer = mask->_target->GetObject().AddChild("Arrow");
        mask->Init();
        Step();
    }

    /// How much of the screen the mesh leaves uncovered, in square units.
    double MeasureHole() const
    {
        UiMesh mesh;
        mask->OnPopulateMesh(mesh);
        double area = mask->GetRect().width * mask->GetRect().height;
        // Half the cross product is a triangle's area, whichever way it winds. The triangles must
        // not overlap, or the shared part would be taken off twice.
        for (const auto [a, b, c] : mesh.triangles) {
            const glm::dvec2 u = mesh.vertices[b].position - mesh.vertices[a].position;
            const glm::dvec2 v = mesh.vertices[c].position - mesh.vertices[a].position;
            area -= std::abs(u.x * v.y - u.y * v.x) / 2;
        }
        return area;
    }

    static bool Blocks(Vec2 point) { return !EventSystem::RaycastAll(point).empty(); }
    Vec2 TargetPoint() const { return target->GetScreenRect().Center(); }

    Ref<RectTransform> target;
    Ref<TutorialMask> mask;
};

TEST_F(MaskTest, CoversAllButItsTargetWhereverThatGoes)
{
    mask->Play(*target, true);
    const Vec2 before = TargetPoint();
    EXPECT_NEAR(MeasureHole(), 200 * 100, 1);
    EXPECT_FALSE(Blocks(before));

    target->Pin({1, 1}, {-50, -50}, {300, 100});
    Step();
    EXPECT_NEAR(MeasureHole(), 300 * 100, 1);
    EXPECT_TRUE(Blocks(before));
    EXPECT_FALSE(Blocks(TargetPoint()));

    // A hidden target leaves no hole, though its rectangle still gives a point to test.
    target->GetObject().SetActive(false);
    Step();
    EXPECT_NEAR(MeasureHole(), 0, 1);
    EXPECT_TRUE(Blocks(TargetPoint()));

    // Played with false, the mask lets a tap through even where it blocked one before.
    mask->Play(*target, false);
    EXPECT_FALSE(Blocks(before));
}

TEST_F(MaskTest, TheArrowBobsFromTheSameSpotHoweverOftenItIsCutShort)
{
    const auto height = [this] { return mask->_arrowPointer->GetTransform().GetLocalPosition().y; };
    for (int round = 0; round < 3; ++round) {
        mask->Play(*target, true);
        Wait(2.3);
        EXPECT_NEAR(height(), 100, 2);
        // This cuts the bob short while the arrow is up, and no frame runs before it is back at 0.
        // Three rounds would show an offset that adds up.
        mask->Close();
        EXPECT_NEAR(height(), 0, 0.01);
    }
}

} // namespace
