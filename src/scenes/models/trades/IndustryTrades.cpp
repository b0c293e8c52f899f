/*
 * Builds the premises of a toy maker, a car maker and a power company from shared kit parts and a
 * few helpers. Each trade function raises its main building first, because roof figures and
 * turntables stand on points taken from the returned block. The site's stage, 0 to 3, sets sizes
 * and counts through Grow and Count, whose four arguments follow the stages in order. Several
 * helpers draw in a local frame that lasts only while the local holding it is in scope, so such a
 * local must stay even though nothing reads it.
 */
#include "scenes/models/trades/Trades.h"

#include "scenes/models/kit/Kit.h"

using namespace Paints;

namespace {

// Drawn as a unit cube that the frame scales to size, so the numbers inside are fractions of an
// edge. Even and odd indexes lean 14 degrees opposite ways and get different cut-outs, which keeps
// neighbouring blocks from looking alike.
void ToyBlock(MeshBuilder& mesh, Vec3 base, float size, int index)
{
    const auto block = mesh.At(base, 14 * BothSides[index % 2], size);
    mesh.ClosedBox({}, Vec3(1), Toy(index));
    mesh.Floor({0, 1.02, 0}, Vec2(0.7), Pastel(Toy(index)));
    Cutout(mesh, {0, 0.48, -0.5}, StarOutline(index % 2 == 0 ? 5 : 2, 0.36, index % 2 == 0 ? 0.17 : 0.3), 0.06, White);
}

// Modelled one unit tall and scaled by height: the ears are centred at 0.9 with radius 0.1, so
// they end at 1. The face looks towards negative z, the front of the plot.
void Teddy(MeshBuilder& mesh, Vec3 base, float height, Color bow)
{
    const auto figure = mesh.At(base, 0, height);
    mesh.Sphere({0, 0.27, 0}, {0.28, 0.31, 0.25}, Crust);
    mesh.Sphere({0, 0.7, -0.02}, {0.27, 0.24, 0.24}, Crust, 10);
    mesh.Sphere({0, 0.65, -0.23}, {0.12, 0.1, 0.1}, Cream, 6);
    mesh.ClosedBox({0, 0.66, -0.31}, {0.07, 0.05, 0.04}, Ink);
    for (float side : BothSides) {
        Drum(mesh, {side * 0.19, 0.9, 0}, 0.1, 0.1, Crust);
        Dot(mesh, {side * 0.19, 0.91, -0.06}, 0.055, Cream, 6);
        mesh.ClosedBox({side * 0.1, 0.75, -0.21}, Vec3(0.05), Ink);
        mesh.Sphere({side * 0.3, 0.36, -0.08}, {0.11, 0.17, 0.12}, Crust, 6);
        Drum(mesh, {side * 0.2, 0.11, -0.22}, 0.12, 0.34, Crust);
        Dot(mesh, {side * 0.2, 0.11, -0.4}, 0.08, Cream, 6);
        Cutout(mesh, {0, 0.48, -0.21}, {{0, 0}, {side * 0.15, -0.08}, {side * 0.15, 0.07}}, 0.06, bow);
    }
}

// Modelled ten units tall, hence the division by 10: the hub sits at 7 and a blade is 3 long, so
// only a blade pointing straight up reaches the full height.
void Turbine(MeshBuilder& mesh, Vec3 base, float height, Color tips)
{
    const auto tower = mesh.At(base, 0, height / 10);
    mesh.Frustum({}, 0.6, 0.42, 1, tips);
    mesh.Lathe({}, {{0.42, 1}, {0.2, 7}}, White);
    Drum(mesh, {0, 7, 0}, 0.42, 1.3, White);
    mesh.Sphere({0, 7, -0.8}, Vec3(0.4), tips, 6);
    for (int blade = 0; blade < 3; ++blade) {
        // Blades stand 120 degrees apart, and the base position adds a turn so that two turbines
        // on one plot differ: x 3.5 gives 21 degrees, x -3.6 gives -21.6. Moving a turbine
        // sideways therefore also turns its rotor.
        const auto turned = mesh.At({0, 7, -0.75}, Vec3(0, 0, 120.0f * blade + base.x * 6));
        Cutout(mesh, {}, {{-0.14, 0}, {0.14, 0}, {0.5, 0.8}, {0.26, 2.3}, {-0.14, 2.3}}, 0.12, White);
        Cutout(mesh, {}, {{-0.14, 2.3}, {0.26, 2.3}, {0.05, 3}, {-0.14, 3}}, 0.12, tips);
    }
}

void Bolt(MeshBuilder& mesh, Vec3 base, float height)
{
    const auto figure = Displayed(mesh, base, height);
    mesh.Box({-0.15, -0.03, 0}, {0.3, 0.1, 0.25}, Slate);
    Cutout(mesh, {}, {{-0.18, 0}, {0.36, 0.62}, {0.08, 0.62}, {0.26, 1}, {-0.14, 1}, {-0.34, 0.42}, {-0.04, 0.42}},
        0.16, Gold);
}

/// One open deck of a display tower, with a car on it. Returns the centre of its top.
Vec3 DisplayDeck(MeshBuilder& mesh, Vec3 base, Color car)
{
    Park(mesh, Vehicles::Car, base + Vec3(0, 0, -0.7), 90, car);
    mesh.Box(base + Vec3(0, 0, 0.9), {3.2, 1.75, 1.2}, LitGlass);
    for (float side : BothSides)
        mesh.Beam(base + Vec3(side * 1.6, 0, -1.5), base + Vec3(side * 1.6, 1.75, -1.5), 0.18, White);
    mesh.ClosedBox(base + Vec3(0, 1.75, 0), {3.6, 0.25, 3.4}, White);
    // The roof slab starts at 1.75 and is 0.25 thick, so 2 is where the next deck can stand
    // without a gap.
    return base + Vec3(0, 2, 0);
}

void ToyTurrets(Site& site)
{
    for (float side : BothSides) {
        // The right turret gets one drum more than the left: at stage 2 they have 3 and 2, so
        // their cones start at 5.7 and 3.8.
        const int drums = site.stage + (side > 0 ? 1 : 0);
        for (int drum = 0; drum < drums; ++drum)
            site.Lathe({side * 5.2, 1.9 * drum, 1}, {{1.3, 0}, {1.3, 1.9}}, Toy(drum + (side > 0 ? 1 : 3)));
        site.Lathe({side * 5.2, 1.9 * drums, 1}, {{1.3, 0}, {1.6, 0}, {0, 2.2}}, site.accent, 8, White);
        Flag(site, {side * 5.2, 1.9 * drums + 2, 1}, 1.1, Yellow);
    }
}

void DisplayTower(Site& site)
{
    Vec3 deck(4.7, 0, 0.5);
    // Each deck returns the base of the next, so deck climbs by 2 a level; four levels put the
    // accent slab at 8. The zeros stand for stages at which Carworks returns before calling this.
    for (int level = 0; level < site.Count(0, 0, 4, 6); ++level)
        deck = DisplayDeck(site, deck, Toy(level + 2));
    site.Box(deck, {3.2, 0.2, 3}, site.accent);
    Bolt(site, deck + Vec3(0, 0.2, 0), 2);
}

void Batteries(Site& site)
{
    for (int cell = 0; cell < site.Count(1, 1, 2, 2); ++cell) {
        const auto battery = site.At({-5.2 + 4.9 * cell, 0, -4});
        site.Lathe({}, {{0.8, 0}, {0.8, 1.5}}, site.accent);
        site.Cylinder({0, 1.5, 0}, 0.8, 0.7, Slate);
        site.Cylinder({0, 2.2, 0}, 0.3, 0.25, Gold, 6);
    }
}

} // namespace

