/*
 * Builds the plots of three food trades, each topped by an oversized figure of what it sells. The
 * trade functions raise the main building first, because its Top gives the point on which the
 * figure or a further round storey stands. The stage selects sizes, storeys and extra structures,
 * and Bakery returns early once a small stage is complete. The figures are built around their own
 * origin and placed by a frame, so their inner measures don't depend on the plot.
 */
#include "scenes/models/trades/Trades.h"

#include "scenes/models/kit/Kit.h"

using namespace Paints;

namespace {

void Loaf(MeshBuilder& mesh, Vec3 base, float height)
{
    const auto figure = mesh.At(base, Vec3(0), Vec3(height));
    // The profiles are turned about y, so this roll lays their axis along x. The loaf is then 2.6
    // long before scaling and a tenth deeper along z.
    const auto lying = mesh.At({0, 0.42, 0}, Vec3(0, 0, 90), {1, 1, 1.1});
    // Half the loaf is modelled and repeated with a half turn about x, which mirrors its ends. The
    // two cream strips at 0 meet as one cut 0.14 wide across the middle.
    for (float end : {0.0f, 180.0f}) {
        const auto half = mesh.At({}, Vec3(end, 0, 0));
        mesh.Lathe({}, {{0.56, 0}, {0.56, 0.07}}, Cream);
        mesh.Lathe({}, {{0.56, 0.07}, {0.6, 0.15}, {0.59, 0.4}}, Crust);
        mesh.Lathe({}, {{0.55, 0.55}, {0.56, 0.65}, {0.48, 1}, {0.28, 1.22}, {0, 1.3}}, Crust);
        mesh.Lathe({}, {{0.59, 0.4}, {0.55, 0.55}}, Cream);
    }
}

void Pretzel(MeshBuilder& mesh, Vec3 base, float height)
{
    const auto figure = Displayed(mesh, base, height);
    for (float side : BothSides) {
        // The arm starts and ends beyond the centre line, at -0.06 and -0.38, so it crosses its
        // mirror image at the bottom and again in the middle.
        std::vector<Vec2> arm{{-0.06, 0.08}, {0.2, 0.1}, {0.45, 0.24}, {0.6, 0.5}, {0.57, 0.76}, {0.4, 0.92},
            {0.2, 0.87}, {0.05, 0.68}, {-0.12, 0.42}, {-0.38, 0.16}};
        // The points are mirrored before use because both the tube and the grains of salt read
        // them.
        for (Vec2& point : arm)
            point.x *= side;
        // Shifting the arms 0.012 apart in z keeps their surfaces from coinciding where they
        // cross.
        Tube(mesh, {0, 0, side * 0.012}, arm, 0.105, Crust.Darker(0.1));
        for (std::size_t grain = 1; grain < 8; ++grain)
            Dot(mesh, {arm[grain], -0.125}, 0.028, White, 4);
    }
}

void Cup(MeshBuilder& mesh, Vec3 base, float height, Color color)
{
    const auto figure = mesh.At(base, 0, height);
    // One profile makes both saucer and bowl: it runs out to 0.85, comes back to 0.32 and climbs
    // as the wall of the cup.
    mesh.Lathe({}, {{0.4, 0}, {0.85, 0.14}, {0.5, 0.09}, {0.32, 0.09}, {0.54, 0.35}, {0.6, 0.55}}, White, 12);
    mesh.Lathe({}, {{0.6, 0.55}, {0.63, 0.8}}, color, 12);
    // The profile folds over the rim and ends inside at radius 0.55 and height 0.92, exactly where
    // the disc of coffee closes it.
    mesh.Lathe({}, {{0.63, 0.8}, {0.64, 1}, {0.56, 1}, {0.55, 0.92}}, White, 12);
    mesh.Disc({0, 0.92, 0}, 0.55, Bark, 12);
    mesh.Extrude({0, 0.92, 0},
        {{0, -0.3}, {0.28, 0.05}, {0.24, 0.22}, {0.1, 0.25}, {0, 0.13}, {-0.1, 0.25}, {-0.24, 0.22}, {-0.28, 0.05}},
        0.02, Cream);
    // Tube leaves its ends open, so the handle's path starts and stops inside the wall: at height
    // 0.35 it begins at 0.48, while the wall is at 0.54.
    Tube(mesh, {}, {{0.48, 0.35}, {0.8, 0.42}, {0.95, 0.62}, {0.86, 0.82}, {0.58, 0.82}}, 0.07, White);
    Steam(mesh, {0.15, 1, 0.3}, 0.3);
}

void Cornet(MeshBuilder& mesh, Vec3 base, float scale, int scoops, Color flavour)
{
    // There are three flavours, so scoops may be at most 3; a fourth would make at throw.
    const std::array flavours{flavour, Green.Lighter(0.5), Cream};
    const auto figure = mesh.At(base, 0, scale);
    mesh.Frustum({}, 0.35, 0.2, 0.2, White);
    mesh.Lathe({}, {{0.08, 0}, {0.5, 1.25}}, Crust.Lighter(0.3), 10, Crust.Lighter(0.1));
    for (int scoop = 0; scoop < scoops; ++scoop) {
        // The 18 degree twist is half of a ten-sided scoop's 36 degree step, so the corners of one
        // scoop fall between those of the one below.
        const auto ball = mesh.At({0, 1.2 + 0.55 * scoop, 0}, 18 * scoop, 1 - 0.12 * scoop);
        mesh.Lathe(
            {}, {{0.4, 0}, {0.66, 0.1}, {0.56, 0.24}, {0.55, 0.45}, {0.34, 0.72}, {0, 0.82}}, flavours.at(scoop), 10);
    }
    // The cherry's centre stays a little above the top scoop, by less than its radius of 0.16, so
    // it sits partly sunk. With one scoop that is 2.09 over a top at 2.02.
    mesh.Sphere({0, 1.62 + 0.47 * scoops, 0}, Vec3(0.16), Red, 6);
}

/// Tables along the street: one more with every stage.
void Terrace(Site& site, Color floor)
{
    Patch(site, {0, 0, -4.9}, {12.6, 3}, floor);
    // The outer places come first, so a terrace of three fills both ends before the middle. The
    // first two tables also take the accent colour, and the count must not exceed these four
    // places.
    constexpr std::array places{-4.8f, 4.8f, -2.3f, 2.3f};
    for (int table = 0; table < site.Count(3, 4, 4, 4); ++table)
        Parasol(site, {places.at(table), 0, -5}, table < 2 ? site.accent : Yellow);
}

void BakeryForecourt(Site& site)
{
    Parasol(site, {-4.8, 0, -5}, site.accent);
    Parasol(site, {-2.4, 0, -5.4}, Yellow);
    FlowerBed(site, {3.2, 0, -5.8}, 2.4, Red);
    Person(site, {-0.9, 0, -3.8}, Blue);
    StreetLamp(site, {6.2, 0, -6.2});
}

void Bakehouse(Site& site)
{
    const Block oven = Raise(site, {.at = {4.5, 0, 0}, .size = {3.6, 4}, .wall = Brick, .entrance = Entrance::Door});
    Loaf(site, oven.Top(0.2, -0.7), 1.35);
    // The height for stage 0 is a placeholder, as Bakery returns before calling this function in
    // that stage.
    Chimney(site, {5.4, 0, 3}, site.Grow(0, 5.5, 6.5, 8));
    Crates(site, {5.6, 0, -3.4});
}

} // namespace

