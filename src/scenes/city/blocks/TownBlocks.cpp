/*
 * Fills blocks with houses, terraces, towers or parked cars. Most of the layouts split the block
 * into quarters or rows, ask the lot how much headroom a place has, and put up a building with as
 * many storeys as fit, or something green where none do. Large shapes go into `lot.mesh` and
 * trimmings into `lot.fine`, so the far view keeps the bodies and loses the details. Random picks
 * are taken in drawing order from the lot's single source, so moving a call changes the rest of
 * the block.
 */
#include "scenes/city/blocks/Blocks.h"

#include "scenes/city/blocks/Lot.h"
#include "scenes/models/kit/Building.h"
#include "scenes/models/kit/Props.h"
#include "scenes/models/kit/Shapes.h"
#include "scenes/models/kit/Vehicles.h"

#include <algorithm>

namespace {

constexpr float Ground = Lot::CoverHeight;
constexpr float RoofAllowance = 1.3f;
constexpr float TowerStorey = 1.7f;

// The result can be zero or less where headroom is short, so callers must handle that: Houses
// plants a garden and Terraces insists on one storey.
int StoreysThatFit(const Lot& lot, Vec2 point, int wanted)
{
    return std::min(wanted, ToInt((lot.GetHeadroom(point, 1.5f) - RoofAllowance) / StoreyHeight));
}

void Garden(Lot& lot, Vec2 center)
{
    // The chance is drawn for tropical cities alone, as the climate is tested first.
    if (lot.design.climate == Climate::Tropical && lot.Chance(0.6f)) {
        Pool(lot.mesh, OnGround(center, Ground), {4, 2.8f});
        Parasol(lot.fine, OnGround(center + Vec2(1.5f, 2.4f), Ground), lot.Pick(lot.design.roofs));
    } else {
        lot.PlantTree(center + Vec2(1.2f, 0.8f));
        FlowerBed(lot.fine, OnGround(center + Vec2(-0.6f, -1.8f), Ground), 2.4f, Paints::Toy(lot.random.Range(0, 2)));
    }
    lot.PlantTree(center + Vec2(-1.8f, 2), 3.2f);
}

void Cottage(Lot& lot, Vec2 center, int storeys)
{
    constexpr std::array Roofs{Roof::Gable, Roof::FrontGable, Roof::Hip};
    const Block house = Raise(lot.mesh,
        {.at = OnGround(center, Ground),
            .size = {4.3f, 3.4f},
            .storeys = storeys,
            .wall = lot.Pick(lot.design.walls),
            .entrance = Entrance::Door,
            .roof = lot.Pick(Roofs),
            .trim = lot.Pick(lot.design.roofs)});
    if (lot.design.climate == Climate::Temperate)
        lot.fine.Box(house.Top(1.1f, 0.5f) - Vec3(0, 1.2f, 0), {0.5f, 1.4f, 0.5f}, Paints::Brick);
    // The path is 1 wide and the hedges below start 0.7 from the middle, so it runs between them.
    lot.fine.Floor(house.Front(0, 0.04f) - Vec3(0, 0, 1), {1, 2}, lot.design.ground.pavement);
    for (const float side : BothSides)
        lot.fine.Box(house.Front(side * 1.85f) - Vec3(0, 0, 1.6f), {2.3f, 0.6f, 0.5f}, lot.design.crowns.front());
}

/// Lights one run of the rooms of a storey.
void LightRooms(Lot& lot, MeshBuilder& mesh, Vec3 sill, float width, Paint light)
{
    // At least one room, so the pitch below never divides by zero on a narrow wall.
    const int rooms = std::max(ToInt(width / 1.1f), 1);
    const int lit = lot.random.Range(1, rooms + 1);
    // Keeps the run inside the wall: with 4 rooms and 2 lit, the first is 0, 1 or 2. Starting at
    // room 1, the panel is centred on x = 0 and two pitches wide.
    const int first = lot.random.Range(0, rooms - lit + 1);
    const float pitch = width / static_cast<float>(rooms);
    const float x = (Spread(first, rooms, pitch) + Spread(first + lit - 1, rooms, pitch)) / 2;
    if (lot.Chance(0.85f))
        mesh.Panel(sill + Vec3(x, 0, -0.1f), {pitch * static_cast<float>(lit), 0.9f}, light);
}

/// Ribbons of glass on a wall that faces -z, cut into windows by mullions. The lit ones are added to `lights`.
void Facade(Lot& lot, MeshBuilder& lights, Vec2 face, int storeys, Color wall, Paint light)
{
    const float width = face.x - 0.7f;
    const float height = TowerStorey * static_cast<float>(storeys);
    const Vec3 foot{0, 0.55f, -face.y / 2};
    // Must match the count in LightRooms, or lit panels would end between mullions.
    const int rooms = std::max(ToInt(width / 1.1f), 1);
    for (int mullion = 1; mullion < rooms; ++mullion) {
        // There are rooms + 1 room edges and the two outer ones are skipped. A width of 4.8 gives
        // 4 rooms of 1.2, with mullions at -1.2, 0 and 1.2.
        const float x = Spread(mullion, rooms + 1, width / static_cast<float>(rooms));
        lot.fine.Panel(foot + Vec3(x, 0, -0.15f), {0.2f, height - 0.7f}, wall);
    }
    for (int storey = 0; storey < storeys; ++storey) {
        const Vec3 sill = foot + Vec3(0, TowerStorey * static_cast<float>(storey), 0);
        LightRooms(lot, lights, sill, width, light);
        // Glass lies 0.05 before the wall, lit rooms 0.1 and mullions 0.15, so light covers glass
        // and mullions cut through both.
        lot.fine.Panel(sill + Vec3(0, 0, -0.05f), {width, 0.9f}, wall.Mix(Paints::Navy, 0.55f));
    }
}

/// Returns the middle of its roof.
Vec3 TowerSection(Lot& lot, Vec3 base, Vec2 size, int storeys, Color wall)
{
    constexpr std::array Lights{Color::Hex(0xFFDF8E), Color::Hex(0xFFD27A), Color::Hex(0xFFEDB8), Color::Hex(0xB5ECFF)};
    const Paint light(lot.Pick(Lights), 0.85f);
    // The back wall gets no windows. Facade draws into both meshes, so both need the same turn.
    for (const float yaw : {0.0f, -90.0f, 90.0f}) {
        const auto turned = lot.mesh.At(base, yaw);
        const auto turnedFine = lot.fine.At(base, yaw);
        // Only close-ups see the left wall.
        Facade(lot, yaw > 0 ? lot.fine : lot.mesh, yaw == 0 ? size : Vec2(size.y, size.x), storeys, wall, light);
    }
    const Vec3 top = base + Vec3(0, TowerStorey * static_cast<float>(storeys) + 0.4f, 0);
    // The roof colour stops 0.35 short of the edges, which leaves a rim in the wall colour.
    lot.mesh.Floor(top + Vec3(0, 0.05f, 0), size - 0.7f, lot.Pick(lot.design.roofs));
    lot.mesh.Box(base, OnGround(size, top.y - base.y), wall);
    return top;
}

void CrownTower(Lot& lot, Vec3 top, Vec2 size, Color wall)
{
    constexpr std::array Neon{Color::Hex(0xFF6FB5), Color::Hex(0x5FE3F2), Color::Hex(0xFFB347)};
    // Sits towards the low x, high z corner, clear of the spots used for the aerial and the air
    // conditioner.
    lot.mesh.Box(top + OnGround(size * Vec2(-0.15f, 0.15f)), OnGround(size * 0.32f, 0.8f), wall.Lighter(0.2f));
    // The band is 0.2 wider than the tower, so it stands out 0.1 on each side instead of lying
    // flush with the walls.
    if (lot.Chance(0.35f))
        lot.mesh.Box(top - Vec3(0, 0.35f, 0), OnGround(size + 0.2f, 0.25f), {lot.Pick(Neon), 0.8f});
    if (lot.Chance(0.4f))
        Aerial(lot.fine, top + OnGround(size * 0.25f), 2.2f);
    else
        AirConditioner(lot.fine, top + OnGround(size * Vec2(0.22f, -0.2f)));
}

void Tower(Lot& lot, Vec2 center, Vec2 size, int wanted)
{
    // With a headroom of 10, (10 - 1.3) / 1.7 is about 5.1, so a wish for 8 storeys gives 5.
    const int storeys = std::min(wanted, ToInt((lot.GetHeadroom(center, size.x / 2) - RoofAllowance) / TowerStorey));
    if (storeys < 1)
        return lot.PlantTree(center);
    const Color wall = lot.Pick(lot.design.walls);
    // The setback takes its storeys from the total: 8 become 6 below and 2 above, on a footprint
    // scaled to 0.7.
    const int upper = storeys > 5 && lot.Chance(0.6f) ? storeys / 3 : 0;
    Vec3 top = TowerSection(lot, OnGround(center), size, storeys - upper, wall);
    if (upper > 0) {
        size *= 0.7f;
        top = TowerSection(lot, top, size, upper, wall);
    }
    CrownTower(lot, top, size, wall);
}

} // namespace