void Trades::Toyworks(Site& site)
{
    BackGarden(site);
    // From stage 2 the works moves to the centre, between the turrets at 5.2 on both sides. At
    // stage 2 its half width of 3.75 stops short of their inner edge at 3.9; at stage 3 it is 4
    // and they touch.
    const Block works = Raise(site,
        {.at = {site.stage >= 2 ? 0 : -1, 0, 2},
            .size = {site.Grow(6.5, 7.5, 7.5, 8), site.Grow(4.5, 5.5, 6, 6.5)},
            .storeys = site.Count(1, 1, 2, 3),
            .wall = Pastel(Water),
            .entrance = Entrance::Shop});
    Teddy(site, works.Top(0, -0.2), site.Grow(3.6, 4.9, 5.8, 7), site.accent);
    ToyBlock(site, {3.6, 0, -4.6}, 1.6, 0);
    ToyBlock(site, {5.4, 0, -4.2}, 1.6, 1);
    site.Lathe({-4.8, 0, -4.6}, {{0, 0}, {0.75, 0.3}, {1, 1}, {0.75, 1.7}, {0, 2}}, Blue, 8, White);
    Person(site, {-2, 0, -3.6}, Green);
    Balloons(site, {1.6, 0, -5.6});
    // The third block rests on the first two: 1.6 is their size, and x 4.5 is midway between them.
    if (site.stage >= 1)
        ToyBlock(site, {4.5, 1.6, -4.4}, 1.6, 2);
    if (site.stage < 2) {
        Tree(site, {5, 0, 3.5}, 3.6);
        return;
    }
    ToyTurrets(site);
}

