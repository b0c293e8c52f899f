/*
 * Puts up one rectangular building body and the fittings that hang on its walls. Raise drives the
 * work: it moves the mesh's origin to the block's footprint, adds walls, street entrance and
 * windows, then moves up to wall height for the roof. The objects returned by At are scope guards:
 * a shifted or turned frame lasts until its variable goes out of scope, and nested ones add up.
 * Wall helpers therefore work against a wall at z = 0 that faces -z, and stack flat details
 * towards -z in multiples of Layer.
 */
#include "scenes/models/kit/Building.h"

#include "scenes/models/kit/Shapes.h"

#include <algorithm>
#include <cmath>

using namespace Paints;

namespace {

/// Lifts a flat detail off the surface behind it, far enough for the depth buffer.
constexpr Vec3 Layer{0, 0, -0.04};

constexpr float FramedPitch = 1.45;

// Rounds down to whole bays but gives at least one, since callers divide by the result. A framed
// wall 6 wide passes 5.7 / 1.45 = 3.93 and gets 3.
int Bays(float width, float pitch)
{
    return std::max(static_cast<int>(width / pitch), 1);
}

/// Leaves about a third of the rooms dark, in no visible pattern.
Paint RoomGlass(int bay, int storey)
{
    // The result depends on position alone, so a room looks the same whenever it is rebuilt. On
    // storey 0, bays 0 to 3 leave remainders 0, 5, 3 and 1: dark, lit, lit, dark.
    return (bay * 5 + storey * 3 + bay * storey) % 7 < 2 ? Glass : LitGlass;
}

void WindowRow(MeshBuilder& mesh, Glazing glazing, float width, int storey)
{
    const bool curtain = glazing == Glazing::Curtain;
    const Vec3 sill(0, storey * StoreyHeight + (curtain ? 0.25 : 0.7), 0);
    const int bays = Bays(width - 0.3, glazing == Glazing::Framed ? FramedPitch : 1);
    // Stretches the whole bays over the wall less 0.25 at either end. WindowBoxes repeats this sum
    // and the bay count, so the two must change together.
    const float pitch = (width - 0.5f) / bays;
    // The band starts 0.08 below the panes and is 1.11 high against their 0.95, so 0.08 of it
    // shows above and below. It lies one Layer out, behind the panes at two.
    if (glazing == Glazing::Ribbon)
        mesh.Panel(sill + Layer + Vec3(0, -0.08, 0), {width - 0.4, 1.11}, Slate);
    for (int bay = 0; bay < bays; ++bay) {
        const Vec3 base = sill + Vec3(Spread(bay, bays, pitch), 0, 0);
        if (glazing == Glazing::Framed)
            FramedWindow(mesh, base, {0.8, 1.05}, RoomGlass(bay, storey));
        else
            mesh.Panel(base + 2.0f * Layer, {pitch - 0.1, curtain ? 1.75 : 0.95}, RoomGlass(bay, storey));
    }
}

void ShopFront(MeshBuilder& mesh, float width, Color trim)
{
    // A pane runs from 0.8 beside the middle to 0.35 short of the corner: on a front 6 wide it is
    // 1.85 wide, from 0.8 to 2.65. The width must exceed 2.3, or no pane is left.
    const float pane = width / 2 - 1.15f;
    for (float side : BothSides)
        FramedWindow(mesh, {side * (0.8 + pane / 2), 0.45, 0}, {pane, 1.15}, LitGlass);
    Door(mesh, {}, trim);
    Awning(mesh, {0, 1.5, 0}, width - 0.2, trim);
}

void GarageDoors(MeshBuilder& mesh, float width, Color trim)
{
    const int doors = Bays(width, 2.3);
    for (int door = 0; door < doors; ++door) {
        const Vec3 base(Spread(door, doors, (width - 0.3) / doors), 0, -0.06);
        mesh.Box(base, {1.95, 1.9, 0.12}, trim);
        mesh.Panel(base + 2.5f * Layer, {1.6, 1.72}, Ink);
        // Odd doors start at slat 2, which leaves the dark opening bare below and looks half
        // raised. Four slats at 0.43 fill the 1.72 high opening of a closed door.
        for (int slat = door % 2 * 2; slat < 4; ++slat)
            mesh.Panel(base + 3.5f * Layer + Vec3(0, 0.43 * slat, 0), {1.6, 0.38}, Concrete);
    }
}

void Lobby(MeshBuilder& mesh, float width, Color trim)
{
    // Glazes the ground floor here because BuildWindows skips it behind an entrance. The slate box
    // and doors then cover the middle of the row.
    WindowRow(mesh, Glazing::Curtain, width, 0);
    mesh.Box({0, 0, -0.1}, {1.9, 1.8, 0.2}, Slate);
    mesh.ClosedBox({0, 1.8, -0.65}, {2.9, 0.26, 1.3}, White);
    mesh.TaperedBox({0, 2.06, -0.65}, {2.7, 0.14, 1.1}, {2.4, 0.8}, trim);
    for (float side : BothSides) {
        mesh.Panel({side * 0.42, 0.1, -0.24}, {0.74, 1.6}, Lamplight);
        mesh.Beam({side * 1.25, 0, -1.1}, {side * 1.25, 1.8, -1.1}, 0.14, White);
    }
}

void FlankedDoor(MeshBuilder& mesh, float width, Color trim)
{
    Door(mesh, {}, trim);
    mesh.ClosedBox({0, 1.75, -0.25}, {1.4, 0.14, 0.5}, trim);
    // The limit keeps a window's 0.51 half width, frame included, inside the corner. A front 6
    // wide gets one window a side, at 1.45; one 8 wide gets two, at 1.45 and 2.85.
    for (float x = 1.45; x < width / 2 - 0.55; x += 1.4)
        for (float side : BothSides)
            FramedWindow(mesh, {side * x, 0.7, 0}, {0.8, 1.05}, LitGlass);
}

void BuildEntrance(MeshBuilder& mesh, const Block& block, Color trim)
{
    // Moves the origin to the foot of the street wall, which is what lets the entrance builders
    // place things at z = 0.
    const auto street = mesh.At({0, 0, -block.size.y / 2});
    switch (block.entrance) {
    case Entrance::Door: return FlankedDoor(mesh, block.size.x, trim);
    case Entrance::Shop: return ShopFront(mesh, block.size.x, trim);
    case Entrance::Garage: return GarageDoors(mesh, block.size.x, trim);
    case Entrance::Lobby: return Lobby(mesh, block.size.x, trim);
    case Entrance::None: return;
    }
}

void WindowBoxes(MeshBuilder& mesh, const Block& block)
{
    const int bays = Bays(block.size.x - 0.3, FramedPitch);
    // Starts at the first upper storey. Odd storeys begin at bay 1 and even ones at bay 0, which
    // staggers the boxes like a chessboard.
    for (int storey = 1; storey < block.storeys; ++storey)
        for (int bay = storey % 2; bay < bays; bay += 2) {
            const Vec3 sill(
                Spread(bay, bays, (block.size.x - 0.5) / bays), storey * StoreyHeight + 0.4, -block.size.y / 2 - 0.17);
            mesh.Box(sill, {1, 0.22, 0.34}, Wood);
            // Bay and storey are both odd or both even here, so their sum is even and the test for
            // 4 alternates greenery and red blooms along a row.
            mesh.HipRoof(
                sill + Vec3(0, 0.22, 0), {1.05, 0.26, 0.4}, (bay + storey) % 4 == 0 ? Leaf : Red.Lighter(0.15));
        }
}

/// No camera ever sees the back wall, so it stays blank.
void BuildWindows(MeshBuilder& mesh, const Block& block)
{
    for (float yaw : {0.0f, 90.0f, -90.0f}) {
        const Vec2 size = yaw == 0 ? block.size : Vec2(block.size.y, block.size.x);
        // The turn must come before the shift, so that the shift runs along the turned wall's own
        // normal. Both end with the loop pass, so the yaws do not add up.
        const auto turned = mesh.At({}, yaw);
        const auto wall = mesh.At({0, 0, -size.y / 2});
        // Storey 0 is left out on the street side when an entrance fills it; the side walls keep
        // theirs.
        for (int storey = yaw == 0 && block.entrance != Entrance::None ? 1 : 0; storey < block.storeys; ++storey)
            WindowRow(mesh, block.glazing, size.x, storey);
    }
}

void BuildWalls(MeshBuilder& mesh, const Block& block)
{
    // Adds a slab around the whole footprint that stands out by `proud` on all four sides, hence
    // the doubling.
    const auto course = [&](float y, float height, float proud, Color color) {
        mesh.Box({0, y, 0}, {block.size.x + 2 * proud, height, block.size.y + 2 * proud}, color);
    };
    course(0, block.Height(), 0, block.wall);
    // At 0.03 the plinth stands out less than one Layer, so flat details on the wall still lie in
    // front of it.
    course(0, 0.24, 0.03, block.wall.Darker(0.25));
    if (block.glazing == Glazing::Framed)
        for (int storey = 1; storey < block.storeys; ++storey)
            course(storey * StoreyHeight, 0.16, 0.08, White);
}

} // namespace

