/*
 * Builds a bank, a clinic, a radio station and a software office, with the same pattern in each:
 * raise a block, then set the trade's emblem on its roof. The emblems are modelled about one unit
 * tall and scaled, so their inner numbers are fractions of the height. Where a building gains
 * upper parts, the point or block that marks the top is replaced as they are added, and the emblem
 * is placed last on whatever is then highest. The stage decides which extra parts appear and
 * sometimes moves the main block to make room.
 */
#include "scenes/models/trades/Trades.h"

#include "scenes/models/kit/Kit.h"

using namespace Paints;

namespace {

void Coin(MeshBuilder& mesh, Vec3 base, float height)
{
    const auto figure = Displayed(mesh, base, height);
    mesh.Box({0, -0.05, 0}, {0.45, 0.14, 0.3}, Marble);
    Drum(mesh, {0, 0.52, 0}, 0.49, 0.16, Gold, 14);
    Dot(mesh, {0, 0.52, -0.09}, 0.39, {Gold.color.Mix(Orange, 0.6), Gold.glow}, 14);
    const Paint relief{Yellow.Lighter(0.45), Gold.glow};
    Tube(mesh, {0, 0.52, -0.1},
        {{0.14, 0.15}, {0, 0.2}, {-0.13, 0.15}, {-0.12, 0.05}, {0.12, -0.05}, {0.13, -0.15}, {0, -0.2}, {-0.14, -0.15}},
        0.045, relief);
    // The bar runs from 0.22 to 0.82 and so passes the curve, which spans 0.32 to 0.72, by 0.1 at
    // both ends.
    mesh.Box({0, 0.22, -0.1}, {0.05, 0.6, 0.05}, relief);
}

/// Steps, columns and a pediment before a wall.
void Portico(MeshBuilder& mesh, Vec3 base, float width, float height, Color roof)
{
    const auto porch = mesh.At(base);
    // The steps are nested boxes that all start on the ground. Each is 0.4 shallower and its
    // centre 0.2 further back, so their rear faces all stay on the wall at z 0 while the fronts
    // recede from -2.7 to -1.9.
    for (int step = 0; step < 3; ++step)
        mesh.Box({0, 0, -1.35 + 0.2 * step}, {width + 0.8 - 0.4 * step, 0.13 * (step + 1), 2.7 - 0.4 * step},
            step % 2 == 0 ? White : Marble);
    // The bank's widths run from 4 to 6.8, so only its last stage gets six columns. The spacing
    // divides by the gaps, not the columns, which leaves the outer ones 0.45 inside the edges.
    const int columns = width > 6.5f ? 6 : 4;
    // Columns start at 0.39, the top of the third step, and end at height - 0.35, where the beam
    // above them begins.
    for (int column = 0; column < columns; ++column)
        mesh.Lathe({Spread(column, columns, (width - 0.9) / (columns - 1)), 0, -1.4},
            {{0.44, 0.39}, {0.28, 0.6}, {0.24, height - 0.55}, {0.42, height - 0.35}}, White, 6);
    mesh.ClosedBox({0, height - 0.35, -0.9}, {width, 0.35, 1.8}, White);
    const auto pediment = mesh.At({0, height, -0.7});
    BuildRoof(mesh, {.size = {width * 0.9, 2}, .wall = White, .roof = Roof::FrontGable}, roof);
}

void Cross(MeshBuilder& mesh, Vec3 base, float height, Color color)
{
    const auto figure = Displayed(mesh, base, height);
    Drum(mesh, {0, 0.48, 0}, 0.52, 0.16, {color, 0.3}, 14);
    // Both bars are centred on 0.48 like the disc behind them. Their depths differ by 0.01 so that
    // the faces do not coincide where the bars cross.
    mesh.Box({0, 0.13, 0}, {0.24, 0.7, 0.26}, {White, 0.5});
    mesh.Box({0, 0.36, 0}, {0.7, 0.24, 0.25}, {White, 0.5});
}

void Helipad(MeshBuilder& mesh, Vec3 base, Color color)
{
    const auto pad = mesh.At(base);
    mesh.Cylinder({}, 1.9, 0.45, Yellow, 10);
    mesh.Disc({0, 0.49, 0}, 1.65, Slate, 10);
    mesh.Sphere({0, 1.15, 0}, {1, 0.65, 0.65}, color);
    mesh.Sphere({-0.45, 1.25, 0}, Vec3(0.54), Glass, 6);
    mesh.Beam({0.5, 1.3, 0}, {1.9, 1.5, 0}, 0.2, color);
    mesh.Box({1.85, 1.3, 0}, {0.25, 0.7, 0.1}, White);
    for (float yaw : {30.0f, 120.0f}) {
        // The yaw also lifts the blade slightly, to 1.815 for 30 degrees and 1.86 for 120, so the
        // crossing blades do not share a top face.
        const auto rotor = mesh.At({0, 1.8 + yaw / 2000, 0}, yaw);
        mesh.ClosedBox({}, {3.2, 0.06, 0.22}, White);
    }
}

/// The arcs of a signal on both sides of `center`.
void Waves(MeshBuilder& mesh, Vec3 center, float size, Color color)
{
    // Two arcs on each side, at 0.6 of the size and at full size. Five points 20 degrees apart run
    // from -40 to 40 around each direction, giving arcs of 80 degrees.
    for (float toward : {0.0f, 180.0f})
        for (float radius : {0.6f * size, size}) {
            std::vector<Vec2> arc;
            arc.reserve(5);
            for (int point = 0; point < 5; ++point)
                arc.push_back(Polar(radius, toward + Spread(point, 5, 20)));
            Tube(mesh, center, arc, size * 0.08, {color, 0.4});
        }
}

// The lathe profiles share the point 0.19, 0.64, where the coloured body ends and the chequered
// head starts; moving one end alone would open a gap.
void Microphone(MeshBuilder& mesh, Vec3 base, float height, Color color)
{
    const auto figure = mesh.At(base, 0, height);
    mesh.Lathe({}, {{0.24, 0}, {0.22, 0.05}, {0.04, 0.08}, {0.04, 0.3}}, Slate);
    mesh.Lathe({}, {{0, 0.34}, {0.14, 0.4}, {0.19, 0.55}, {0.19, 0.64}}, color);
    mesh.Lathe({}, {{0.19, 0.64}, {0.19, 0.85}, {0.12, 0.96}, {0, 1}}, White, 8, Concrete);
    Tube(mesh, {}, {{-0.26, 0.68}, {-0.25, 0.42}, {-0.1, 0.28}, {0.1, 0.28}, {0.25, 0.42}, {0.26, 0.68}}, 0.03, Slate);
}

void Monitor(MeshBuilder& mesh, Vec3 base, float height, Color color)
{
    const auto figure = Displayed(mesh, base, height);
    mesh.TaperedBox({0, -0.04, 0}, {0.6, 0.3, 0.3}, {0.14, 0.08}, Concrete);
    mesh.Box({0, 0.18, 0}, {1.3, 0.82, 0.12}, White);
    // The screen lies in front of the case's face at -0.06, and the brackets and slash lie a
    // little further out at -0.08, so each layer stays visible.
    mesh.Panel({0, 0.25, -0.075}, {1.18, 0.69}, color.Darker(0.6));
    const Paint code{Color::Hex(0x7DF5C0), 0.3};
    // One bracket outline is mirrored by the sign of side, so the two always match.
    for (float side : BothSides)
        Cutout(mesh, {0, 0.6, -0.08},
            {{side * 0.22, 0.22}, {side * 0.48, 0}, {side * 0.22, -0.22}, {side * 0.22, -0.1}, {side * 0.34, 0},
                {side * 0.22, 0.1}},
            0.04, code);
    mesh.Beam({-0.08, 0.35, -0.08}, {0.08, 0.85, -0.08}, 0.075, Gold);
}

} // namespace

