/*
 * Puts together a level's scenery from its CityDesign and lays the ground of its areas. BuildCity
 * hangs light, blocks, boats, traffic and a plane under one object that is turned by the angle of
 * the streets, so its parts can be laid out along the axes of the map. BuildDistrictGround is
 * called for one area at a time and places its pieces in world space, on the plots that CityPlan
 * finds in the same map.
 */
#include "scenes/city/City.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "scenes/city/CityPlan.h"
#include "scenes/city/CityViews.h"
#include "scenes/city/DetailLevels.h"
#include "scenes/city/blocks/Blocks.h"
#include "scenes/city/blocks/Lot.h"
#include "scenes/city/blocks/Plots.h"
#include "scenes/city/ground/Streets.h"
#include "scenes/city/ground/Terrain.h"
#include "scenes/city/map/SightLines.h"
#include "scenes/city/motion/Orbit.h"
#include "scenes/city/motion/Traffic.h"
#include "scenes/models/Models.h"
#include "scenes/models/kit/Paints.h"
#include "screens/camera/LightController.h"

#include <map>

namespace {

/// Hides another object for as long as its own is shown.
class Replacement : public Component {
public:
    explicit Replacement(GameObject& replaced) : replaced(replaced) {}

protected:
    void OnEnable() override { replaced->SetActive(false); }
    void OnDisable() override { replaced->SetActive(true); }

private:
    Ref<GameObject> replaced;
};

// The two letters of a block on the map choose its builder. Letters that are missing from the
// table make `at` throw, so a new kind needs an entry here. Plots are left without scenery, as
// companies and startups stand there.
void FillBlock(Lot& lot)
{
    using namespace Blocks;
    static const std::map<std::string_view, void (*)(Lot&)> Kinds{{"hh", Houses}, {"tt", Terraces}, {"TT", Towers},
        {"cc", CarPark}, {"pp", Park}, {"ss", Sports}, {"ww", Woods}, {"ff", Farmland}, {"mm", Hills}, {"bb", Beach},
        {"dd", Docks}, {"~~", OpenWater}, {"~.", Sea}, {"~j", Jetty}, {"~s", Ship}, {"~L", Lighthouse}, {"KK", Church},
        {"MM", Windmill}, {"OO", BigWheel}};
    const std::string_view kind = lot.design.map.GetBlock(lot.block);
    // Two dots leave the choice to chance: one letter of the design's outskirts is picked and
    // doubled, so an 'h' becomes "hh" and gives houses. Every letter of the outskirts therefore
    // needs a doubled entry in the table.
    if (kind == "..")
        Kinds.at(std::string(2, lot.Pick(lot.design.outskirts)))(lot);
    else if (!lot.design.map.IsPlot(lot.block))
        Kinds.at(kind)(lot);
}

/// From the front to the back, which is the cheapest order to draw them in.
void BuildBlocks(GameObject& blocks, const CityDesign& design)
{
    const SightLines sightLines(design.map);
    // The map is turned against the world, so no plain range of rows and columns matches
    // FarGround. The loops cover a square that reaches as far as its most distant corner, (200,
    // 388), about 437 units away, and the test on the centre skips the blocks that lie outside.
    const int reach = ToInt(glm::length(CityViews::FarGround.Max()) / CityMap::Pitch) + 1;
    for (int row = -reach; row <= reach; ++row) {
        // The turn of the streets brings higher columns nearer to the camera, so columns count
        // down while rows count up.
        for (int column = reach; column >= -reach; --column) {
            const Vec3 center = CityPlan::ToWorld(CityMap::CenterOf({column, row}));
            if (!CityViews::FarGround.Contains({center.x, center.z}))
                continue;
            Lot lot(blocks, design, sightLines, {column, row});
            FillBlock(lot);
            BuildStreets(lot);
            Terrain::Build(lot.mesh, design.map, design.ground, lot.block);
            // Scenery, streets and terrain all add to the same lot, so it is finished after the
            // last of them.
            lot.Finish();
        }
    }
}

GameObject& AddVehicle(GameObject& parent, std::string name, const SharedMesh& mesh, Shadow shadow = Shadow::Patch)
{
    GameObject& vehicle = parent.AddChild(std::move(name));
    // A vehicle turns as it moves and may show any side, so it needs the detail levels that keep
    // every face.
    DetailLevels::Of(*mesh).ShowOn(vehicle, shadow);
    return vehicle;
}

GameObject& BuildTraffic(GameObject& streets, const CityDesign& design)
{
    // Cars take these models in turn: car 7 is a red car again and car 9 an orange van.
    const std::array fleet{Models::Car(Paints::Red), Models::Car(Paints::Blue), Models::Van(Paints::Orange),
        Models::Car(White), Models::Bus(Paints::Green), Models::Car(Paints::Pink), Models::Lorry(Paints::Blue)};
    Traffic& traffic = streets.Add<Traffic>(design.map);
    for (int car = 0; car < design.cars; ++car)
        traffic.AddCar(AddVehicle(streets, "Car", fleet.at(car % fleet.size())));
    // The offer car comes on top of the design's number of cars. Its yellow is not used in the
    // fleet, which sets it apart.
    GameObject& offerCar = AddVehicle(streets, "OfferCar", Models::Van(Paints::Yellow));
    traffic.AddCar(offerCar, Traffic::Route::NearCamera);
    return offerCar;
}

void BuildBoats(GameObject& water, const CityDesign& design)
{
    int count = 0;
    for (const BoatRoute& route : design.boats) {
        Orbit& orbit = AddVehicle(water, "Boat", Models::Boat(Paints::Toy(2 * count++)), Shadow::None).Add<Orbit>();
        // Routes are given in blocks, and the pitch turns them into world units. The boat sits
        // 0.15 below the water level, so that its hull is in the water and not on it.
        orbit.center = OnGround(route.center * CityMap::Pitch, Terrain::WaterLevel - 0.15f);
        orbit.radii = route.radii * CityMap::Pitch;
        orbit.speed = 2;
    }
}

GameObject& BuildPlane(GameObject& sky)
{
    // From this high its patch would be a dark square sliding over the town, far from the plane.
    Orbit& orbit = AddVehicle(sky, "Plane", Models::Plane(Paints::Red), Shadow::None).Add<Orbit>();
    orbit.center = {0, 21, 0};
    orbit.radii = {38, 34};
    orbit.speed = 7;
    orbit.bank = 14;
    orbit.followsCamera = true;
    return orbit.GetObject();
}

void BuildLight(GameObject& lights, const Lighting& lighting)
{
    GameObject& sun = lights.AddChild("Sun");
    sun.Add<Light>().lighting = lighting;
    lights.Add<LightController>().lights = {sun};
}

// Plots are in world space, so position and rotation are set in world space too. The rotation must
// stay CityPlan::Yaw, because OfBuilding drops the faces that are hidden at just that angle.
void PlaceOnPlot(GameObject& parent, std::string name, const SharedMesh& mesh, Vec3 plot)
{
    GameObject& object = parent.AddChild(std::move(name));
    object.GetTransform().SetPosition(plot);
    object.GetTransform().SetRotation(Euler({0, CityPlan::Yaw, 0}));
    DetailLevels::OfBuilding(*mesh).ShowOn(object);
}

} // namespace