void Blocks::Houses(Lot& lot)
{
    const int garden = lot.random.Range(0, 4);
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Centres are at x = -3.4 or 3.4 and z = -3 or 3.8.
        const Vec2 center(Spread(quarter % 2, 2, 6.8f), Spread(quarter / 2, 2, 6.8f) + 0.4f);
        const int storeys = StoreysThatFit(lot, center, lot.Chance(0.3f) ? 2 : 1);
        if (quarter == garden || storeys < 1)
            Garden(lot, center);
        else
            Cottage(lot, center, storeys);
    }
    lot.Cover(lot.design.ground.lawn);
}

void Blocks::Terraces(Lot& lot)
{
    constexpr std::array Roofs{Roof::FrontGable, Roof::Mansard, Roof::Gable, Roof::Flat};
    for (int house = 0; house < 3; ++house) {
        // Centres are 4.2 apart and houses 4.1 wide, which leaves gaps of 0.1.
        const Vec2 center(Spread(house, 3, 4.2f), -1.4f);
        Raise(lot.mesh,
            {.at = OnGround(center, Ground),
                .size = {4.1f, 5},
                .storeys = std::max(StoreysThatFit(lot, center, lot.random.Range(2, 4)), 1),
                .wall = lot.Pick(lot.design.walls),
                .entrance = house == 1 ? Entrance::Door : Entrance::Shop,
                .roof = lot.Pick(Roofs),
                .trim = lot.Pick(lot.design.roofs)});
        lot.PlantTree({center.x, 4.6f});
    }
    lot.AddPeople({-2, -5.8f}, 2);
    lot.mesh.Floor({0, Ground + 0.04f, 4.4f}, {13, 4}, lot.design.ground.lawn);
    lot.Cover(lot.design.ground.pavement.Darker(0.05f));
}

