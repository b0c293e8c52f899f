/*
 * Builds a depot, an airline, a shipyard and a rocket site, each around one large machine or
 * vehicle. Ground surfaces go down first, then the vehicles and buildings are set on them at
 * heights chosen to rest on those surfaces. Shared values such as the rocket's height and pad are
 * worked out once and passed to the helpers, so the pad, rocket and gantry keep matching
 * proportions. Cranes return the point of their hook, and the load is hung from it.
 */
#include "scenes/models/trades/Trades.h"

#include "scenes/models/kit/Kit.h"

using namespace Paints;

namespace {

void Parcel(MeshBuilder& mesh, Vec3 base, float size)
{
    const auto figure = mesh.At(base, 20, size);
    mesh.Box({}, {1.2, 1, 1}, Wood.Lighter(0.15));
    // The tape is slightly deeper than the parcel, 1.04 against 1, and ends 0.02 above its top, so
    // it shows on both surfaces instead of coinciding with them.
    mesh.Box({0, 0.55, 0}, {0.24, 0.47, 1.04}, Cream);
    mesh.Panel({0.33, 0.14, -0.52}, {0.34, 0.24}, White);
    Cutout(mesh, {-0.35, 0.12, -0.5},
        {{-0.04, 0}, {0.04, 0}, {0.04, 0.18}, {0.12, 0.18}, {0, 0.34}, {-0.12, 0.18}, {-0.04, 0.18}}, 0.03, Red);
}

void ControlTower(MeshBuilder& mesh, Vec3 base, float height, Color color)
{
    // The cabin above the shaft takes 0.5, 1.1 and 0.5, and the aerial and a little slack make up
    // the 3.2. Height must therefore exceed 3.2; the lowest tower, 4.8, has a shaft of 1.6.
    const float shaft = height - 3.2f;
    const auto tower = mesh.At(base);
    // Each band starts with the radius at which the one below ends. The fifth ends at 0.85, which
    // is the lower radius of the cabin's foot, so changing the taper or the number of bands breaks
    // that joint.
    for (int band = 0; band < 5; ++band)
        mesh.Lathe({0, shaft * band / 5, 0}, {{1.25 - 0.08 * band, 0}, {1.17 - 0.08 * band, shaft / 5}},
            band % 2 == 0 ? White : color);
    mesh.Frustum({0, shaft, 0}, 0.85, 1.7, 0.5, White);
    mesh.Lathe({0, shaft + 0.5, 0}, {{1.35, 0}, {1.7, 1.1}}, LitGlass, 8, Glass);
    mesh.Frustum({0, shaft + 1.6, 0}, 1.9, 0.9, 0.5, color);
    Aerial(mesh, {0, shaft + 2.1, 0}, 1);
}

// Modelled ten units tall. Each section of the body starts with the radius and height at which the
// last ends, so these pairs must be changed together or the skin splits.
void Rocket(MeshBuilder& mesh, Vec3 base, float height, Color color)
{
    const auto figure = mesh.At(base, 0, height / 10);
    mesh.Lathe({}, {{0.85, 0.3}, {0.5, 1.2}, {0.9, 1.2}}, Slate, 10);
    mesh.Lathe({}, {{0.9, 1.2}, {1.2, 2.8}}, White, 10);
    mesh.Lathe({}, {{1.2, 2.8}, {1.28, 3.6}}, color, 10);
    mesh.Lathe({}, {{1.28, 3.6}, {1.3, 6}, {1.05, 7.6}}, White, 10);
    mesh.Lathe({}, {{1.05, 7.6}, {0.6, 9}, {0, 10}}, color, 10);
    Drum(mesh, {0, 5.6, -1.15}, 0.66, 0.35, Slate);
    Dot(mesh, {0, 5.6, -1.37}, 0.48, LitGlass);
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const auto fin = mesh.At({}, yaw);
        // The outline's inner points lie within the body, so no gap shows at the root, and its
        // lowest point is at 0: the rocket stands on its fins while the nozzle hangs at 0.3.
        Cutout(mesh, {}, {{0.8, 1.4}, {1.7, 0.9}, {2.1, 0}, {2.2, 1.9}, {1.1, 3.4}}, 0.24, color);
    }
}

// Takes the same arguments as the other vehicles, so Shipyard can hand it to Park in place of one.
// Three decks of 0.3 stacked from 0.8 end at 1.7, where the funnels start.
void Liner(MeshBuilder& mesh, Color color)
{
    Vehicles::Hull(mesh, color);
    for (int deck = 0; deck < 3; ++deck) {
        const Vec3 base(0, 0.8 + 0.3 * deck, -0.3);
        const Vec3 size(1.25 - 0.17 * deck, 0.3, 2.4 - 0.4 * deck);
        mesh.Box(base, size, White);
        // The decks hold 6, 5 and 4 windows. Each window is one bar through the whole ship, 0.03
        // wider than the deck, and so shows on both sides.
        for (int cabin = 0; cabin < 6 - deck; ++cabin)
            mesh.Box(base + Vec3(0, 0.12, Spread(cabin, 6 - deck, 0.36)), {size.x + 0.03, 0.12, 0.22}, Glass);
    }
    for (float z : {-0.7f, 0.05f}) {
        mesh.Lathe({0, 1.7, z}, {{0.22, 0}, {0.22, 0.4}}, Yellow);
        mesh.Cylinder({0, 2.1, z}, 0.22, 0.13, Ink);
    }
}