City BuildCity(GameObject& root, int level)
{
    const CityDesign design = CityDesign::ForLevel(level);
    GameObject& city = root.AddChild("City");
    city.GetTransform().SetLocalRotation(Euler({0, CityPlan::Yaw, 0}));
    BuildLight(city.AddChild("Lights"), design.lighting);
    BuildBlocks(city.AddChild("Blocks"), design);
    BuildBoats(city.AddChild("Boats"), design);
    return {BuildTraffic(city.AddChild("Traffic"), design), BuildPlane(city)};
}

void BuildDistrictGround(GameObject& area, GameObject& areaComplex, int level, int areaIndex, int startupItems)
{
    // Throws for an area that the level's plan does not have.
    const DistrictPlan district = CityPlan::ForLevel(level).districts.at(areaIndex);
    GameObject& lots = area.AddChild("VacantLots");
    // Starting from the area's index varies the lots between areas: area 0 begins with variants 0,
    // 1, 2 and area 1 with 1, 2, 3.
    int variant = areaIndex;
    for (const Vec3 plot : district.AllPlots())
        PlaceOnPlot(lots, "Lot", Plots::Vacant(variant++), plot);
    // It sits on the complex, so showing or hiding that is enough to swap the two. The startup's
    // plot has a vacant lot as well, which gives way to the yard in the same moment.
    areaComplex.Add<Replacement>(lots);

    if (district.startup) {
        const GroundColors colors = CityDesign::ForLevel(level).ground;
        PlaceOnPlot(
            areaComplex, "Yard", Plots::StartupYard(colors, CityPlan::ItemSpots(startupItems)), *district.startup);
    }
}
