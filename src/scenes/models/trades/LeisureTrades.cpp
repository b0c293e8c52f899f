/*
 * Builds a cinema, a hotel, an aquarium and a stadium, each growing with the site's stage. A trade
 * function raises its blocks and passes the points or heights they return to the helpers, which
 * put stars, cameras, fish or a trophy on top. Helpers that stack, such as the fish tanks and the
 * scoreboard, return their own top for the next part, so these calls have a fixed order. Some
 * helpers work only from a certain stage on, and the trade functions guard those calls.
 */
#include "scenes/models/trades/Trades.h"

#include "scenes/models/kit/Kit.h"

using namespace Paints;

namespace {

// The star's centre is at 0.44 and its outer radius 0.56, so the upper point ends at 1 and height
// is the true height of the figure.
void Star(MeshBuilder& mesh, Vec3 base, float height)
{
    const auto figure = Displayed(mesh, base, height);
    Cutout(mesh, {0, 0.44, 0}, StarOutline(5, 0.56, 0.27), 0.18, Gold);
}

void FilmCamera(MeshBuilder& mesh, Vec3 base, float height, Color color)
{
    const auto figure = Displayed(mesh, base, height);
    mesh.Frustum({0, -0.04, 0}, 0.22, 0.08, 0.2, Steel, 6);
    mesh.ClosedBox({0, 0.14, 0}, {0.75, 0.4, 0.3}, Slate);
    mesh.Panel({0, 0.24, -0.165}, {0.5, 0.18}, color.Lighter(0.3));
    Cutout(mesh, {0.375, 0.34, 0}, {{0, -0.07}, {0.28, -0.19}, {0.28, 0.19}, {0, 0.07}}, 0.24, Gold);
    for (float side : BothSides) {
        // A reel of radius 0.24 centred at 0.76 tops out at 1, which makes the camera one unit
        // tall before scaling.
        const Vec3 hub(side * 0.24, 0.76, 0);
        Drum(mesh, hub, 0.24, 0.14, White, 10);
        // Five holes, 72 degrees apart, circle the hub. They lie at -0.085, just in front of the
        // reel's face at -0.07, or the reel would hide them.
        for (int hole = 0; hole < 5; ++hole)
            Dot(mesh, hub + Vec3(Polar(0.135, 72.0f * hole), -0.085), 0.055, Ink, 6);
    }
}

void Marquee(MeshBuilder& mesh, Vec3 base, float width, Color color)
{
    mesh.ClosedBox(base + Vec3(0, 0, -0.75), {width, 1.1, 1.5}, Red);
    Signboard(mesh, base + Vec3(0, 0.22, -1.4), {width - 0.6, 0.66}, White, color.Darker(0.3));
    // Rounding down keeps the row inside the sign: a width of 4.6 gives 7 bulbs, which span 3.6
    // between the outer two.
    const int bulbs = static_cast<int>(width / 0.6f);
    for (int bulb = 0; bulb < bulbs; ++bulb)
        mesh.Cone(base + Vec3(Spread(bulb, bulbs, 0.6), 1.1, -1.3), 0.17, 0.25, Lamplight, 4);
}

void Poster(MeshBuilder& mesh, Vec3 base, float height, Color sky)
{
    FramedWindow(mesh, base, {1.9, height}, {sky, 0.5});
    Dot(mesh, base + Vec3(0.35, height * 0.55, -0.12), 0.36, Lamplight);
    // The mountain lies at -0.16, in front of the disc at -0.12, so it covers part of the disc
    // where they overlap.
    mesh.Triangle(
        base + Vec3(-0.95, 0, -0.16), base + Vec3(-0.25, height * 0.55, -0.16), base + Vec3(0.8, 0, -0.16), Navy);
}

void Popcorn(MeshBuilder& mesh, Vec3 base, float height)
{
    const auto figure = mesh.At(base, 0, height);
    mesh.Lathe({}, {{0.26, 0}, {0.38, 0.72}, {0, 0.72}}, Red, 12, White);
    for (int puff = 0; puff < 4; ++puff) {
        // Puff 0 has radius 0 and sits higher, in the middle; the other three surround it at 150,
        // 270 and 390 degrees.
        const Vec2 place = Polar(puff == 0 ? 0 : 0.19, 120.0f * puff + 30);
        mesh.Dome({place.x, puff == 0 ? 0.8 : 0.72, place.y}, Vec3(0.19), puff % 2 == 0 ? Cream : Pastel(Yellow), 6);
    }
}

void Balconies(MeshBuilder& mesh, const Block& block, Color color)
{
    // Starts at 1 because the ground floor gets no balcony, so a block with one storey gets none
    // and one with five gets four.
    for (int storey = 1; storey < block.storeys; ++storey)
        mesh.ClosedBox(
            block.Front(0, storey * StoreyHeight + 0.05) + Vec3(0, 0, -0.3), {block.size.x * 0.62, 0.55, 0.6}, color);
}

/// A round tank with fish swimming past its glass. Returns the centre of its top.
Vec3 FishTank(MeshBuilder& mesh, Vec3 base, float radius, float height, Color rim)
{
    mesh.Cylinder(base, radius + 0.15, 0.4, White, 12);
    mesh.Cylinder(base, radius, height - 0.1, {Water, 0.5}, 12);
    // The rim ends 0.1 above the water, and its inner lip drops to height - 0.15, just under the
    // surface at height - 0.1, so no gap shows between them.
    mesh.Lathe(base + Vec3(0, height - 0.35, 0),
        {{radius + 0.15, 0}, {radius + 0.15, 0.35}, {radius - 0.25, 0.35}, {radius - 0.25, 0.2}}, rim, 12);
    for (int fish = 0; fish < 5; ++fish) {
        // Each fish gets a frame turned about the tank's axis, from -60 to 60 degrees in steps of
        // 30, so placing it at -radius puts it on the front half of the glass.
        const auto pane = mesh.At(base, Spread(fish, 5, 30));
        const Vec3 place(0, height * (fish % 2 == 0 ? 0.6 : 0.36), -radius);
        Dot(mesh, place, 0.36, fish % 2 == 0 ? Orange : Yellow, 6);
        mesh.Triangle(
            place + Vec3(-0.15, 0, -0.02), place + Vec3(-0.55, -0.25, -0.02), place + Vec3(-0.55, 0.25, -0.02), White);
    }
    // This is the water surface, not the top of the rim, so a tank or fish placed here sits inside
    // the rim.
    return base + Vec3(0, height - 0.1, 0);
}

// The layers rise in small steps, 0.1 for the slab, 0.14 for the stripes and 0.18 for the lines,
// because surfaces at one height would flicker. Six stripes of 1.12 cover 6.72 of the 7, and the
// rest shows as a white border.
void Pitch(MeshBuilder& mesh)
{
    mesh.Box({}, {7, 0.1, 4.8}, White);
    for (int stripe = 0; stripe < 6; ++stripe)
        mesh.Floor({Spread(stripe, 6, 1.12), 0.14, 0}, {1.12, 4.55}, stripe % 2 == 0 ? Leaf : Green);
    mesh.Floor({0, 0.18, 0}, {0.12, 4.55}, White);
    mesh.Lathe({0, 0.18, 0}, {{0.9, 0}, {0.76, 0}}, White, 10);
    for (float side : BothSides) {
        const auto goal = mesh.At({side * 3.3, 0, 0}, 90);
        Tube(mesh, {}, {{-0.8, 0}, {-0.8, 0.85}, {0.8, 0.85}, {0.8, 0}}, 0.08, White);
    }
}

void Floodlight(MeshBuilder& mesh, Vec3 base, float height)
{
    mesh.Frustum(base, 0.24, 0.12, height - 0.6, White, 5);
    // The yaw follows the side the mast stands on: x 5.7 gives 22.8 degrees and x -5.7 gives
    // -22.8, so a pair of lights is mirrored about the pitch.
    const auto head = mesh.At(base + Vec3(0, height - 1, 0), Vec3(10, base.x * 4, 0));
    mesh.Box({}, {1.6, 1, 0.3}, Slate);
    // Lamps form two rows of three. The integer division picks the row before it is scaled: lamp 4
    // is the middle one of the upper row, at y 0.54.
    for (int lamp = 0; lamp < 6; ++lamp)
        mesh.Panel({Spread(lamp % 3, 3, 0.5), 0.1 + lamp / 3 * 0.44, -0.19}, {0.4, 0.36}, Lamplight);
}

// Rings are drawn round and squeezed to 0.76 along z. Each lane is 0.47 of brick and 0.08 of white
// line, together the 0.55 between radii, so a lane ends where the next begins; a change to one
// number needs the others changed too.
void RunningTrack(MeshBuilder& mesh)
{
    const auto oval = mesh.At({0, 0.08, 0}, Vec3(0), {1, 1, 0.76});
    for (float radius : {4.7f, 5.25f, 5.8f}) {
        mesh.Lathe({}, {{radius + 0.47, 0}, {radius, 0}}, Brick, 16);
        mesh.Lathe({}, {{radius + 0.55, 0}, {radius + 0.47, 0}}, White, 16);
    }
}

void Grandstand(Site& site)
{
    // Each row is 0.5 taller and 0.7 further back than the one before, and the spectator's y
    // repeats the row's height so that they stand on it.
    for (int row = 0; row < 3; ++row) {
        site.Box({0, 0, 4.6 + 0.7 * row}, {8, 0.5 + 0.5 * row, 0.7}, row % 2 == 0 ? site.accent : Blue);
        Person(site, {Spread(row, 3, 2.4), 0.5 + 0.5 * row, 4.6 + 0.7 * row}, Toy(row + 1));
    }
    site.Box({0, 0, 6.5}, {8, 3.7, 0.3}, Cream);
    Awning(site, {0, 2.9, 6.35}, 8, site.accent);
}

/// An oval of stepped seats.
void Bowl(Site& site, int tiers)
{
    constexpr int Sides = 16;
    const auto oval = site.At({}, Vec3(0), {1, 1, 0.86});
    const float tread = 2.0f / tiers;
    const float rim = 0.4f + 0.6f * tiers;
    for (int tier = 0; tier < tiers; ++tier) {
        const float radius = 4.3f + tread * tier;
        // A riser starts at the tread of the tier below: tier 2 starts at 1.6, which is 1 + 0.6
        // for tier 1. The first tier has nothing below it and goes down to the ground.
        const float y = tier == 0 ? 0 : 0.4f + 0.6f * tier;
        const Color seats = tier % 2 == 0 ? site.accent : Blue;
        site.Lathe({}, {{radius + tread, 1 + 0.6 * tier}, {radius, 1 + 0.6 * tier}, {radius, y}}, seats, Sides,
            seats.Lighter(0.35));
    }
    // The outer wall is three bands that meet at 0.35 and 0.7 of the rim height while leaning out
    // from 5.7 to 6.7. Neighbouring bands share their end points, so these must be changed in
    // pairs.
    site.Lathe({}, {{5.7, 0}, {5.9, rim * 0.35}}, White, Sides, Navy);
    site.Lathe({}, {{5.9, rim * 0.35}, {6.2, rim * 0.7}}, LitGlass, Sides, Glass);
    site.Lathe({}, {{6.2, rim * 0.7}, {6.7, rim}}, site.accent, Sides);
    for (int rib = 0; rib < Sides; ++rib) {
        // Ribs are turned half a step off zero, the first by 11.25 degrees. This frame lies inside
        // the oval one, so the ribs are squeezed along with the wall.
        const auto turned = site.At({}, 360 * (rib + 0.5f) / Sides);
        site.Beam({0, 0.05, 5.9}, {0, rim, 6.7}, 0.24, White, 3);
        if (tiers > 2)
            Cutout(site, {0, rim + 0.25, 6.45}, {{-0.4, 0}, {0.4, 0}, {0, 0.8}}, 0.1, Toy(rib));
    }
    site.Lathe({}, {{6.7, rim}, {6.7, rim + 0.25}, {6.2, rim + 0.25}, {6.2, rim}}, White, Sides);
}

void Trophy(MeshBuilder& mesh, Vec3 base, float height)
{
    const auto figure = mesh.At(base, 0, height);
    mesh.Box({}, {0.42, 0.14, 0.42}, Ink);
    // The profile rises to the lip at 1 and then turns down to the axis at 0.75, which makes the
    // cup hollow.
    mesh.Lathe({}, {{0.18, 0.14}, {0.05, 0.25}, {0.06, 0.42}, {0.26, 0.6}, {0.33, 1}, {0.27, 1}, {0, 0.75}}, Gold, 10);
    for (float side : BothSides)
        Tube(mesh, {}, {{side * 0.22, 0.58}, {side * 0.44, 0.68}, {side * 0.5, 0.88}, {side * 0.3, 0.9}}, 0.04, Gold);
}

// Only for stage 2 and up: the wing has stage - 1 storeys, and its posters take their height from
// it.
void PosterWing(Site& site, float side)
{
    const Block wing = Raise(site,
        {.at = {side * 5, 0, 2},
            .size = {3, 6},
            .storeys = site.stage - 1,
            .wall = site.accent.Darker(0.25),
            .glazing = Glazing::None,
            .trim = Yellow});
    Star(site, wing.Top(0, -1.8), 2);
    Poster(site, wing.Front(0, 0.6), wing.Height() - 1, side < 0 ? Orange : Water);
    // A quarter turn makes the wing's flank the front of this frame; 1.5 is half the wing's width,
    // so the posters lie on its wall.
    const auto flank = site.At(wing.at, -90 * side);
    for (float x : {-1.4f, 1.4f})
        Poster(site, {x, 0.6, -1.5}, wing.Height() - 1, x < 0 ? Pink : Green);
}

/// Returns the height of its top.
float Scoreboard(Site& site)
{
    const float board = site.Grow(0, 2.4, 4, 5.2);
    site.Box({0, 0, 6.1}, {3, board + 1.8, 1.2}, White);
    site.ClosedBox({0, board + 1.8, 5.5}, {3.4, 0.25, 2.8}, site.accent);
    // The sum of 1.8 below the slab and the slab's 0.25, so it must change with them. At stage 2
    // the board is 4 and the trophy stands at 6.05.
    return board + 2.05f;
    Signboard(site, {0, board + 0.4, 5.5}, {4.4, 1.3}, Navy, Lamplight);
}

} // namespace