void Airfield(Site& site)
{
    Patch(site, {0, 0, -3}, {13.2, 7.2}, Tarmac);
    Patch(site, {0, 0, 3.6}, {13.2, 6}, Grass);
    for (int dash = 0; dash < 5; ++dash) {
        site.Floor({Spread(dash, 5, 2.4), 0.09, -3}, {1.3, 0.22}, White);
        site.Box({Spread(dash, 5, 3), 0, -6.3}, Vec3(0.22), Lamplight);
    }
}

void LoadingYard(Site& site)
{
    for (int bay = 0; bay < 3; ++bay) {
        // The middle bay's lorry stands 0.8 further forward. The line marking uses only the x of
        // this place, 1.25 being half the bay spacing, so the lines stay level with each other.
        const Vec3 place(-2.2 + Spread(bay, 3, 2.5), 0.05, -3.4 - bay % 2 * 0.8);
        site.Floor({place.x + 1.25, 0.09, -3.4}, {0.12, 5}, Yellow);
        if (bay < site.Count(2, 3, 3, 3))
            Park(site, Vehicles::Lorry, place, 180, site.accent, 1.1);
    }
    // Containers fill a layer of three before the next starts, by integer division and remainder:
    // box 5 goes to layer 1, row 2, at y 1.25 and z -5.4.
    for (int box = 0; box < site.Count(2, 3, 5, 8); ++box)
        Container(site, {4.6, 0.05 + 1.2 * (box / 3), -2.2 - 1.6 * (box % 3)}, Toy(box + 2));
}

void Gantry(Site& site, Vec3 pad, float height)
{
    // The distance grows with the rocket, because its fins reach out to 0.22 of its height.
    const Vec3 gantry = pad + Vec3(height * 0.2 + 0.8, 0, 2);
    Lattice(site, gantry, {1.4, 1.2}, height * 0.8, Red, White);
    site.ClosedBox(gantry + Vec3(0, height * 0.8, 0), {1.7, 0.25, 1.7}, Slate);
    // The arms run to the rocket's axis and so end hidden inside its body. Both levels are below
    // 0.8, the height of the gantry itself.
    for (float level : {0.5f, 0.72f})
        site.Beam(gantry + Vec3(0, height * level, 0), pad + Vec3(0, height * level, 0), 0.3, Steel);
}

} // namespace

void Trades::Depot(Site& site)
{
    Patch(site, {0, 0, -3.2}, {13.2, 6.8}, Tarmac);
    Patch(site, {0, 0, 3.5}, {13.2, 6.2}, Grass);
    const Block shed = Raise(site,
        {.at = {-2.2, 0, 3},
            .size = {site.Grow(7, 7.6, 7.8, 8.2), site.Grow(5, 5.5, 6, 6.2)},
            .storeys = site.Count(1, 1, 2, 3),
            .wall = Navy.Lighter(0.35),
            .glazing = Glazing::Ribbon,
            .entrance = Entrance::Garage,
            .roof = site.stage == 1 ? Roof::Barrel : Roof::Flat});
    // The curved roof of stage 1 falls away from its crest, so the parcel is sunk by 0.4 there.
    Parcel(site, site.stage == 1 ? shed.Top() - Vec3(0, 0.4, 0) : shed.Top(-0.6, -0.4), site.Grow(2.3, 2.4, 2.8, 3.4));
    LoadingYard(site);
    if (site.stage >= 2) {
        // The crane is drawn while the arguments are worked out and returns its hook. The
        // container goes 1.2 lower, the same step as between layers in the yard, so its top meets
        // the hook.
        Container(site, Crane(site, {5.2, 0, 1}, site.Grow(0, 0, 10, 13.8), 3.6, site.accent) - Vec3(0, 1.2, 0), Blue);
        Crates(site, {4.4, 0, 4.8});
    } else {
        Crates(site, {3.6, 0, 1.4});
        Tree(site, {5, 0, 4.8}, 3.4);
    }
}

