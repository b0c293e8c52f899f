/*
 * Builds the plots of four country trades, with private helpers for the figures and structures
 * they display. Each trade lays the ground, raises its main building in sizes picked by the stage,
 * and uses the block's Top to place a figure on the roof. Stages run from 0 to 3, and later ones
 * add buildings, vehicles or towers. Some positions change with the stage to make room, so sizes
 * and coordinates have to be adjusted together. Most figures are modelled about one unit high and
 * scaled by a frame.
 */
#include "scenes/models/trades/Trades.h"

#include "scenes/models/kit/Kit.h"

using namespace Paints;

namespace {

constexpr Paint Pane{Color::Hex(0xA8E6DC), 0.6};

void Cow(MeshBuilder& mesh, Vec3 base, float yaw, float scale = 1)
{
    const auto animal = mesh.At(base, yaw, scale);
    mesh.ClosedBox({0, 0.45, 0}, {1.5, 0.75, 0.8}, White);
    // The patches are 0.86 deep against the body's 0.8, so they show 0.03 proud on both flanks.
    // This one also reaches 1.23, just over the back at 1.2.
    mesh.Box({0.35, 0.75, 0}, {0.5, 0.48, 0.86}, Ink);
    mesh.Box({-0.3, 0.55, 0}, {0.35, 0.35, 0.86}, Ink);
    // The head lies at -x, so a cow with yaw 0 looks along -x rather than towards the street.
    mesh.ClosedBox({-0.9, 0.9, 0}, {0.6, 0.55, 0.55}, White);
    mesh.ClosedBox({-1.25, 0.87, 0}, {0.25, 0.32, 0.58}, Pink);
    mesh.Box({-0.72, 1.3, 0}, {0.16, 0.18, 0.95}, Ink);
    mesh.Box({-1.03, 1.24, 0}, {0.1, 0.1, 0.6}, Ink);
    for (float x : {-0.55f, 0.55f})
        for (float z : {-0.26f, 0.26f})
            mesh.Beam({x, 0, z}, {x, 0.45, z}, 0.22, White);
}

void MilkBottle(MeshBuilder& mesh, Vec3 base, float height, Color label)
{
    const auto figure = mesh.At(base, 0, height);
    mesh.Lathe({}, {{0.17, 0}, {0.19, 0.03}, {0.19, 0.3}}, White, 10);
    // The profile is split so that the label can have its own paint. Its radius of 0.19 at 0.3 and
    // 0.52 has to match the white parts, or the wall would show a step.
    mesh.Lathe({}, {{0.19, 0.3}, {0.19, 0.52}}, label, 10);
    mesh.Lathe({}, {{0.19, 0.52}, {0.19, 0.62}, {0.1, 0.8}, {0.1, 0.94}}, White, 10);
    mesh.Cylinder({0, 0.94, 0}, 0.12, 0.06, Blue, 10);
    // The dot sits at the middle of the label, (0.3 + 0.52) / 2 = 0.41, on the side facing -z.
    Dot(mesh, {0, 0.41, -0.19}, 0.06, White);
}

void GiantFlower(MeshBuilder& mesh, Vec3 base, float height, Color color)
{
    const auto figure = mesh.At(base, 0, height);
    mesh.Frustum({}, 0.1, 0.15, 0.18, Brick);
    mesh.Beam({}, {0, 0.72, 0}, 0.045, Pine);
    for (float side : BothSides)
        Cutout(mesh, {0, 0.22, 0}, {{0, 0}, {side * 0.17, 0.04}, {side * 0.25, 0.2}, {side * 0.07, 0.14}}, 0.03, Leaf);
    // The flower head is built flat and then tipped 60 degrees, so that its top looks towards the
    // street as well as up.
    const auto head = mesh.At({0, 0.75, -0.04}, Vec3(-60, 0, 0));
    for (int petal = 0; petal < 6; ++petal) {
        const Vec2 place = Polar(0.18, 60.0f * petal + 30);
        // Neighbouring petals are 0.18 apart but 0.115 in radius, so they overlap. Raising the odd
        // ones by 0.012 keeps their faces out of one plane.
        mesh.Frustum({place.x, petal % 2 * 0.012, place.y}, 0.115, 0.085, 0.035,
            petal % 2 == 0 ? color : color.Lighter(0.25), 6);
    }
    mesh.Dome({0, 0.04, 0}, {0.1, 0.06, 0.1}, Yellow, 7);
}

void Greenhouse(MeshBuilder& mesh, Vec3 base, Vec2 size)
{
    const float rise = size.x * 0.35f;
    // The quarter turn makes the house run front to back, so the depth, size.y, is used along
    // local x and the width along z. Local +x then points at the street.
    const auto house = mesh.At(base, 90);
    mesh.Box({}, {size.y + 0.2, 0.4, size.x + 0.2}, Brick);
    mesh.Box({}, {size.y, 1.7, size.x}, Pane);
    mesh.GableRoof({0, 1.7, 0}, {size.y, rise, size.x}, Pane, Pane);
    mesh.Beam({-size.y / 2, 1.7 + rise, 0}, {size.y / 2, 1.7 + rise, 0}, 0.18, White);
    // The next two beams frame the gable at local +x, the end that faces the street.
    mesh.Beam({size.y / 2, 1.7, -size.x / 2}, {size.y / 2, 1.7, size.x / 2}, 0.14, White);
    mesh.Beam({size.y / 2, 0, 0}, {size.y / 2, 1.7 + rise, 0}, 0.12, White);
    for (int rib = 0; rib < 4; ++rib)
        for (float side : BothSides) {
            // Four ribs at a third of the depth reach from end to end: for a depth of 5.5 they
            // stand at -2.75, -0.92, 0.92 and 2.75.
            const Vec3 eave(Spread(rib, 4, size.y / 3), 1.7, side * size.x / 2);
            mesh.Beam({eave.x, 0, eave.z}, eave, 0.14, White, 3);
            mesh.Beam(eave, {eave.x, 1.7 + rise, 0}, 0.14, White, 3);
        }
}

void Log(MeshBuilder& mesh, Vec3 center, float length)
{
    Drum(mesh, center, 0.42, length, Bark, 6);
    // The pale disc stands 0.03 in front of the cut end, and its smaller radius leaves a ring of
    // bark around it. The far end gets none.
    Dot(mesh, center - Vec3(0, 0, length / 2 + 0.03), 0.33, Sand, 6);
}

void LogPile(MeshBuilder& mesh, Vec3 base, int rows)
{
    // A row has one log fewer than the row below, so 3 rows take 3 + 2 + 1 = 6 logs. Centring
    // shifts a row by half a pitch, which lays its logs over the hollows beneath.
    for (int row = 0; row < rows; ++row)
        for (int log = 0; log < rows - row; ++log)
            Log(mesh, base + Vec3(Spread(log, rows - row, 0.82), 0.37 + 0.68 * row, log % 2 * 0.15), 3);
}

void SawBlade(MeshBuilder& mesh, Vec3 base, float height)
{
    const auto figure = Displayed(mesh, base, height);
    std::vector<Vec2> teeth;
    // A tooth rises over 27 degrees from radius 0.47 to 0.6 and drops back within the next 3,
    // which gives the saw its slanted teeth.
    for (int tooth = 0; tooth < 12; ++tooth)
        teeth.insert(teeth.end(), {Polar(0.47, 30.0f * tooth), Polar(0.6, 30.0f * tooth + 27)});
    // With its centre at 0.4 and tips at 0.6, the blade tops out near 1 and sinks 0.2 below the
    // base, as if cutting into the roof.
    Cutout(mesh, {0, 0.4, 0}, teeth, 0.05, Steel);
    // The front faces step forward from the blade at -0.025 through this disc at -0.04 and the hub
    // at -0.06 to the last dot at -0.08, so none hides the next.
    Dot(mesh, {0, 0.4, -0.04}, 0.38, Concrete.Lighter(0.5), 12);
    Drum(mesh, {0, 0.4, 0}, 0.17, 0.12, Red);
    Dot(mesh, {0, 0.4, -0.08}, 0.06, Ink, 6);
}

void Lighthouse(Site& site)
{
    // The bands set the height of the whole tower. With 6 the gallery starts at 8.4, the lantern
    // at 8.75 and the roof at 9.85.
    const int bands = site.Count(0, 0, 4, 6);
    const auto lighthouse = site.At({4.7, 0, 2.4});
    for (int band = 0; band < bands; ++band)
        site.Lathe(
            {0, 1.4 * band, 0}, {{1.6 - 0.1 * band, 0}, {1.5 - 0.1 * band, 1.4}}, band % 2 == 0 ? Red : White, 10);
    site.Frustum({0, 1.4 * bands, 0}, 1, 1.55, 0.35, Slate, 10);
    site.Cylinder({0, 1.4 * bands + 0.35, 0}, 0.8, 1.1, Lamplight);
    site.Cone({0, 1.4 * bands + 1.45, 0}, 1.15, 1, Red);
}

} // namespace