void Trades::Cinema(Site& site)
{
    const Block hall = Raise(site,
        {.at = {0, 0, 1.8},
            .size = {site.Grow(7, 7.5, 7, 7), site.Grow(5, 6, 7, 7.5)},
            .storeys = site.Count(1, 2, 3, 4),
            .wall = site.accent.Lighter(0.45),
            .glazing = Glazing::Ribbon,
            .entrance = Entrance::Lobby});
    Marquee(site, hall.Front(0, 1.9), site.Grow(4.6, 5.6, 6.4, 6.8), site.accent);
    FilmCamera(site, hall.Top(-0.3, 0), site.Grow(3.3, 3.6, 4.2, 5.2), site.accent);
    Patch(site, {0, 0, -3.6}, {2, 6}, Red);
    Popcorn(site, {4.9, 0, -4.7}, site.Grow(2.2, 2.6, 3, 3.2));
    Person(site, {-1.8, 0, -4.6}, Yellow);
    Person(site, {-2.6, 0, -5}, Green);
    Bench(site, {-5, 0, -4});
    for (float side : BothSides) {
        StreetLamp(site, {side * 1.5, 0, -6.2});
        // Below stage 2 a tree on grass takes the place of each wing, and skipping the rest of the
        // pass keeps PosterWing from being asked for no storeys.
        if (site.stage < 2) {
            Patch(site, {side * 5.4, 0, 2.6}, {2.2, 7.8}, Grass);
            Tree(site, {side * 5.4, 0, 3}, 3.4);
            continue;
        }
        PosterWing(site, side);
    }
}

