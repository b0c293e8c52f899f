/*
 * Draws four landmark blocks by adding shapes to the lot's meshes in block coordinates, with -z as
 * the front. Parts that turn are built about their own origin and handed to the lot as rotors,
 * since everything else ends up in still meshes. The church, windmill and big wheel finish by
 * covering the ground; the lighthouse starts from the open-water block instead and lays no cover.
 */
#include "scenes/city/blocks/Blocks.h"

#include "scenes/city/blocks/Lot.h"
#include "scenes/city/ground/Terrain.h"
#include "scenes/models/kit/Building.h"
#include "scenes/models/kit/Props.h"
#include "scenes/models/kit/Shapes.h"

namespace {

constexpr float Ground = Lot::CoverHeight;
constexpr float WheelRadius = 5.2f;

// Angles of 45, 135, 225 and 315 degrees put the trees about 5.4 from the centre on both axes.
void PlantCorners(Lot& lot)
{
    for (int corner = 0; corner < 4; ++corner)
        lot.PlantTree(Polar(7.6f, 45 + 90.0f * static_cast<float>(corner)), 3.6f);
}

SharedMesh Sails()
{
    MeshBuilder mesh;
    for (int sail = 0; sail < 4; ++sail) {
        // The turn holds while `turned` lives, so every sail starts again from the unturned frame.
        const auto turned = mesh.At({}, Vec3(0, 0, 90 * sail));
        mesh.Beam({}, {0, 4.2f, 0}, 0.18f, Paints::Bark);
        mesh.ClosedBox({0.6f, 1, 0}, {1.05f, 3.1f, 0.08f}, White);
    }
    Drum(mesh, {}, 0.35f, 0.6f, Paints::Red);
    return mesh.Build();
}

SharedMesh Wheel()
{
    constexpr int Cabins = 10;
    // rim(10) is 360 degrees and falls on rim(0), so the last rim beam closes the ring without a
    // special case.
    const auto rim = [](int cabin) { return Vec3(Polar(WheelRadius, 360.0f * static_cast<float>(cabin) / Cabins), 0); };
    MeshBuilder mesh;
    for (int cabin = 0; cabin < Cabins; ++cabin) {
        mesh.Beam({}, rim(cabin), 0.14f, {White, 0.5f});
        mesh.Beam(rim(cabin), rim(cabin + 1), 0.22f, {Paints::Pink, 0.8f});
        Drum(mesh, rim(cabin), 0.7f, 1.1f, {Paints::Toy(cabin % 5), 0.8f});
    }
    Drum(mesh, {}, 0.55f, 2, Paints::Gold);
    return mesh.Build();
}

} // namespace

void Blocks::Church(Lot& lot)
{
    const Color slate = Color::Hex(0x6A7FA6);
    Raise(lot.mesh, {.at = {0, Ground, 2}, .size = {5, 7}, .storeys = 2, .roof = Roof::FrontGable, .trim = slate});
    const Block tower = Raise(lot.mesh,
        {.at = {0, Ground, -2.6f},
            .size = {2.8f, 2.8f},
            .storeys = 3,
            .glazing = Glazing::None,
            .entrance = Entrance::Door,
            .trim = slate});
    lot.mesh.TaperedBox(tower.Top(), {2.8f, 3.6f, 2.8f}, {0, 0}, slate);
    lot.mesh.Sphere(tower.Top() + Vec3(0, 3.7f, 0), Vec3(0.25f), Paints::Gold, 6);
    for (const float yaw : {0.0f, 90.0f, -90.0f}) {
        const auto face = lot.mesh.At(tower.at + Vec3(0, 5.1f, 0), yaw);
        // The tower wall is 1.4 from its axis; ring, dial and hands follow in steps of 0.04, so
        // they don't share a plane.
        Dot(lot.mesh, {0, 0, -1.44f}, 0.9f, slate, 12);
        Dot(lot.mesh, {0, 0, -1.48f}, 0.74f, White, 12);
        lot.mesh.Panel({0, 0, -1.52f}, {0.12f, 0.6f}, Paints::Ink);
        lot.mesh.Panel({0.2f, -0.06f, -1.52f}, {0.45f, 0.12f}, Paints::Ink);
    }
    PlantCorners(lot);
    // The tower's front is at z = -2.6 - 1.4 = -4, so this path from -7 to -3.8 reaches just under
    // it.
    lot.mesh.Floor({0, Ground + 0.03f, -5.4f}, {2.4f, 3.2f}, lot.design.ground.pavement);
    lot.Cover(lot.design.ground.lawn);
}