void Trades::Dairy(Site& site)
{
    Patch(site, {}, {13, 13}, Grass);
    // The sand lies 0.04 above the grass so that the two don't share a plane.
    Patch(site, {-2.5, 0.04, -3.5}, {2.2, 5.8}, Sand);
    const Block barn = Raise(site,
        {.at = {-2.5, 0, 2},
            .size = {site.Grow(5, 5.5, 6.5, 7), site.Grow(5, 6, 7, 7.5)},
            .storeys = site.Count(1, 1, 2, 2),
            .wall = Red,
            .entrance = Entrance::Door,
            .roof = Roof::FrontGable,
            .trim = site.accent.Darker(0.1)});
    // The turret is sunk 0.4 into the roof, which leaves 0.6 of its height showing. The hip roof
    // starts at exactly that point.
    site.Box(barn.Top(0, 1.2) - Vec3(0, 0.4, 0), {1, 1, 1}, White);
    site.HipRoof(barn.Top(0, 1.2) + Vec3(0, 0.6, 0), {1.4, 0.6, 1.4}, Red);
    Fence(site, {-0.6, 0, -6.2}, {6.2, 0, -6.2});
    Fence(site, {6.2, 0, -6.2}, {6.2, 0, -2.4});
    Cow(site, {2.2, 0, -4.2}, -20, 1.35);
    MilkBottle(site, {3.9, 0, site.Grow(1, 1.5, 3.6, 3.9)}, site.Grow(4.8, 7, 10, 13.6), site.accent);
    Drum(site, {-5.2, 0.6, -4.5}, 0.65, 1.1, Yellow);
    if (site.stage < 2)
        Tree(site, {5.2, 0, 5.2}, 3.4);
    Cow(site, {4.7, 0, -2.8}, 200);
    FlowerBed(site, {-5.1, 0, -6}, 2.2, Yellow);
    if (site.stage >= 1)
        Park(site, Vehicles::Van, {-2.5, 0.05, -4.8}, 180, site.accent);
    if (site.stage >= 2)
        Silo(site, {-5.4, 0, 5.5}, 1.15, site.Grow(0, 0, 7.5, 10), Blue);
    if (site.stage == 3) {
        Raise(site, {.at = {3.6, 0, 0}, .size = {5, 2.6}, .entrance = Entrance::Shop, .roof = Roof::Gable});
        // The crate is sunk by 1.3 and is 1.5 high, so its top is 0.2 above the roof point, where
        // the cow's feet go.
        site.Box(barn.Top(0, -1.8) - Vec3(0, 1.3, 0), {2.8, 1.5, 1.6}, Wood);
        Cow(site, barn.Top(0, -1.8) + Vec3(0, 0.2, 0), 0, 1.7);
    }
}