void Trades::Bakery(Site& site)
{
    BackGarden(site);
    const Block shop = Raise(site,
        {.at = {site.Grow(0, -1, -1.2, -0.8), 0, 1},
            .size = {site.Grow(7, 7, 7.5, 8.4), site.Grow(5, 5.5, 6, 6.5)},
            .storeys = site.Count(1, 2, 2, 3),
            .entrance = Entrance::Shop,
            .roof = std::array{Roof::Flat, Roof::Gable, Roof::Mansard, Roof::Mansard}.at(site.stage)});
    BakeryForecourt(site);
    if (site.stage == 0) {
        Loaf(site, shop.Top(-0.2, 0.1), 2.2);
        Chimney(site, {2.6, 0, 3.9}, 3.9);
        Crates(site, {4.6, 0, -2.6});
        Tree(site, {5.3, 0, 4.6});
        Tree(site, {-5.3, 0, 3.6}, 3.4);
        return;
    }
    Bakehouse(site);
    if (site.stage == 1) {
        // Lowering the figure by 0.1 sets its foot into the ridge instead of balancing it on top.
        Pretzel(site, shop.Top() - Vec3(0, 0.1, 0), 2.4);
        Tree(site, {-5.6, 0, 5.2});
        return;
    }
    Pretzel(site, shop.Top(0, -1), site.Grow(0, 0, 4, 5.6));
    Silo(site, {4.4, 0, 5.3}, 1.2, site.Grow(0, 0, 5.5, 8), site.accent);
    Park(site, Vehicles::Van, {1.6, 0, -4.4}, 90, site.accent);
    if (site.stage == 3)
        Silo(site, {-5.4, 0, 5.4}, 1.1, 7, site.accent);
}