void Trades::Airline(Site& site)
{
    Airfield(site);
    Park(site, Vehicles::Plane, {-0.4, 0.05, -3}, 112, site.accent, site.Grow(1, 1.08, 1.15, 1.2));
    ControlTower(site, {4.7, 0, 3.6}, site.Grow(4.8, 7.2, 10, 13.8), site.accent);
    const Block hall = Raise(site,
        {.at = {-1.9, 0, 3.8},
            .size = {site.Grow(5, 7, 8, 8.8), site.Grow(4, 4.4, 4.8, 5)},
            .storeys = site.Count(1, 1, 2, 2),
            .wall = White,
            .glazing = Glazing::Curtain,
            .entrance = site.stage == 0 ? Entrance::Garage : Entrance::Lobby,
            .roof = Roof::Barrel});
    Flag(site, {-6.2, 0, -0.2}, 2.6, Orange);
    if (site.stage >= 1)
        Park(site, Vehicles::Van, {5.2, 0.05, -0.6}, -90, Yellow, 0.75);
    if (site.stage == 3) {
        site.Frustum(hall.Top() - Vec3(0, 0.2, 0), 0.6, 0.2, 2.6, Steel, 6);
        // The plane is called directly, not through Park, because it is tilted about three axes
        // and Park is given only one angle. The frame must be held until it is drawn.
        const auto climbing = site.At(hall.Top() + Vec3(0.4, 1.6, 0), Vec3(-20, 100, -22));
        Vehicles::Plane(site, site.accent);
    }
}

void Trades::Shipyard(Site& site)
{
    Pool(site, {0, 0, -3.2}, {13.2, 6.6});
    for (float x : {-2.0f, 1.0f})
        site.Box({x, 0, -3.2}, {0.6, 0.55, site.Grow(2.4, 3, 3.6, 4.4)}, Wood);
    // The two choices share a signature, so one call serves both. The hull's base at 0.5 lies just
    // below the tops of the supports at 0.55, and it rests in them without a gap.
    Park(site, site.stage < 2 ? Vehicles::Boat : Liner, {-0.3, 0.5, -3.2}, -90, site.accent,
        site.Grow(1.6, 2, 2.4, 2.9));
    const Block shed = Raise(site,
        {.at = {-2.6, 0, 3.7},
            .size = {site.Grow(5, 6, 7, 7.4), 5},
            .storeys = site.Count(1, 1, 2, 3),
            .wall = Pastel(Blue),
            .glazing = Glazing::Ribbon,
            .entrance = Entrance::Garage,
            .roof = Roof::Barrel,
            .trim = Navy.Lighter(0.15)});
    Crates(site, {2.6, 0, 5.4});
    Flag(site, shed.Top(0, -1.8), 1.2, site.accent);
    for (int bollard = 0; bollard < 4; ++bollard)
        site.Frustum({Spread(bollard, 4, 3.8), 0, 0.45}, 0.16, 0.24, 0.45, Ink, 6);
    if (site.stage == 0) {
        Container(site, {4.4, 0, 2.4}, Yellow);
        return;
    }
    // The crane is built at the origin of this turned frame, so the hook it returns is in the same
    // frame; the load has to be drawn while slewed is still held.
    const auto slewed = site.At({4.8, 0, 2.4}, -58);
    const Vec3 hook = Crane(site, {}, site.Grow(0, 7.6, 10.4, 14), site.Grow(0, 5, 6, 6.5), Yellow);
    site.ClosedBox(hook - Vec3(0, 0.3, 0), {2, 0.3, 1}, site.accent);
}

void Trades::Rocketry(Site& site)
{
    const float height = site.Grow(5.4, 7.6, 10.4, 13.8);
    const Vec3 pad(2, 0, 1.6);
    Patch(site, {-4.3, 0, 0}, {4.6, 13}, Grass);
    Bush(site, {-5.6, 0, -2});
    // The pad widens with the rocket: at height 10.4 its upper radius is about 3.06, while the
    // fins reach 2.29. The disc repeats that radius and the 0.4 height to close the ring exactly.
    site.Lathe(pad, {{height * 0.16 + 1.9, 0}, {height * 0.16 + 1.4, 0.4}}, Yellow, 16, Ink);
    site.Disc(pad + Vec3(0, 0.4, 0), height * 0.16 + 1.4, Tarmac, 16);
    Rocket(site, pad + Vec3(0, 0.4, 0), height, site.accent);
    const Block control = Raise(site,
        {.at = {-4.3, 0, 2},
            .size = {4, 5},
            .storeys = site.Count(1, 1, 2, 3),
            .wall = White,
            .glazing = Glazing::Ribbon,
            .entrance = Entrance::Door,
            .trim = Navy.Lighter(0.15)});
    Dish(site, control.Top(), site.Grow(1, 1.3, 1.6, 1.9), -25);
    for (int tank = 0; tank < site.Count(1, 1, 2, 2); ++tank)
        Silo(site, {5.4 - 2.3 * tank, 0, -5}, 1, 2.2, Orange);
    Park(site, Vehicles::Van, {-0.6, 0, -5.2}, -90, Navy);
    Flag(site, {-5.6, 0, -4.6}, 2.8, site.accent);
    Person(site, {-3.4, 0, -3}, Orange);
    Gantry(site, pad, height);
    if (site.stage == 3)
        for (float side : BothSides)
            Steam(site, pad + Vec3(side * 1.6, 0.2, -2.4), 1.3);
}
