/*
 * Fills blocks with parks, sports grounds, woods, fields and hills. Each builder adds large shapes
 * to the lot's main mesh and small ones to its fine mesh, with sizes and choices drawn from the
 * lot's own chance. Farmland and Hills need dry ground and turn into Woods without it, since Woods
 * tests each spot by itself.
 */
#include "scenes/city/blocks/Blocks.h"

#include "scenes/city/blocks/Lot.h"
#include "scenes/models/kit/Props.h"
#include "scenes/models/kit/Shapes.h"

#include <algorithm>

namespace {

constexpr float Ground = Lot::CoverHeight;

/// Calls `place` for open spots of a loose grid over the whole block.
template <class Place>
void Scatter(Lot& lot, int across, float density, Place place)
{
    // With `across` at 3 there are nine spots, and spot 5 is column 2 of row 1. The jitter of a
    // third of the pitch hides the grid.
    const float pitch = CityMap::Pitch / static_cast<float>(across);
    for (int spot = 0; spot < across * across; ++spot) {
        const Vec2 point =
            Vec2(Spread(spot % across, across, pitch), Spread(spot / across, across, pitch)) + lot.Jitter(pitch / 3);
        if (lot.Chance(density) && lot.IsOpen(point, 1.2f))
            place(point);
    }
}

bool IsAllDry(const Lot& lot, Rect area)
{
    const std::array corners{area.Min(), area.Max(), Vec2(area.x, area.Max().y), Vec2(area.Max().x, area.y)};
    return std::ranges::all_of(corners, [&](Vec2 corner) { return lot.IsOpen(corner, 0.3f); });
}

void Crop(Lot& lot, Rect field, Color color)
{
    // Rows are counted at 1.7 units but set 1.65 apart, so they stay inside the field: 12 units of
    // width give 7 rows that take up 11.55.
    const int rows = ToInt(field.width / 1.7f);
    for (int row = 0; row < rows; ++row) {
        const Vec2 center = field.Center() + Vec2(Spread(row, rows, 1.65f), 0);
        const auto ridge = lot.mesh.At(OnGround(center, 0.05f), 90);
        // From afar a flat strip stands in for the ridge and saves its sloping faces.
        if (lot.IsDistant())
            lot.mesh.Floor({0, 0.1f, 0}, {field.height - 1, 0.9f}, color);
        else
            lot.mesh.HipRoof({}, {field.height - 1, 0.4f, 1.2f}, color);
    }
    lot.mesh.Floor(OnGround(field.Center(), 0.05f), field.Size(), color.Mix(Paints::Wood, 0.55f));
}

void Sheep(MeshBuilder& mesh, Vec2 point, float yaw)
{
    const auto sheep = mesh.At(OnGround(point), yaw);
    mesh.Sphere({0, 0.55f, 0}, {0.5f, 0.45f, 0.7f}, White, 6);
    mesh.Box({0, 0.5f, 0.72f}, Vec3(0.36f), Paints::Ink);
}

void Pasture(Lot& lot, Rect field)
{
    const std::array corners{field.Min(), Vec2(field.x, field.Max().y), field.Max(), Vec2(field.Max().x, field.y)};
    for (std::size_t side = 0; side < corners.size(); ++side) {
        const Vec2 from = corners[side];
        const Vec2 to = corners[(side + 1) % corners.size()];
        // Two of the four sides run backwards, hence the absolute value. Along a side the added
        // 0.7 carries the hedge 0.35 past each corner, so that neighbours meet; across it, where
        // the difference is 0, it is the hedge's thickness.
        lot.mesh.Box(
            OnGround((from + to) / 2.0f), OnGround(glm::abs(to - from) + 0.7f, 0.7f), lot.design.crowns.front());
    }
    // Distances repeat as 2, 3.5 and 5, but each sheep is 137 degrees further round. Sheep 0 and 3
    // are both 2 units out, yet 51 degrees apart, so the flock looks scattered without
    // overlapping.
    for (int sheep = 0; sheep < 6; ++sheep)
        Sheep(lot.fine,
            field.Center() + Polar(2.0f + static_cast<float>(sheep % 3) * 1.5f, 137.0f * static_cast<float>(sheep)),
            lot.random.Range(0.0f, 360.0f));
    lot.mesh.Floor(OnGround(field.Center(), 0.05f), field.Size(), lot.design.ground.lawn.Lighter(0.1f));
}

void Rock(Lot& lot, Vec2 point)
{
    const float size = lot.random.Range(0.5f, 1.1f);
    lot.fine.Dome(
        OnGround(point), {size * 1.2f, size * 0.8f, size}, Paints::Concrete.Mix(lot.design.ground.bank, 0.4f), 5);
}

} // namespace