void Trades::Carworks(Site& site)
{
    const int cars = site.Count(2, 3, 4, 4);
    ParkingBays(site, {-2.2, 0, -4.7}, 4);
    // The spread is over four bays, not over the number of cars, so each car stays centred in a
    // marked bay when some are empty.
    for (int car = 0; car < cars; ++car)
        Park(site, Vehicles::Car, {-2.2 + Spread(car, 4, 1.7), 0.05, -4.7}, 180, Toy(car + 1));
    // At stages 2 and 3 the showroom comes forward to z 0 and ends at 2.2, which leaves room for
    // the workshop that starts at 2.4.
    const Block showroom = Raise(site,
        {.at = {-2, 0, site.stage >= 2 ? 0 : 1.5},
            .size = {site.Grow(6.5, 8, 8, 8.4), 4.4},
            .storeys = site.Count(1, 2, 1, 2),
            .wall = White,
            .glazing = Glazing::Curtain,
            .entrance = site.stage == 0 ? Entrance::Garage : Entrance::Lobby});
    for (int tyre = 0; tyre < 3; ++tyre)
        site.Lathe({5.4, 0.36 * tyre, -5}, {{0.5, 0}, {0.62, 0.18}, {0.5, 0.36}, {0.28, 0.3}, {0, 0}}, Ink);
    Flag(site, {3.2, 0, -5.6}, 3, site.accent);
    site.Cylinder(showroom.Top(), 1.9, 0.5, White, 12);
    Park(site, Vehicles::Car, showroom.Top() + Vec3(0, 0.5, 0), 115, Yellow, site.Grow(1.7, 1.9, 1.9, 2.1));
    if (site.stage < 2) {
        Patch(site, {4.6, 0, 2.5}, {3.8, 8}, Grass);
        Tree(site, {4.6, 0, 4.5}, 3.6);
        Tree(site, {5, 0, 0.5});
        return;
    }
    Raise(site,
        {.at = {-2, 0, 4.4},
            .size = {8.6, 4},
            .storeys = site.Count(0, 0, 2, 3),
            .wall = Concrete,
            .glazing = Glazing::Ribbon,
            .roof = Roof::Sawtooth});
    DisplayTower(site);
}

void Trades::Energy(Site& site)
{
    BackGarden(site);
    Patch(site, {3.9, 0, -3.9}, {5, 5}, Sand);
    const Block station = Raise(site,
        {.at = {-2.5, 0, 0},
            .size = {site.Grow(4.5, 5.5, 6.5, 7), 4.4},
            .storeys = site.Count(1, 1, 2, 2),
            .wall = White,
            .glazing = Glazing::Ribbon,
            .entrance = Entrance::Door});
    Bolt(site, station.Top(0, -0.6), site.Grow(3, 3.4, 3.8, 4.6));
    Turbine(site, {site.Grow(3.5, 3.5, 3.6, 2.8), 0, 3.5}, site.Grow(6, 8.2, 10.8, 14.2), site.accent);
    // Panels fill rows of two. The division is between integers and must come before the factor
    // 1.8: panel 3 lands in column 1, row 1, at x 5 and z -3.5.
    for (int panel = 0; panel < site.Count(4, 6, 6, 6); ++panel)
        SolarPanel(site, {2.8 + panel % 2 * 2.2, 0, -5.3 + panel / 2 * 1.8});
    FlowerBed(site, {-5, 0, -5.9}, 2.4, Yellow);
    Person(site, {-2, 0, -4.4}, Orange);
    if (site.stage == 0)
        Tree(site, {-4.6, 0, 4.8});
    else
        Turbine(site, {-3.6, 0, 5}, site.Grow(0, 6.4, 9, 11.4), site.accent);
    Batteries(site);
    if (site.stage == 3)
        Silo(site, {4.8, 0, 0.8}, 1.4, 4, site.accent);
}
