/*
 * Builds the blocks on or beside water, with heights taken from the water level for what floats
 * and from y = 0 for what stands on land. GetOffshore is positive over water and negative inland,
 * and its value decides what a spot may hold. Sea, Jetty and Ship first run OpenWater for ripples,
 * reeds and shore trees, then add their own pieces on top. It draws in plain block coordinates, so
 * it has to run before any frame is set on the lot's meshes.
 */
#include "scenes/city/blocks/Blocks.h"

#include "scenes/city/blocks/Lot.h"
#include "scenes/city/ground/Terrain.h"
#include "scenes/models/kit/Props.h"
#include "scenes/models/kit/Shapes.h"
#include "scenes/models/kit/Vehicles.h"

namespace {

constexpr float Water = Terrain::WaterLevel;

float GetOffshore(const Lot& lot, Vec2 point)
{
    return Terrain::GetOffshore(lot.design.map, CityMap::CenterOf(lot.block) + point);
}

void Dinghy(MeshBuilder& mesh, Vec3 base, float yaw, Color color)
{
    const std::vector<Vec2> outline{{-0.5f, -1.1f}, {0.5f, -1.1f}, {0.6f, 0.3f}, {0, 1.4f}, {-0.6f, 0.3f}};
    const auto boat = mesh.At(base, yaw);
    mesh.Extrude({}, outline, 0.4f, color);
    // Inside this frame heights shrink too: 0.6 becomes 0.43, just above the hull's 0.4, so the
    // lining shows within a coloured edge.
    const auto inside = mesh.At({}, 0, 0.72f);
    mesh.Extrude({}, outline, 0.6f, Paints::Cream);
    mesh.Floor({0, 0.66f, -0.2f}, {1.1f, 0.4f}, Paints::Wood);
}

void Reeds(Lot& lot, Vec2 point)
{
    // Leaves rise by 0.02 each, so overlapping ones don't share a plane.
    for (int leaf = 0; leaf < 3; ++leaf)
        lot.fine.Disc(OnGround(point + lot.Jitter(0.7f), Water + 0.04f + 0.02f * static_cast<float>(leaf)), 0.38f,
            Paints::Leaf.Lighter(0.15f), 6);
    lot.fine.Cone(OnGround(point, Water + 0.1f), 0.2f, 0.25f, Paints::Pink, 5);
}

void Yacht(MeshBuilder& mesh, Vec2 point, Color sail)
{
    const auto yacht = mesh.At(OnGround(point, Water), 70 + point.x * 6, 1.7f);
    Dinghy(mesh, {}, 0, White);
    // Cutouts stand in the x-y plane, so a quarter turn sets the sails along the hull, which runs
    // along z.
    const auto rigging = mesh.At({0, 0.6f, 0.2f}, -90);
    Cutout(mesh, {}, {{-1.2f, 0}, {-0.05f, 0}, {-0.05f, 2.5f}}, 0.05f, White);
    Cutout(mesh, {}, {{0.05f, 0}, {1, 0}, {0.05f, 2.1f}}, 0.05f, sail);
}

void Islet(Lot& lot)
{
    const GroundColors& colors = lot.design.ground;
    // Water is below zero, so -Water is the height that brings the top to y = 0, where PlantTree
    // puts its trees.
    lot.mesh.Frustum({0, Water, 0}, 5.4f, 4.2f, -Water, colors.shore, 9);
    // The smaller, paler disc lies 0.04 above the larger one and stays visible.
    lot.mesh.Disc({0, Water + 0.12f, 0}, 7, colors.shallows, 11);
    lot.mesh.Disc({0, Water + 0.08f, 0}, 9, colors.shallows.Mix(colors.deep, 0.6f), 11);
    for (int tree = 0; tree < 3; ++tree)
        lot.PlantTree(Polar(2, 120.0f * static_cast<float>(tree)), 4.5f);
}

void Sunbed(Lot& lot, Vec2 point)
{
    const Color color = Paints::Toy(lot.random.Range(0, 6));
    Parasol(lot.mesh, OnGround(point), color);
    lot.fine.Floor(OnGround(point + Vec2(1.5f, -0.8f), 0.05f), {0.8f, 1.7f}, color.Lighter(0.3f));
    // Height 0, because the beach has no cover to stand on.
    if (lot.Chance(0.5f))
        lot.AddPeople(point + Vec2(-1.2f, -1), 1, 0);
}

} // namespace