void Trades::Fishery(Site& site)
{
    BackGarden(site, Sand);
    Pool(site, {0, 0, -4.3}, {13, 4.4});
    for (int plank = 0; plank < 7; ++plank)
        site.Box({-1.8, 0.1, -5.6 + 0.6 * plank}, {1.8, 0.3, 0.52}, Wood);
    // Turned by 90, the boat lies along x. At its largest it is 4 * 1.45 = 5.8 long and reaches
    // back to x = -0.3, clear of the pier's edge at -0.9.
    Park(site, Vehicles::Boat, {2.6, 0, -4.4}, 90, Red, site.Grow(1, 1.15, 1.3, 1.45));
    const Block market = Raise(site,
        {.at = {-1.8, 0, 2.6},
            .size = {site.Grow(6, 7, 8, 8.6), site.Grow(4.5, 5, 5.5, 6)},
            .storeys = site.Count(1, 1, 2, 3),
            .wall = Pastel(Water),
            .entrance = Entrance::Shop,
            .roof = site.stage == 0 ? Roof::Flat : Roof::Gable});
    Fish(site, market.Top(0, site.stage == 0 ? -0.5 : 0), site.Grow(2.8, 3.1, 3.6, 4.4), Orange);
    Crates(site, {3.4, 0, -1}, Pastel(Blue));
    Person(site, {-1.8, 0.4, -4.6}, Yellow);
    if (site.stage < 2) {
        Palm(site, {4.8, 0, 4.4});
        if (site.stage == 1)
            Raise(site,
                {.at = {4, 0, 1.6},
                    .size = {3, 3},
                    .wall = Yellow,
                    .entrance = Entrance::Door,
                    .roof = Roof::FrontGable});
        // The early stages must stop here: Lighthouse has no bands for them and would set its
        // lantern on the ground.
        return;
    }
    Park(site, Vehicles::Boat, {-4.5, 0, -4.4}, -70, Yellow, 0.8);
    Lighthouse(site);
}