void Blocks::Towers(Lot& lot)
{
    const Rect reach = lot.design.map.IsWild(lot.block) ? lot.GetReach() : Rect{-7, -7, 14, 14};
    const int gap = lot.random.Range(0, 4);
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Picks the middle of each quarter: -3.5 or 3.5 per axis on the fixed 14 by 14 ground.
        // Towers there are at most 5.82 wide, so they stay over 1 apart.
        const Vec2 center = reach.Min() + reach.Size() * (Vec2(quarter % 2, quarter / 2) / 2.0f + 0.25f);
        if (lot.design.map.IsWild(lot.block) && !lot.IsOpen(center, 2.8f))
            continue;
        // Quarter 3 - gap is diagonally opposite the gap, so a distant block has two towers at
        // most.
        if (quarter == gap || (lot.IsDistant() && quarter == 3 - gap))
            lot.PlantTree(center);
        else
            Tower(lot, center, reach.Size() * 0.38f + lot.Jitter(0.5f), lot.random.Range(3, 10));
    }
    if (!lot.design.map.IsWild(lot.block))
        lot.Cover(lot.design.ground.pavement.Darker(0.12f));
}

void Blocks::CarPark(Lot& lot)
{
    constexpr int Bays = 7;
    for (const float row : BothSides) {
        ParkingBays(lot.mesh, {0, Ground, row * 4}, Bays);
        for (int bay = 0; bay < Bays; ++bay) {
            // The row's sign gives a yaw of 0 or 180, so the two rows face opposite ways.
            if (lot.Chance(0.5f))
                ::Park(lot.mesh, Vehicles::Car, {Spread(bay, Bays, 1.7f), 0.15f, row * 4}, 90 - row * 90,
                    Paints::Toy(bay * 5));
        }
        StreetLamp(lot.fine, {row * 6.3f, Ground, 0});
    }
    lot.Cover(lot.design.ground.roadway.Lighter(0.12f));
}
