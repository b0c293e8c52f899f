/*
 * Holds the generated models to the space and triangle budget they are given. ExpectFits does the
 * measuring for buildings, cars and startup items alike, while the tests add what differs: growth
 * from stage to stage, a visible company colour and the refusal of unknown names.
 */
#include "scenes/models/Models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr Color Accent = Color::Hex(0x123456);

// Takes the farther side from the origin on each axis, so a model that is narrow enough but off
// centre fails too. A car with a side of 2.7 may reach 1.36 from the origin, slack included. The
// lowest point must lie on the ground, neither above nor below it.
void ExpectFits(const Mesh& mesh, float side, std::size_t triangles)
{
    constexpr float Slack = 0.01f;
    const Vec3 reach = glm::max(-mesh.bounds.Min(), mesh.bounds.Max());
    EXPECT_LE(std::max(reach.x, reach.z), side / 2 + Slack);
    EXPECT_NEAR(mesh.bounds.Min().y, 0, Slack);
    EXPECT_LE(mesh.TriangleCount(), triangles);
}

} // namespace

TEST(Models, EveryTradeGrowsWithinItsPlotAndBudget)
{
    for (std::string_view trade : Models::TradeNames()) {
        // The first stage must rise above 4, and each later one more than 1 above the stage
        // before, up to 15.
        float height = 3;
        for (int stage = 0; stage < Models::StageCount; ++stage) {
            SCOPED_TRACE(testing::Message() << trade << " at stage " << stage);
            const SharedMesh model = Models::Company(trade, stage, Accent);
            ExpectFits(*model, Models::PlotSize, 2500);
            EXPECT_GT(model->bounds.Max().y, height + 1);
            height = model->bounds.Max().y;
            EXPECT_LE(height, 15);
            // Builds the same model in white and compares vertex colours alone, so at least one
            // vertex has to take its colour from the accent.
            EXPECT_FALSE(std::ranges::equal(model->vertices, Models::Company(trade, stage, White)->vertices, {},
                &MeshVertex::color, &MeshVertex::color))
                << "the company's colour does not show";
        }
    }
}

TEST(Models, SmallModelsKeepTheirRoomAndBudget)
{
    ExpectFits(*Models::IngotsFactory(), Models::PlotSize, 2500);
    ExpectFits(*Models::Car(Accent), 2.7f, 100);
    for (std::string_view kind : Models::StartupKinds()) {
        SCOPED_TRACE(kind);
        ExpectFits(*Models::StartupItem(kind), Models::ItemSize, 200);
    }
}

TEST(Models, UnknownNamesAndStagesAreRefused)
{
    EXPECT_THROW(Models::Company("casino", 0, Accent), std::invalid_argument);
    // StageCount is one past the last valid stage.
    EXPECT_THROW(Models::Company("bakery", Models::StageCount, Accent), std::invalid_argument);
    EXPECT_THROW(Models::StartupItem("casino"), std::invalid_argument);
}
