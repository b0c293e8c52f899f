/*
 * Lays out cells of a fixed size in grids of several sizes and compares where the last one lands.
 * The last cell is the telling one, because its place depends on the number of rows, the centring
 * of its row and the scale together.
 */
#include "screens/parameters/CompanyParametersLayoutGroup.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace {

class ParametersLayoutTest : public EngineTest {
protected:
    /// Where `count` cells of 100 x 50 end up in a grid of that size, measured from its centre.
    static std::vector<Rect> Arrange(int count, Vec2 size)
    {
        GameObject& grid = Canvas::Create(World::Current().GetSceneRoot(), "Canvas").GetObject().AddChild("Grid");
        grid.Add<CompanyParametersLayoutGroup>();
        RectTransform::Of(grid)->SetSizeDelta(size);
        for (int i = 0; i < count; ++i)
            RectTransform::Of(grid.AddChild("Cell"))->SetSizeDelta({100, 50});
        // Applies the layout at once, so the rectangles can be read without waiting for a frame.
        Canvas::ForceUpdate();

        std::vector<Rect> cells;
        for (const auto& cell : grid.GetChildren())
            cells.push_back(RectTransform::Of(*cell)->GetRectIn(*RectTransform::Of(grid)));
        return cells;
    }
};

TEST_F(ParametersLayoutTest, CentresEveryRowAndShrinksButNeverGrows)
{
    // Rows hold up to three cells with gaps of 30, and the gaps do not shrink. Five cells leave
    // two in the last row: 100 + 30 + 100 spans -115 to 115, so the last starts at 15. Three cells
    // in a width of 210 must shrink to half: 3 * 50 + 2 * 30 = 210, and the last starts at 55.
    // Four cells need two rows, and a height of 80 leaves 25 for each beside the gap, with the
    // single last cell centred at -25.
    const struct {
        const char* what;
        int count;
        Vec2 size;
        Rect last;
    } cases[] = {
        {"a short last row", 5, {1000, 400}, {15, -65, 100, 50}},
        {"too narrow", 3, {210, 400}, {55, -12.5f, 50, 25}},
        {"too low", 4, {1000, 80}, {-25, -40, 50, 25}},
    };
    for (const auto& [what, count, size, last] : cases) {
        const Rect found = Arrange(count, size).back();
        EXPECT_LT(glm::distance(found.Min(), last.Min()), 0.01f) << what;
        EXPECT_LT(glm::distance(found.Size(), last.Size()), 0.01f) << what;
    }
}

} // namespace
