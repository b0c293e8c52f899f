/*
 * Models the ingots factory from kit shapes: a hall with chimneys, a furnace feeding a belt, and a
 * yard with a lorry and stacks of ingots. Positions are relative to the plot's centre, with the
 * front towards -z.
 */
#include "scenes/models/IngotsFactory.h"

#include "scenes/models/kit/Kit.h"

using namespace Paints;

namespace {

void Ingot(MeshBuilder& mesh, Vec3 base, float length, Paint metal)
{
    mesh.TaperedBox(base, length * Vec3(1, 0.3, 0.5), length * Vec2(0.82, 0.34), metal);
}

// Two ingots lie side by side with a gap of 0.04 lengths, and a third rests on them. Its lift of
// 0.3 lengths is the height in Ingot(), so change both together.
void IngotStack(MeshBuilder& mesh, Vec3 base, float length, Paint metal)
{
    for (Vec3 place : {Vec3(-0.52, 0, 0), Vec3(0.52, 0, 0), Vec3(0, 0.3, 0)})
        Ingot(mesh, base + place * length, length, metal);
}

void Furnace(MeshBuilder& mesh, Vec3 base)
{
    const Paint melt{Orange, 0.6};
    mesh.Lathe(base, {{1.9, 0}, {2, 2.6}, {1.2, 4.2}}, Slate);
    mesh.Lathe(base, {{2.08, 2.2}, {2.08, 2.6}, {1.9, 2.7}}, Gold);
    mesh.Lathe(base, {{1.2, 4.2}, {1.45, 4.8}, {1.15, 4.8}, {1.1, 4.6}}, Steel);
    mesh.Disc(base + Vec3(0, 4.6, 0), 1.1, melt);
    mesh.Box(base + Vec3(0, 0, -1.8), {1.9, 2, 0.5}, Ink);
    // Stands 0.04 in front of the box's face at -2.05, so the two surfaces don't flicker.
    mesh.Panel(base + Vec3(0, 0.7, -2.09), {1.3, 1.05}, melt);
}

} // namespace

void BuildIngotsFactory(Site& site)
{
    const Block hall =
        Raise(site, {.at = {-2.2, 0, 2}, .size = {8, 6}, .storeys = 2, .wall = Brick, .entrance = Entrance::Garage});
    site.Box(hall.Top(0, -0.2), {6.4, 0.45, 2.2}, Navy);
    IngotStack(site, hall.Top(0, -0.2) + Vec3(0, 0.45, 0), 3, Gold);
    Chimney(site, {-4.8, 0, 5.8}, 8.4, Red);
    Chimney(site, {-2.8, 0, 5.8}, 7.2, Red);
    Furnace(site, {4.3, 0, 1.4});
    Silo(site, {4.6, 0, 5.2}, 1.2, 6, site.accent);
    site.Box({4.3, 0, -3.4}, {1.7, 0.6, 5.6}, Yellow);
    site.Floor({4.3, 0.64, -3.4}, {1.35, 5.6}, Ink);
    // The ingots sit at z -1.7, -2.95, -4.2 and -5.45, within the belt's -6.2 to -0.6.
    for (int ingot = 0; ingot < 4; ++ingot)
        Ingot(site, {4.3, 0.64, -1.7 - 1.25 * ingot}, 1.15, Gold);
    Patch(site, {-2, 0, -4}, {9, 5}, Tarmac);
    Park(site, Vehicles::Lorry, {-4.9, 0.05, -4}, 180, site.accent);
    IngotStack(site, {-1.4, 0.05, -5.2}, 1.5, Gold);
    IngotStack(site, {0.6, 0.05, -3.4}, 1.5, {Color::Hex(0xDDE5F7), 0.2});
}