void Trades::Bank(Site& site)
{
    BackGarden(site);
    const Block hall = Raise(site,
        {.at = {0, 0, 2.2},
            .size = {site.Grow(7, 8.5, 10.5, 12), site.Grow(5, 6, 6.5, 7.4)},
            .storeys = site.Count(1, 2, 2, 2),
            .wall = Marble,
            .entrance = Entrance::Door});
    Portico(site, hall.Front(), site.Grow(4, 4.6, 5.6, 6.8), hall.Height() - 0.1, site.accent);
    // Holds the place for the coin. Below stage 2 that is the hall's roof; later the upper block's
    // top replaces it, so the coin must be placed after this choice.
    Vec3 top = hall.Top(0, 0.8);
    if (site.stage >= 2)
        top = Raise(site,
            {.at = top,
                .size = {site.Grow(0, 0, 5, 5.6), 4.2},
                .storeys = site.stage - 1,
                .wall = Marble,
                .glazing = Glazing::Curtain,
                .roof = site.stage == 3 ? Roof::Mansard : Roof::Flat})
                  .Top();
    Coin(site, top, site.Grow(3.4, 3.6, 3.8, 3.9));
    for (float side : BothSides) {
        Patch(site, {side * 5, 0, -4.8}, {3, 3.4}, Grass);
        Tree(site, {side * 5.2, 0, -4.6}, 2.6);
        StreetLamp(site, {side * 2.8, 0, -5.8});
        // The round corner storey returns the point on which its dome rests, and the dome's radius
        // of 1.2 overhangs the storey's 1.1. Stage 2 has flags here, and lower stages leave the
        // roof corners bare.
        if (site.stage == 3)
            site.Dome(RoundStorey(site, hall.Top(side * 4.5, -1.6), 1.1, Marble, White), Vec3(1.2), Gold);
        else if (site.stage == 2)
            Flag(site, hall.Top(side * 4.3, -2), 2.2, site.accent);
    }
    if (site.stage >= 1)
        Fountain(site, {0, 0, -5.3});
}