void Blocks::Windmill(Lot& lot)
{
    lot.mesh.Frustum({0, Ground, 1}, 2.3f, 1.5f, 6, Paints::Cream);
    lot.mesh.Cylinder({0, 2.2f, 1}, 2.6f, 0.2f, Paints::Wood);
    lot.mesh.Lathe({0, 6, 1}, {{1.8f, 0}, {1.4f, 1.1f}, {0, 2}}, Paints::Red);
    Door(lot.mesh, {0, Ground, -1.15f}, Paints::Bark);
    // The roof's front edge is at z = 1 - 1.8 = -0.8, which leaves the hub 0.9 ahead of it. At 24
    // degrees per second a turn takes 15 seconds.
    lot.AddRotor(Sails(), {0, 6.4f, -1.7f}, 24);
    for (const float side : BothSides) {
        for (int row = 0; row < 3; ++row)
            FlowerBed(lot.fine, {side * 3.6f, Ground, -5.6f + 1.3f * static_cast<float>(row)}, 4.4f,
                row == 1 ? Paints::Yellow : Paints::Red);
        lot.PlantTree({side * 5.2f, 5});
    }
    lot.Cover(lot.design.ground.lawn);
}

void Blocks::BigWheel(Lot& lot)
{
    // Keeps the lowest point of the rim 1.3 above y = 0.
    const Vec3 hub{0, WheelRadius + 1.3f, 1.5f};
    for (const float side : BothSides) {
        for (const float depth : BothSides)
            lot.mesh.Beam({side * 3, 0, hub.z + depth * 1.6f}, hub + Vec3(0, 0, depth * 0.9f), 0.32f, White);
        Parasol(lot.fine, {side * 3.2f, Ground, -4}, side < 0 ? Paints::Red : Paints::Blue);
    }
    lot.AddRotor(Wheel(), hub, 9);
    lot.AddPeople({-1, -2.5f}, 4);
    PlantCorners(lot);
    lot.Cover(lot.design.ground.pavement.Darker(0.05f));
}

void Blocks::Lighthouse(Lot& lot)
{
    // Has to come before the frame below, which would otherwise lower the trees it plants on dry
    // spots to the water level.
    OpenWater(lot);
    const auto islet = lot.mesh.At({0, Terrain::WaterLevel, 0});
    lot.mesh.Disc({0, 0.06f, 0}, 4, lot.design.ground.shallows.Lighter(0.6f), 9);
    lot.mesh.Frustum({}, 3.5f, 2.5f, 1.2f, Paints::Steel.Mix(Paints::Sand, 0.5f), 7);
    for (int band = 0; band < 4; ++band) {
        const auto level = static_cast<float>(band);
        // Radii shrink by 0.14 per band, so a band starts as wide as the one below ends. Four
        // bands of 1.5 on a base of 1.2 reach 7.2, where the gallery sits.
        lot.mesh.Frustum({0, 1.2f + 1.5f * level, 0}, 1.5f - 0.14f * level, 1.36f - 0.14f * level, 1.5f,
            band % 2 == 0 ? White : Paints::Red, 10);
    }
    lot.mesh.Cylinder({0, 7.2f, 0}, 1.4f, 0.25f, Paints::Slate, 10);
    lot.mesh.Cylinder({0, 7.45f, 0}, 0.75f, 1, Paints::Lamplight);
    lot.mesh.Cone({0, 8.45f, 0}, 1.1f, 0.9f, Paints::Red);
}
