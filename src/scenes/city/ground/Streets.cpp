/*
 * Builds the streets a lot is responsible for: the two that leave its low corner towards +x and
 * +z, and the junction at that corner. Neighbouring lots supply the other two sides, so no street
 * is built twice. Pieces are drawn along local z and turned into place by frames on the lot's
 * meshes, which last as long as the variables holding them. Where a street is absent between two
 * built-up blocks, a green strip takes its place.
 */
#include "scenes/city/ground/Streets.h"

#include "scenes/city/blocks/Lot.h"
#include "scenes/city/ground/Terrain.h"
#include "scenes/models/kit/Props.h"
#include "scenes/models/kit/Shapes.h"

#include <algorithm>

namespace {

// Road, light pools and paint are stacked in thin steps; the pools reach 0.05 at most and so stay
// below the paint at 0.06.
constexpr float RoadLevel = 0.03f;
constexpr float PaintLevel = 0.06f;
constexpr float KerbHeight = 0.18f;
constexpr float HalfRoadway = CityMap::HalfRoadway;
constexpr float HalfStreet = CityMap::HalfStreet;
constexpr float Length = 2 * CityMap::HalfBlock;
constexpr float PavementWidth = HalfStreet - HalfRoadway;
constexpr float PavementMiddle = HalfRoadway + PavementWidth / 2;
constexpr Vec2 Corner{-CityMap::Pitch / 2};
constexpr Paint RoadPaint{Color::Hex(0xF7F4EA), 0.15f};

// Turns local +z towards the heading: (0, 1) gives 0, (0, -1) gives 180, (1, 0) gives 90 and (-1,
// 0) gives -90.
float YawOf(Cell heading)
{
    return heading.y != 0 ? 90.0f - 90.0f * static_cast<float>(heading.y) : 90.0f * static_cast<float>(heading.x);
}

bool IsCrossroads(const CityMap& map, Cell junction)
{
    // Three ways are enough, so T-junctions get crossings too.
    return std::ranges::count_if(Headings, [&](Cell heading) { return map.HasStreet(junction, heading); }) > 2;
}

/// Along z, about the origin.
void BuildRoadway(Lot& lot, float length)
{
    for (const float side : BothSides)
        lot.mesh.Box({side * PavementMiddle, 0, 0}, {PavementWidth, KerbHeight, length}, lot.design.ground.pavement);
    lot.mesh.Floor({0, RoadLevel, 0}, {2 * HalfRoadway, length}, lot.design.ground.roadway);
}

void PaintDash(Lot& lot, float z)
{
    // Dashes go into `mesh`, which distant blocks keep, so those have to be left out here.
    if (!lot.IsDistant())
        lot.mesh.Floor({0, PaintLevel, z}, {0.2f, 1.4f}, RoadPaint);
}

void PaintCrossing(Lot& lot, float z)
{
    for (int stripe = 0; stripe < 6; ++stripe)
        lot.fine.Floor({Spread(stripe, 6, 0.8f), PaintLevel, z}, {0.45f, 1.7f}, RoadPaint);
}

void AddLamp(Lot& lot, Vec3 base)
{
    // Adds to the street's frame already set on `fine`, so the base is in street coordinates.
    const auto lamp = lot.fine.At(base, 0, 1.15f);
    StreetLamp(lot.fine, {});
}

/// Rings of warm light on the roadway.
void AddLightPool(Lot& lot, float side, float z)
{
    const Color road = lot.design.ground.roadway;
    for (int ring = 0; ring < 3; ++ring) {
        // Shares are 1, 2/3 and 1/3, giving radii of about 1.1, 1.9 and 2.6. The smallest ring is
        // the strongest and lies highest, so the wider ones don't hide it.
        const float share = static_cast<float>(3 - ring) / 3;
        std::vector<Vec3> fan;
        for (int corner = 0; corner <= 6; ++corner) {
            // Seven corners over 180 degrees make a half disc that starts at the kerb and spreads
            // over the roadway.
            const Vec2 spoke = Polar(3.4f - 2.3f * share, -side * 90 - 30.0f * static_cast<float>(corner));
            fan.emplace_back(side * HalfRoadway + spoke.x, RoadLevel + 0.02f * share, z + spoke.y);
        }
        lot.fine.Polygon(fan, {road.Mix(Color::Hex(0xFFD98A), 0.42f * share), 0.7f * share});
    }
}

void BuildBridge(Lot& lot)
{
    const Color stone = lot.design.ground.pavement.Darker(0.1f);
    const Paint rail = lot.design.climate == Climate::Urban ? Paint(Color::Hex(0xFF8FC8), 0.8f) : Paint(Paints::Red);
    for (const float side : BothSides) {
        const float x = side * (HalfStreet - 0.2f);
        lot.mesh.Box({x, -0.35f, 0}, {0.5f, 0.95f, Length}, stone);
        const auto archAt = [&](int joint) {
            // Runs from -1 to 1 over the seven joints, so the arch is 0.5 high at its ends and 2.6
            // in the middle.
            const float along = Spread(joint, 7, 1.0f / 3);
            return Vec3(x, 0.5f + 2.1f * (1 - along * along), along * (Length / 2 - 0.5f));
        };
        for (int joint = 0; joint < 6; ++joint) {
            lot.mesh.Beam(archAt(joint), archAt(joint + 1), 0.36f, rail);
            lot.fine.Beam(archAt(joint) * Vec3(1, 0, 1), archAt(joint), 0.14f, White);
        }
        lot.mesh.Box(
            {0, Terrain::WaterLevel, side * 3}, {2 * HalfStreet + 0.9f, -Terrain::WaterLevel - 0.05f, 1.1f}, stone);
    }
}

void BuildStreet(Lot& lot, Cell heading)
{
    const CityMap& map = lot.design.map;
    const Vec3 middle = OnGround(Corner + Vec2(heading) * (CityMap::Pitch / 2));
    // The helpers draw into `mesh` or `fine`, so both need the same frame for the whole street.
    const auto street = lot.mesh.At(middle, YawOf(heading));
    const auto details = lot.fine.At(middle, YawOf(heading));
    for (const float end : BothSides) {
        PaintDash(lot, end * 1.4f);
        PaintDash(lot, end * 4.1f);
        // The negative end is at this lot's junction and the positive end at the next one. A
        // crossing replaces the outermost dash.
        if (IsCrossroads(map, end < 0 ? lot.block : lot.block + heading))
            PaintCrossing(lot, end * 6.1f);
        else
            PaintDash(lot, end * 6.8f);
    }
    BuildRoadway(lot, Length);
    // Bridges share the roadway but return here, without lamps, light pools or people.
    if (map.CrossesWater(lot.block, heading))
        return BuildBridge(lot);
    for (const float side : BothSides) {
        AddLamp(lot, {side * (HalfRoadway + 0.35f), KerbHeight, side * 3.6f});
        if (lot.design.lighting.glow > 0)
            AddLightPool(lot, side, side * 3.6f);
        // People stand on the opposite half of the street's length from the lamp on their side, so
        // they don't run into it.
        if (CityMap::IsDrawn(lot.block) && lot.Chance(0.4f))
            lot.AddPeople({side * PavementMiddle - 0.2f, -side * lot.random.Range(0.0f, 5.0f)}, 1, KerbHeight);
    }
}

/// Of a junction, the way out along z and the corner to the right of it.
void BuildQuarter(Lot& lot, bool openAhead, bool openRight)
{
    const Color pavement = lot.design.ground.pavement;
    // With no street ahead, pavement closes the roadway's end.
    if (!openAhead)
        lot.mesh.Box({0, 0, PavementMiddle}, {2 * HalfRoadway, KerbHeight, PavementWidth}, pavement);
    if (!openAhead || !openRight || lot.IsDistant())
        return lot.mesh.Box({PavementMiddle, 0, PavementMiddle}, {PavementWidth, KerbHeight, PavementWidth}, pavement);
    // A wedge about the outer corner of the street, with its arc from 180 to 270 degrees facing
    // the roadway.
    std::vector<Vec2> rounded{{0, 0}};
    for (int corner = 0; corner <= 3; ++corner)
        rounded.push_back(Polar(PavementWidth, 180 + 30.0f * static_cast<float>(corner)));
    lot.mesh.Extrude({HalfStreet, 0, HalfStreet}, rounded, KerbHeight, pavement);
}

void BuildJunction(Lot& lot)
{
    // The remainder lets way + 1 to way + 3 wrap around. Headings must run in turning order, so
    // that way + 2 is opposite and way + 1 lies to the right.
    const auto isOpen = [&](std::size_t way) { return lot.design.map.HasStreet(lot.block, Headings[way % 4]); };
    for (std::size_t way = 0; way < 2; ++way) {
        // Two opposite ways and no others make a plain stretch of street, so the corners are
        // skipped.
        if (isOpen(way) && isOpen(way + 2) && !isOpen(way + 1) && !isOpen(way + 3)) {
            const auto straight = lot.mesh.At(OnGround(Corner), YawOf(Headings[way]));
            PaintDash(lot, -1.4f);
            PaintDash(lot, 1.4f);
            return BuildRoadway(lot, 2 * HalfStreet);
        }
    }
    for (std::size_t way = 0; way < Headings.size(); ++way) {
        const auto quarter = lot.mesh.At(OnGround(Corner), YawOf(Headings[way]));
        BuildQuarter(lot, isOpen(way), isOpen(way + 1));
    }
    lot.mesh.Floor(OnGround(Corner, RoadLevel), Vec2(2 * HalfStreet), lot.design.ground.roadway);
}

void BuildGreenStrip(Lot& lot, Cell heading)
{
    const Vec2 along(heading);
    // Swapping the parts gives the other axis. Both vectors must stay non-negative, as they also
    // form the size of the lawn box.
    const Vec2 across(along.y, along.x);
    const Vec2 middle = Corner + along * (CityMap::Pitch / 2);
    for (int place = 0; place < 4; ++place) {
        // Worked out by hand instead of with a frame, because PlantTree also uses the point to
        // look up headroom in block coordinates.
        const Vec2 point = middle + along * Spread(place, 4, 3.4f) + across * (place % 2 == 0 ? 1.0f : -1.0f);
        lot.PlantTree(point + lot.Jitter(0.3f), 3.7f);
        // Trees sit 1 off the middle line and bushes 1.6 off it on the other side, within the
        // strip's half width of 2.8.
        Bush(lot.fine, OnGround(point + across * (place % 2 == 0 ? -2.6f : 2.6f)), lot.Pick(lot.design.crowns));
    }
    lot.mesh.Box(OnGround(middle), OnGround(along * (Length - 0.6f) + across * 5.6f, 0.1f), lot.design.ground.lawn);
}

} // namespace

void BuildStreets(Lot& lot)
{
    const CityMap& map = lot.design.map;
    const auto isBuilt = [&](Cell block) { return !map.IsWater(block) && !map.IsWild(block); };
    for (const Cell heading : {Cell(1, 0), Cell(0, 1)}) {
        // Swapping the heading's parts and subtracting gives the block across the strip: for (1,
        // 0) that is the one at y - 1.
        if (map.HasStreet(lot.block, heading))
            BuildStreet(lot, heading);
        else if (isBuilt(lot.block) && isBuilt(lot.block - Cell(heading.y, heading.x)))
            BuildGreenStrip(lot, heading);
    }
    if (map.IsJunction(lot.block))
        BuildJunction(lot);
    else if (lot.IsOpen(Corner, 2))
        lot.PlantTree(Corner, 4.6f);
}
