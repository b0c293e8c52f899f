/*
 * Builds the city of each level and checks it as a player would meet it: plots within reach of the
 * camera, traffic that flows, boats on water and vacant lots that give way to buildings. The level
 * number is the test parameter, and positions are compared on the flat map, with height left out.
 */
#include "scenes/city/City.h"
#include "scenes/city/CityPlan.h"
#include "scenes/city/CityViews.h"
#include "scenes/city/ground/Terrain.h"
#include "scenes/city/map/CityDesign.h"
#include "scenes/city/motion/Orbit.h"
#include "scenes/city/motion/Traffic.h"
#include "support/EngineTest.h"

namespace {

class CityTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    // The z axis of the scene becomes the y of the map.
    static Vec2 OnMap(const GameObject& object)
    {
        const Vec3 position = object.GetTransform().GetLocalPosition();
        return {position.x, position.z};
    }

    const CityDesign design = CityDesign::ForLevel(GetParam());
};

TEST_P(CityTest, ThePannerReachesEveryPlot)
{
    // A plot may lie up to two units beyond the panning range.
    for (const DistrictPlan& district : CityPlan::ForLevel(GetParam()).districts) {
        for (const Vec3 plot : district.AllPlots())
            EXPECT_LE(std::max(std::abs(plot.x), std::abs(plot.z)), CityViews::PanRange + 2);
    }
}

TEST_P(CityTest, CarsKeepMovingAndApartAndBoatsStayAfloat)
{
    BuildCity(Root(), GetParam());
    const auto& cars = World::Current().Find<Traffic>()->GetObject().GetChildren();
    const auto boats = Root().FindChild("City")->FindChild("Boats")->GetAllInChildren<Orbit>();
    std::vector<Vec2> last(cars.size());
    std::vector<int> standing(cars.size());
    // The run covers 3000 steps of 0.2, or 600 seconds, and ends at the first failure so that the
    // log is not flooded.
    for (int frame = 0; frame < 3000 && !HasFailure(); ++frame) {
        Step(0.2);
        for (std::size_t car = 0; car < cars.size(); ++car) {
            const Vec2 now = OnMap(*cars[car]);
            // The exchange stores the new position and returns the old one. An unchanged position
            // adds one to the count and a move resets it, so a car fails after standing for 100
            // steps, or 20 seconds.
            standing[car] = std::exchange(last[car], now) == now ? standing[car] + 1 : 0;
            EXPECT_LT(standing[car], 100);
            // Lower indices were already updated in this step, so both positions belong to the
            // same moment and each pair is compared once.
            for (std::size_t other = 0; other < car; ++other)
                EXPECT_GT(glm::distance(now, last[other]), 1.6f);
        }
        for (const Orbit* boat : boats)
            EXPECT_GT(Terrain::GetOffshore(design.map, OnMap(boat->GetObject())), 2);
    }
}

TEST_P(CityTest, VacantLotsStandUntilTheirDistrictOpens)
{
    GameObject& complex = Root().AddChild("Complex");
    complex.SetActive(false);
    BuildDistrictGround(Root(), complex, GetParam(), 1, 6);
    const GameObject& lots = *Root().FindChild("VacantLots");
    // There is one child for each plot of district 1 and one more.
    EXPECT_EQ(lots.GetChildren().size(), CityPlan::ForLevel(GetParam()).districts[1].plots.size() + 1);
    EXPECT_TRUE(lots.IsActiveSelf());
    // No step follows, so the lots must vanish within the call itself.
    complex.SetActive(true);
    EXPECT_FALSE(lots.IsActiveSelf());
}

// The end of the range is excluded, so the levels are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Levels, CityTest, testing::Range(0, 3));

} // namespace