Block Raise(Site& site, const Block& block)
{
    const Color trim = block.trim.value_or(site.accent);
    // Must stay in scope to the end: everything below is built about the block's own centre.
    const auto footprint = site.At(block.at);
    BuildWalls(site, block);
    BuildEntrance(site, block, trim);
    if (block.glazing != Glazing::None)
        BuildWindows(site, block);
    if (block.glazing == Glazing::Framed && block.entrance == Entrance::Shop)
        WindowBoxes(site, block);
    // Adds to the footprint's shift, because BuildRoof expects its origin at the top of the walls.
    const auto eaves = site.At({0, block.Height(), 0});
    BuildRoof(site, block, trim);
    // The block keeps its original `at`, so Top and Front give points in the caller's frame, not
    // in the one used above.
    return block;
}

void FramedWindow(MeshBuilder& mesh, Vec3 base, Vec2 size, Paint glass)
{
    // The frame is 0.22 larger than the glass and starts 0.12 lower, which leaves a rim of 0.12
    // below, 0.1 above and 0.11 at the sides.
    mesh.Panel(base + Layer + Vec3(0, -0.12, 0), size + Vec2(0.22), White);
    mesh.Panel(base + 2.0f * Layer, {size.x, size.y * 0.8}, glass);
    // The shadow of the lintel gives a flat window its depth.
    mesh.Panel(base + 2.0f * Layer + Vec3(0, size.y * 0.8, 0), {size.x, size.y * 0.2},
        {glass.color.Darker(0.35), glass.glow / 2});
}