void Trades::Clinic(Site& site)
{
    BackGarden(site);
    // The ward starts in the centre and moves left once there is a wing. It then ends at x 0.9 and
    // the wing starts at 1, so widening either makes them collide.
    const Block ward = Raise(site,
        {.at = {site.stage == 0 ? 0 : -2.6, 0, 2.2},
            .size = {7, site.Grow(5, 5.5, 6, 6.5)},
            .storeys = site.Count(1, 2, 3, 5),
            .wall = White,
            .glazing = Glazing::Ribbon,
            .entrance = Entrance::Lobby});
    Cross(site, ward.Top(0, -0.8), site.Grow(3.1, 3.3, 3.5, 3.6), site.accent.Darker(0.1));
    ParkingBays(site, {4.2, 0, -4.6}, 2);
    Park(site, Vehicles::Van, {3.35, 0.05, -4.6}, 180, Red, 1.05);
    // The glowing light on the van's roof is placed in site coordinates, so it does not follow if
    // the van is moved.
    site.Box({3.35, 1.5, -5.2}, {0.7, 0.25, 0.25}, {Blue, 0.6});
    Tree(site, {-5.4, 0, -4.6}, 2.8, Pink);
    Bench(site, {-3, 0, -5.5});
    Person(site, {-0.6, 0, -3.8}, site.accent);
    if (site.stage == 0) {
        Tree(site, {5.2, 0, 4});
        return;
    }
    // Reached only from stage 1, so the wing has at least one storey. Its roof holds a garden with
    // a tree at first and a flat helicopter pad later.
    const Block wing = Raise(site,
        {.at = {3.6, 0, 2.2},
            .size = {5.2, 5},
            .storeys = site.stage,
            .wall = Pastel(site.accent),
            .entrance = Entrance::Garage,
            .roof = site.stage == 1 ? Roof::Garden : Roof::Flat,
            .trim = White});
    if (site.stage == 1)
        Tree(site, wing.Top(0.6, 0.4), 2.2);
    else
        Helipad(site, wing.Top(), Red);
}