void Blocks::Park(Lot& lot)
{
    const Color path = lot.design.ground.pavement;
    {
        // The enlargement lasts as long as `grand` does, so the braces end it before the paths are
        // laid at their true size.
        const auto grand = lot.mesh.At({0, Ground, 0}, 0, 1.45f);
        Fountain(lot.mesh, {});
    }
    for (int quarter = 0; quarter < 4; ++quarter) {
        // The paths run along the axes, so 45, 135, 225 and 315 degrees put the trees, benches and
        // flower beds on the lawns between them.
        const float angle = 45 + 90.0f * static_cast<float>(quarter);
        lot.PlantTree(Polar(7.3f, angle), 4.2f);
        const auto turned = lot.fine.At({0, Ground, 0}, angle);
        if (quarter % 2 == 0)
            Bench(lot.fine, {0, 0, 4.1f});
        else
            FlowerBed(lot.fine, {0, 0, 4.3f}, 2.6f, quarter == 1 ? Paints::Pink : Paints::Yellow);
    }
    lot.AddPeople({-0.5f, -4}, 2);
    lot.AddPeople({2.6f, 0.6f}, 1);
    // The round place lies 0.03 above the paths and they lie 0.03 above the lawn; surfaces at one
    // height would flicker.
    lot.mesh.Disc({0, Ground + 0.06f, 0}, 3.6f, path, 16);
    lot.mesh.Floor({0, Ground + 0.03f, 0}, {2, 14}, path);
    lot.mesh.Floor({0, Ground + 0.03f, 0}, {14, 2}, path);
    lot.Cover(lot.design.ground.lawn);
}

void Blocks::Sports(Lot& lot)
{
    const Color turf = Color::Hex(0x4DB868);
    // No line is drawn as such: a white shape lies under a slightly smaller piece of turf, and its
    // rim shows. Here radius 1.5 under 1.3 leaves a ring 0.2 wide.
    lot.mesh.Disc({0, Ground + 0.15f, 0}, 1.3f, turf, 12);
    lot.mesh.Disc({0, Ground + 0.12f, 0}, 1.5f, White, 12);
    for (const float side : BothSides) {
        lot.mesh.Floor({side * 5.1f, Ground + 0.12f, 0}, {1.8f, 3.8f}, turf);
        lot.mesh.Floor({side * 5, Ground + 0.09f, 0}, {2, 4.2f}, White);
        // Each half reaches from 0.1 to 6 along x, on a white floor that ends at 6.2. That leaves
        // a halfway line and a border, both 0.2 wide.
        lot.mesh.Floor({side * 3.05f, Ground + 0.06f, 0}, {5.9f, 8.2f}, turf);
        const auto goal = lot.fine.At({side * 6.1f, Ground, 0}, 90);
        Tube(lot.fine, {}, {{-1.2f, 0}, {-1.2f, 1.2f}, {1.2f, 1.2f}, {1.2f, 0}}, 0.08f, White);
    }
    lot.mesh.Floor({0, Ground + 0.03f, 0}, {12.4f, 8.6f}, White);
    // The players start in a row along the pitch, and the jitter moves them mostly across it. The
    // two teams alternate between toy paints 0 and 2.
    for (int player = 0; player < 6; ++player)
        Person(lot.fine, OnGround(Vec2(Spread(player, 6, 1.7f), 0) + lot.Jitter(1) * Vec2(0.4f, 3), 0.2f),
            Paints::Toy(player % 2 * 2));
    // Three steps, 0.4, 0.8 and 1.2 high, rise away from the pitch as a stand.
    for (int step = 0; step < 3; ++step)
        lot.mesh.Box({0, 0, 5 + 0.6f * static_cast<float>(step)}, {8, 0.4f * static_cast<float>(step + 1), 0.6f},
            Paints::Toy(step));
    lot.Cover(lot.design.ground.lawn);
}

void Blocks::Woods(Lot& lot)
{
    const bool sparse = lot.design.climate == Climate::Tropical;
    // A distant wood makes do with 9 spots for trees instead of 16.
    Scatter(lot, lot.IsDistant() ? 3 : 4, sparse ? 0.55f : 0.85f, [&](Vec2 point) { lot.PlantTree(point, 5.2f); });
    Scatter(lot, 2, 0.5f, [&](Vec2 point) { Rock(lot, point); });
    Scatter(lot, 3, 0.4f, [&](Vec2 point) { Bush(lot.fine, OnGround(point), lot.Pick(lot.design.crowns)); });
}

void Blocks::Farmland(Lot& lot)
{
    // The first colour is listed twice to make it more common than the others.
    constexpr std::array Crops{Color::Hex(0xF5CE55), Color::Hex(0xF5CE55), Color::Hex(0x6DBE4B), Color::Hex(0xA98BE0)};
    const Rect field = lot.GetReach();
    if (!IsAllDry(lot, field))
        Woods(lot);
    else if (lot.Chance(0.3f))
        Pasture(lot, field);
    else
        Crop(lot, field, lot.Pick(Crops));
}

void Blocks::Hills(Lot& lot)
{
    if (!IsAllDry(lot, {-9, -9, 18, 18}))
        return Woods(lot);
    const Color slope = lot.design.ground.land.Mix(lot.design.ground.lawn, 0.7f);
    const float height = lot.random.Range(2.2f, 4.0f);
    lot.mesh.Lathe({}, {{10, 0}, {7, height * 0.55f}, {3.5f, height * 0.92f}, {0, height}}, slope, 9);
    // The trees start at 0.85 of the height, a little below the slope at that distance from the
    // top, so that none floats above it.
    const auto summit = lot.mesh.At({0, height * 0.85f, 0});
    lot.PlantTree({1.5f, 1});
    lot.PlantTree({-1.6f, -0.5f}, 3.2f);
}