void Trades::Florist(Site& site)
{
    BackGarden(site);
    const Block shop = Raise(site,
        {.at = {site.Grow(-0.5, -2.4, -2.4, -2.4), 0, 1.6},
            .size = {site.Grow(6, 6.5, 7, 7.4), site.Grow(4.5, 5, 6, 7)},
            .storeys = site.Count(1, 1, 2, 3),
            .wall = Pastel(Yellow),
            .entrance = Entrance::Shop,
            .roof = Roof::Garden});
    GiantFlower(site, shop.Top(-0.6, 0), site.Grow(3.6, 5, 5.8, 7.2), Pink.Mix(Red, 0.2));
    for (int bed = 0; bed < 4; ++bed)
        FlowerBed(site, {BothSides[bed % 2] * 4.2, 0, -5.7 + bed / 2 * 1.5}, 3.4,
            std::array{Red, Violet, Yellow, Pink}.at(bed));
    Person(site, {-0.5, 0, -4}, Violet);
    if (site.stage == 0) {
        Tree(site, {4.8, 0, 2.5}, 3.8, Pink);
        GiantFlower(site, shop.Top(1.5, -0.8), 2.4, Orange);
        Tree(site, {-5.2, 0, 4.8});
        return;
    }
    // In the last stage the greenhouse is shorter and ends at z = -0.2 + 1.8 = 1.6. That is where
    // the round tower of radius 2.4 about z = 4 begins.
    Greenhouse(site, {4, 0, site.stage == 3 ? -0.2 : 1}, {4, site.stage == 3 ? 3.6 : 5.5});
    if (site.stage >= 2)
        GiantFlower(site, shop.Top(2.1, -1.6), site.Grow(0, 0, 3, 4), Orange);
    if (site.stage == 3) {
        // The inner call builds the lower storey and returns its top, on which the outer call
        // stands the second.
        const Vec3 drum = RoundStorey(site, RoundStorey(site, {4, 0, 4}, 2.4, White, White), 2.4, White, White);
        site.Lathe(drum, {{2.4, 0}, {2.1, 1.2}, {1.2, 2.1}, {0, 2.4}}, Pane, 12, LitGlass);
    }
}

void Trades::Sawmill(Site& site)
{
    Patch(site, {0, 0, 4}, {13, 5}, Grass);
    Patch(site, {0, 0, -2.5}, {13, 8}, Sand);
    const Block mill = Raise(site,
        {.at = {-1.6, 0, 2},
            .size = {site.Grow(6, 7, 8, 8.6), site.Grow(4, 5, 5.5, 6)},
            .storeys = site.Count(1, 1, 2, 3),
            .wall = site.accent.Lighter(0.2),
            .entrance = Entrance::Garage,
            .roof = Roof::Gable,
            .trim = Pine});
    SawBlade(site, mill.Top(0, -0.4), site.Grow(2.3, 3.2, 3.8, 5));
    LogPile(site, {4.6, 0, -4.4}, site.Count(3, 3, 4, 4));
    // The stack gains a layer with each stage, from 3 to 6. The pitch of 0.28 leaves a 0.04 gap
    // between layers.
    for (int layer = 0; layer < 3 + site.stage; ++layer)
        site.Box({-4.8, 0.28 * layer, -5}, {2.6 - layer % 2 * 0.25, 0.24, 1.4}, layer % 2 == 0 ? Wood : Cream);
    Fir(site, {5.4, 0, 5.4}, site.Grow(3.6, 3.8, 4, 4));
    if (site.stage < 2) {
        Fir(site, {3.6, 0, 3.4}, 4.4);
        Fir(site, {5.5, 0, 1.8});
    }
    if (site.stage == 0)
        LogPile(site, {1.4, 0, -4}, 2);
    else
        Park(site, Vehicles::Lorry, {-0.8, 0, -4.3}, 200, Red);
    Person(site, {-2.8, 0, -3.2}, Red);
    if (site.stage >= 2) {
        Raise(site,
            {.at = {4.5, 0, 1.4},
                .size = {3.4, 4},
                .wall = Red,
                .entrance = Entrance::Door,
                .roof = Roof::FrontGable,
                .trim = Steel});
        Chimney(site, {3.4, 0, 5.4}, site.Grow(0, 0, 7, 9.5));
    }
    if (site.stage == 3) {
        const Vec3 hook = Crane(site, {5.2, 0, -2}, 8.5, 4, Yellow);
        // Crane returns the hook's position, so the log follows when the crane's place or size
        // changes.
        const auto slung = site.At(hook, 70);
        Log(site, {0, -0.3, 0}, 2.6);
    }
}