void Trades::Radio(Site& site)
{
    const float mast = site.Grow(4.8, 7, 9.6, 12.6);
    // The foot of the mast is the origin for everything on it: the beacon and waves sit 0.2 above
    // the mast's top, so they rise as the mast grows.
    const Vec3 foot(3.8, 0, 2.6);
    BackGarden(site);
    const Block studio = Raise(site,
        {.at = {-2.6, 0, 1.4},
            .size = {site.Grow(5.5, 6.4, 7, 7.4), site.Grow(4.5, 5, 6, 6.5)},
            .storeys = site.Count(1, 1, 2, 3),
            .wall = Cream,
            .glazing = site.stage < 2 ? Glazing::Framed : Glazing::Ribbon,
            .entrance = Entrance::Lobby});
    // The microphone moves to the right from stage 1, when a dish takes the left of the roof.
    Microphone(site, studio.Top(site.stage == 0 ? 0 : 1, 0.2), site.Grow(3.2, 3.9, 4.4, 5), Red);
    Lattice(site, foot, {site.Grow(1.6, 2.2, 3, 3.8), 0.3}, mast, Red, White);
    site.Sphere(foot + Vec3(0, mast + 0.2, 0), Vec3(site.Grow(0.35, 0.45, 0.5, 0.6)), Beacon);
    Waves(site, foot + Vec3(0, mast + 0.2, 0), site.Grow(1.2, 1.6, 2, 2.4), Yellow);
    Dish(site, {4.4, 0, -4.2}, site.Grow(1.2, 1.4, 1.6, 1.9), 10);
    FlowerBed(site, {-5.1, 0, -5.8}, 2.2, Violet);
    Person(site, {-3.6, 0, -4}, Red);
    Park(site, Vehicles::Van, {-0.6, 0, -5.2}, 90, site.accent);
    if (site.stage >= 1)
        Dish(site, studio.Top(-1.8, -0.8), site.Grow(0, 1, 1.2, 1.4), 10);
    // The round room surrounds the mast about halfway up, at 6.2 of 12.6.
    if (site.stage == 3)
        RoundStorey(site, foot + Vec3(0, 6.2, 0), 1.9, White, site.accent);
}

void Trades::Software(Site& site)
{
    BackGarden(site);
    Block office = Raise(site,
        {.at = {0, 0, 2},
            .size = {site.Grow(6.5, 8.5, 10.5, 11.5), site.Grow(5, 6, 7, 7.5)},
            .wall = White,
            .glazing = Glazing::Curtain,
            .entrance = Entrance::Lobby,
            .roof = Roof::Garden});
    // Each pass builds on the last block and then replaces it, so office is always the highest one
    // when the monitor is placed. At stage 3 the widths go 11.5, 9.4, 7.3 and 5.2, shifted to
    // alternate sides.
    for (int level = 0; level < site.stage; ++level) {
        const float side = BothSides[level % 2];
        // Planted before office is replaced, because it belongs on the lower roof. The next block
        // is 2.1 narrower and shifted by 0.9, which leaves a terrace of 1.95 on this side and 0.15
        // on the other; the tree stands 1 from the edge.
        Tree(site, office.Top(-side * (office.size.x / 2 - 1), -office.size.y / 2 + 1.1), 2);
        office = Raise(site,
            {.at = office.Top(side * 0.9, 0.2),
                .size = office.size - Vec2(2.1, 0.8),
                .storeys = site.stage == 3 && level == 0 ? 2 : 1,
                .wall = level % 2 == 0 ? site.accent : White,
                .glazing = Glazing::Curtain,
                .roof = Roof::Garden,
                .trim = level % 2 == 0 ? White : site.accent});
    }
    Monitor(site, office.Top(0, -0.3), site.Grow(3.2, 3.3, 3.4, 3.4), site.accent);
    // The alternating z puts the middle seat one unit further back than its neighbours.
    for (int seat = 0; seat < 3; ++seat)
        site.Dome({-5 + 1.2 * seat, 0, -5.2 + seat % 2}, {0.6, 0.55, 0.6}, Toy(seat), 7);
    Fountain(site, {4.6, 0, -4.8});
    Bench(site, {2.2, 0, -5.6});
    Person(site, {0.6, 0, -4.4}, Orange);
}