void Door(MeshBuilder& mesh, Vec3 base, Color color)
{
    // Centred one Layer out and 0.08 deep, the frame spans z = 0 to -0.08; the leaf and its window
    // then follow at three and four Layers.
    mesh.Box(base + Layer, {1.15, 1.72, 0.08}, White);
    mesh.Panel(base + 3.0f * Layer, {0.9, 1.6}, color.Darker(0.25));
    mesh.Panel(base + 4.0f * Layer + Vec3(0, 0.8, 0), {0.55, 0.6}, LitGlass);
    mesh.Box(base + Vec3(0, 0, -0.3), {1.4, 0.14, 0.6}, Concrete);
}

void Awning(MeshBuilder& mesh, Vec3 base, float width, Color color)
{
    // The count is odd so that both end stripes take `color`, matching the side triangles. A width
    // of 3 gives 2 * 2 + 1 = 5 stripes.
    const int stripes = Bays(width, 1.2) * 2 + 1;
    const Vec3 half(width / stripes / 2, 0, 0);
    const Vec3 wall(0, 0.68, 0);
    const Vec3 edge(0, 0.22, -1);
    for (int stripe = 0; stripe < stripes; ++stripe) {
        const Vec3 at = base + Vec3(Spread(stripe, stripes, 2 * half.x), 0, 0);
        const Color cloth = stripe % 2 == 0 ? color : White;
        mesh.Quad(at + edge - half, at + wall - half, at + wall + half, at + edge + half, cloth);
        mesh.Panel(at + Vec3(0, 0, edge.z), {2 * half.x, edge.y}, cloth);
    }
    const Vec3 end(width / 2, 0, 0);
    const Vec3 foot(0, edge.y, 0);
    // The two ends list their corners in opposite order, so that both triangles face outwards.
    mesh.Triangle(base - end + foot, base - end + wall, base - end + edge, color);
    mesh.Triangle(base + end + edge, base + end + wall, base + end + foot, color);
}

void Signboard(MeshBuilder& mesh, Vec3 base, Vec2 size, Color color, Paint letters)
{
    mesh.ClosedBox(base + Vec3(0, 0, -0.1), {size.x, size.y, 0.2}, color);
    // Letter size follows the board's height, which must be above zero. A 3 by 0.8 board gives 2.7
    // / 0.44, so 6 letters, set 0.4 apart.
    const int count = Bays(size.x - 0.3, size.y * 0.55);
    for (int letter = 0; letter < count; ++letter) {
        const Vec3 foot(Spread(letter, count, size.y * 0.5), size.y * 0.25, -0.24);
        mesh.Panel(base + foot, size.y * Vec2(0.34, letter % 3 == 0 ? 0.52 : 0.36), letters);
    }
}

Vec3 RoundStorey(MeshBuilder& mesh, Vec3 base, float radius, Color wall, Color rim)
{
    // Shared by all the rings and the top disc, so that their facets and edges line up.
    constexpr int Sides = 12;
    mesh.Lathe(base, {{radius, 0}, {radius, 0.6}}, wall, Sides);
    mesh.Lathe(base, {{radius, 0.6}, {radius, 1.75}}, LitGlass, Sides, Glass);
    mesh.Lathe(base,
        {{radius, 1.75}, {radius + 0.25, 1.85}, {radius + 0.25, StoreyHeight}, {radius - 0.2, StoreyHeight}}, rim,
        Sides);
    const Vec3 top = base + Vec3(0, StoreyHeight, 0);
    // Closes the hole that the rim leaves when its profile turns back in to radius - 0.2; the
    // radius must be larger than that.
    mesh.Disc(top, radius - 0.2, wall, Sides);
    return top;
}