void Trades::Hotel(Site& site)
{
    BackGarden(site);
    const Block house = Raise(site,
        {.at = {0, 0, 2.4},
            .size = {site.Grow(7, 7.5, 6.4, 6.4), 5.4},
            .storeys = site.Count(1, 2, 3, 5),
            .wall = Cream,
            .entrance = Entrance::Lobby,
            .roof = site.stage < 2 ? Roof::Hip : Roof::Mansard});
    Balconies(site, house, site.accent.Lighter(0.45));
    const int stars = site.Count(1, 2, 3, 3);
    // The stars are centred as a row on the roof. On the hip roof they sit at its middle and sink
    // by 0.2; on the mansard they move towards the front. In a row of three the middle one is
    // larger.
    for (int star = 0; star < stars; ++star)
        Star(site,
            house.Top(Spread(star, stars, 1.9), site.stage < 2 ? 0 : -1.2) - Vec3(0, site.stage < 2 ? 0.2 : 0, 0),
            stars == 3 && star == 1 ? 2.2 : 1.7);
    Pool(site, {-3.7, 0, -4.3}, {site.Grow(4, 4.6, 5.2, 5.4), 3.8});
    site.Lathe({-3.4, 0.2, -4.2}, {{0.6, 0}, {0.45, 0.2}, {0.25, 0}}, Red, 8, White);
    Parasol(site, {2, 0, -4.8}, site.accent);
    Palm(site, {5.2, 0, -4.4}, site.Grow(3.4, 3.8, 4.2, 4.6));
    for (float side : BothSides)
        if (site.stage >= 2)
            Raise(site,
                {.at = {side * 4.8, 0, 2.8},
                    .size = {3.3, 4.2},
                    .storeys = site.stage,
                    .wall = Orange.Lighter(0.55),
                    .roof = Roof::Hip});
        else
            Palm(site, {side * 5.3, 0, 3});
}