void Trades::Cafe(Site& site)
{
    Terrace(site, Wood.Lighter(0.25));
    BackGarden(site);
    const Block house = Raise(site,
        {.at = {site.stage >= 2 ? -1.6 : 0, 0, 1.2},
            .size = {site.Grow(6.5, 7.5, 8, 9), site.Grow(5, 5.5, 6.5, 7.5)},
            .storeys = site.Count(1, 2, 2, 3),
            .wall = Color::Hex(0x4FA596),
            .entrance = Entrance::Shop});
    // This is the point where the cup will stand. A round storey replaces it with its own top, so
    // the cup rises with the building.
    Vec3 top = house.Top();
    if (site.stage >= 2) {
        top = RoundStorey(site, top, site.Grow(0, 0, 2.8, 3.2), Cream, site.accent);
        const Block roastery = Raise(site,
            {.at = {4.6, 0, 1},
                .size = {3.6, 5},
                .storeys = site.Count(0, 0, 1, 2),
                .entrance = Entrance::Door,
                .roof = Roof::Garden});
        Parasol(site, roastery.Top(0, -0.8), Red);
        Bush(site, roastery.Top(0.6, 1.4));
    } else {
        Tree(site, {5.4, 0, 3.5}, 3.5);
        Tree(site, {-5.4, 0, 4.5});
    }
    Cup(site, top, site.Grow(2.5, 2.7, 2.9, 3.6), site.accent);
    Person(site, {0.4, 0, -4}, Red);
    StreetLamp(site, {-6.3, 0, -3});
}

void Trades::IceCream(Site& site)
{
    Terrace(site, Pastel(site.accent));
    BackGarden(site, Sand);
    const Block parlour = Raise(site,
        {.at = {0, 0, 1},
            .size = {site.Grow(5.5, 7, 7, 7.4), site.Grow(4.5, 5.5, 6, 6.4)},
            .storeys = site.Count(1, 1, 1, 2),
            .wall = Pastel(Green),
            .entrance = Entrance::Shop});
    Vec3 top = parlour.Top();
    if (site.stage >= 2)
        top = RoundStorey(site, top, 2.6, Cream, site.accent);
    Cornet(site, top, site.Grow(1.65, 1.9, 2.1, 2.35), site.Count(1, 2, 2, 3), site.accent);
    for (float side : BothSides) {
        Palm(site, {side * 5.2, 0, 5.2}, site.Grow(3.2, 4, 4.8, 6));
        // The left turret appears from stage 2 and the right one at stage 3. The palms come before
        // this test so that both sides have one in every stage.
        if (site.stage < (side < 0 ? 2 : 3))
            continue;
        const Vec3 turret = RoundStorey(site, {side * 5, 0, 0}, 1.5, Cream, White);
        // The roof's profile starts at the turret's radius of 1.5 and flares to 1.65, which forms
        // overhanging eaves before it narrows to a point.
        site.Lathe(turret, {{1.5, 0}, {1.65, 0.5}, {1.1, 1.3}, {0.4, 1.8}, {0, 2.6}}, site.accent, 12, White);
    }
    // The van leaves at stage 3 because the right turret then takes its place.
    if (site.stage == 1 || site.stage == 2)
        Park(site, Vehicles::Van, {5.2, 0, 0}, 180, site.accent);
    Person(site, {0.5, 0, -3.8}, Orange);
    Balloons(site, {-4.4, 0, -2.6});
}