void Blocks::OpenWater(Lot& lot)
{
    const Paint ripple(lot.design.ground.shallows.Lighter(0.45f), 0.5f);
    for (int spot = 0; spot < 16; ++spot) {
        const Vec2 point = Vec2(Spread(spot % 4, 4, 5.5f), Spread(spot / 4, 4, 5.5f)) + lot.Jitter(2);
        const float offshore = GetOffshore(lot, point);
        // Where the chance fails this far out, both later tests fail as well and the spot stays
        // empty.
        if (offshore > 3 && lot.Chance(0.5f)) {
            lot.fine.Floor(OnGround(point, Water + 0.04f), {lot.random.Range(1.0f, 2.0f), 0.16f}, ripple);
            lot.fine.Floor(OnGround(point + Vec2(0.7f, -0.5f), Water + 0.04f), {0.8f, 0.16f}, ripple);
        } else if (offshore > 1.8f && offshore < 3 && lot.design.climate == Climate::Temperate) {
            Reeds(lot, point);
        } else if (lot.IsOpen(point, 1)) {
            lot.PlantTree(point, 3.4f);
        }
    }
}

void Blocks::Sea(Lot& lot)
{
    OpenWater(lot);
    // Leaves room for the islet, whose shallows reach 9 from the centre.
    if (GetOffshore(lot, {0, 0}) < 11)
        return;
    if (lot.Chance(0.1f))
        Islet(lot);
    else if (lot.Chance(0.25f))
        Yacht(lot.mesh, lot.Jitter(6), Paints::Toy(lot.random.Range(0, 2)));
}

void Blocks::Jetty(Lot& lot)
{
    OpenWater(lot);
    // Planks are 0.72 deep at steps of 0.8, so gaps of 0.08 show. Their tops are at -0.15 + 0.2 =
    // 0.05, the height the person below stands at.
    for (int plank = 0; plank < 6; ++plank)
        lot.mesh.Box({-2, -0.15f, 7.2f - 0.8f * static_cast<float>(plank)}, {1.8f, 0.2f, 0.72f},
            Paints::Wood.Lighter(plank % 2 == 0 ? 0.1f : 0.2f));
    for (const float side : BothSides) {
        lot.fine.Cylinder({-2 + side * 0.95f, Water, 3.1f}, 0.16f, 1.4f, Paints::Bark, 5);
        Dinghy(lot.mesh, {-2 + side * 2.1f, Water, 3.4f}, side * 12, side < 0 ? Paints::Red : Paints::Yellow);
    }
    lot.AddPeople({-2, 3.6f}, 1, 0.05f);
}

void Blocks::Ship(Lot& lot)
{
    OpenWater(lot);
    const auto ship = lot.mesh.At({0, Water - 0.5f, 0}, 80);
    {
        // Stretches the hull alone; the inner scope ends the scaling before the cabin, funnel and
        // containers are drawn at their own size.
        const auto large = lot.mesh.At({}, Vec3(0), {2.3f, 2, 3.2f});
        Vehicles::Hull(lot.mesh, lot.Chance(0.5f) ? Paints::Navy : Paints::Red);
    }
    lot.mesh.Box({0, 1.6f, -4.4f}, {2.8f, 1.9f, 1.8f}, White);
    lot.mesh.Box({0, 2.7f, -4.4f}, {2.9f, 0.45f, 1.9f}, Paints::Glass);
    lot.mesh.Cylinder({0, 3.5f, -4.6f}, 0.45f, 0.9f, Paints::Orange);
    for (int row = 0; row < 4; ++row)
        Container(lot.mesh, {0, 1.6f, -2.5f + 1.4f * static_cast<float>(row)}, Paints::Toy(lot.random.Range(0, 5)));
}

void Blocks::Beach(Lot& lot)
{
    for (int spot = 0; spot < 16; ++spot) {
        const Vec2 point = Vec2(Spread(spot % 4, 4, 5.2f), Spread(spot / 4, 4, 5.2f)) + lot.Jitter(1);
        // An unusable spot skips the draw; a quarter of the usable ones are left empty.
        if (!lot.IsOpen(point, 1.8f) || lot.Chance(0.25f))
            continue;
        // Sunbeds go within 7 of the waterline and trees further inland.
        if (GetOffshore(lot, point) > -7)
            Sunbed(lot, point);
        else
            lot.PlantTree(point, 4.4f);
    }
}

void Blocks::Docks(Lot& lot)
{
    for (int place = 0; place < 12; ++place) {
        const Vec2 point(Spread(place % 3, 3, 3.6f), Spread(place / 3, 4, 1.9f) + 2.2f);
        // Two containers reach 0.08 + 2 * 1.2 = 2.48, which is why a second level needs more than
        // 2.5 of headroom.
        const int stack = lot.GetHeadroom(point, 1) > 2.5f ? lot.random.Range(0, 3) : lot.random.Range(0, 2);
        for (int level = 0; level < stack; ++level)
            Container(lot.mesh, OnGround(point, Lot::CoverHeight + 1.2f * static_cast<float>(level)),
                Paints::Toy(lot.random.Range(0, 5)));
    }
    ::Park(lot.mesh, Vehicles::Lorry, {1, Lot::CoverHeight, -4.2f}, 90, Paints::Blue);
    Crates(lot.fine, {-4.5f, Lot::CoverHeight, -4.5f});
    lot.AddPeople({-3, -3}, 2);
    lot.Cover(Paints::Concrete);
}