void Trades::Aquarium(Site& site)
{
    BackGarden(site, Sand);
    Pool(site, {3.4, 0, -4.5}, {6, 3.8});
    Fish(site, {3.4, 0.2, -4.5}, 1.3, Pink);
    Vec3 top = FishTank(site, {site.stage == 0 ? 1.5 : 2.2, 0, 2.2}, site.Grow(2.6, 3.2, 3.8, 4.1),
        site.Grow(2.4, 3.6, 3.4, 3.8), White);
    // Tanks are added from stage 2, each standing on the top of the last and 0.9 narrower than the
    // one below. At stage 3 the radii are 4.1, 3.2 and 2.3, and the big fish ends up at 9.1.
    for (int tier = 1; tier < site.stage; ++tier)
        top = FishTank(site, top, site.Grow(0, 0, 3.7, 4.1) - 0.9 * tier, 2.8, White);
    Fish(site, top, site.Grow(2.7, 3.2, 3.5, 4), Violet);
    const Block hall = Raise(site,
        {.at = {-3.9, 0, 0.4},
            .size = {4.8, 4.4},
            .storeys = site.Count(1, 1, 2, 2),
            .wall = White,
            .glazing = Glazing::Ribbon,
            .entrance = Entrance::Lobby,
            .roof = Roof::Barrel});
    Palm(site, {-5, 0, 5}, hall.Height() + 1.8);
    for (int visitor = 0; visitor <= site.stage; ++visitor)
        Person(site, {-0.4 - 0.8 * visitor, 0, -4.4 - visitor % 2 * 0.7}, Toy(visitor));
    Bench(site, {-5.4, 0, -5.4});
}

void Trades::Stadium(Site& site)
{
    Patch(site, {}, {13.2, 13.2}, Grass);
    Pitch(site);
    Person(site, {-1.2, 0.1, 0.6}, Red);
    Person(site, {1.4, 0.1, 1}, Yellow);
    for (float side : BothSides) {
        Floodlight(site, {side * 5.7, 0, 5.7}, site.Grow(4.6, 7, 9, 10.5));
        Flag(site, {side * 5.7, 0, -5.8}, 2.5 + site.stage, site.accent);
    }
    // The first stage has a track and one stand instead of a bowl. Returning here also matters to
    // Bowl, whose tier count would be 0.
    if (site.stage == 0) {
        RunningTrack(site);
        Grandstand(site);
        return;
    }
    Bowl(site, site.Count(0, 2, 4, 6));
    const float podium = Scoreboard(site);
    if (site.stage >= 2)
        Trophy(site, {0, podium, site.Grow(0, 0, 5.6, 5.2)}, site.Grow(0, 0, 3.8, 5));
}
