/*
 * Builds the furniture of a plot from the mesh's basic solids. The functions keep no state of
 * their own: each adds its shapes to the mesh it is given, in whatever frame is then in force.
 * Pieces that scale, turn or tilt are modelled at a fixed size about the origin under a guard from
 * At, which holds until the end of its scope. The others add `base` to their coordinates. Flat
 * markings float about 0.04 above the surface they lie on, so that the two do not flicker.
 */
#include "scenes/models/kit/Props.h"

#include "scenes/models/kit/Shapes.h"

#include <algorithm>

using namespace Paints;

void Patch(MeshBuilder& mesh, Vec3 center, Vec2 size, Color color)
{
    mesh.Box(center, {size.x, 0.05, size.y}, color);
}

void BackGarden(MeshBuilder& mesh, Color ground)
{
    // The measures are fixed, so the caller's origin must be the middle of the plot. The lawn
    // covers x from -6.6 to 6.6 and z from -1.4 to 6.6, and the hedges stand along its edge.
    Patch(mesh, {0, 0, 2.6}, {13.2, 8}, ground);
    mesh.TaperedBox({0, 0, 6.45}, {12.2, 0.7, 0.6}, {12.2, 0.4}, Leaf);
    for (float side : BothSides) {
        mesh.TaperedBox({side * 6.45, 0, 2.7}, {0.6, 0.7, 8.1}, {0.4, 7.9}, Leaf);
        for (int flower = 0; flower < 4; ++flower)
            mesh.Cone({side * (5.7 - flower % 2 * 0.5), 0.05, -1 + 0.5 * flower}, 0.2, 0.25,
                flower % 2 == 0 ? White : Pink, 4);
    }
}

void Pool(MeshBuilder& mesh, Vec3 center, Vec2 size)
{
    mesh.Box(center, {size.x, 0.16, size.y}, White);
    // The water is 0.5 smaller than the basin, which leaves a rim 0.25 wide; both sides of `size`
    // must be larger than that.
    mesh.Floor(center + Vec3(0, 0.2, 0), size - 0.5f, Water);
    // `side` multiplies both x and z, so the two glints land in opposite corners.
    for (float side : BothSides)
        mesh.Floor(
            center + Vec3(side * size.x * 0.27, 0.24, side * size.y * 0.22), {size.x * 0.16, 0.1}, Pastel(Water));
}

void ParkingBays(MeshBuilder& mesh, Vec3 center, int bays)
{
    Patch(mesh, center, {bays * 1.7 + 0.5, 3.2}, Tarmac);
    // One line more than there are bays, to close both ends. Three bays give 4 lines from -2.55 to
    // 2.55 on tarmac that reaches 2.8.
    for (int line = 0; line <= bays; ++line)
        mesh.Floor(center + Vec3(Spread(line, bays + 1, 1.7), 0.09, 0), {0.1, 2.7}, White);
}

void Tree(MeshBuilder& mesh, Vec3 base, float height, Color crown)
{
    // The tree is modelled 3 high and scaled to `height`. Its turn comes from its x position, so a
    // row of trees varies yet stays the same at each build.
    const auto tree = mesh.At(base, base.x * 40, height / 3);
    mesh.Beam({}, {0, 1.2, 0}, 0.28, Bark);
    mesh.Lathe({}, {{0, 0.9}, {0.75, 1.1}, {1, 1.8}}, crown, 7);
    mesh.Lathe({}, {{1, 1.8}, {0.7, 2.65}, {0, 3}}, crown.Lighter(0.08), 7);
}

void Fir(MeshBuilder& mesh, Vec3 base, float height)
{
    const auto tree = mesh.At(base, base.x * 40, height / 3);
    mesh.Beam({}, {0, 0.6, 0}, 0.26, Bark);
    // The tiers overlap and shrink, and the last one tops out at 0.5 + 1.24 + 1.26 = 3, the height
    // that the scale above relies on.
    for (int tier = 0; tier < 3; ++tier)
        mesh.Cone({0, 0.5 + 0.62 * tier, 0}, 0.9 - 0.2 * tier, 1.26, Pine.Lighter(0.06 * tier), 6);
}

void Palm(MeshBuilder& mesh, Vec3 base, float height)
{
    // The trunk stops 0.3 short because the fronds rise by that much before they droop.
    const Vec3 top = base + Vec3(0.15, height - 0.3, 0);
    mesh.Beam(base, top, 0.24, Wood, 5);
    for (int frond = 0; frond < 6; ++frond) {
        const auto turned = mesh.At(top, 60.0f * frond + 15);
        const Color color = frond % 2 == 0 ? Leaf : Pine;
        const Vec3 left(-0.33, 0.3, 0.65);
        const Vec3 right(0.33, 0.3, 0.65);
        // A frond is two triangles that share the edge from `left` to `right`: one runs back to
        // the trunk, the other down to the tip.
        for (Vec3 tip : {Vec3(0), Vec3(0, -0.35, 1.3)}) {
            mesh.Triangle(tip, left, right, color);
            // The same triangle again with its corners reversed, so that the thin leaf shows from
            // above and below.
            mesh.Triangle(tip, right, left, color);
        }
    }
}

void Bush(MeshBuilder& mesh, Vec3 base, Color color)
{
    mesh.Dome(base, {0.6, 0.8, 0.6}, color, 6);
}

void FlowerBed(MeshBuilder& mesh, Vec3 base, float length, Color bloom)
{
    mesh.Box(base, {length, 0.3, 0.8}, Wood);
    mesh.TaperedBox(base + Vec3(0, 0.3, 0), {length - 0.1, 0.2, 0.7}, {length - 0.3, 0.5}, Leaf);
    // Rounds down, so a bed shorter than 0.55 has no flowers. A length of 2 gives 3, and the
    // spacing of 0.52 keeps them inside the trough.
    const int flowers = static_cast<int>(length / 0.55f);
    for (int flower = 0; flower < flowers; ++flower)
        mesh.Cone(base + Vec3(Spread(flower, flowers, 0.52), 0.52, 0), 0.27, 0.22,
            flower % 2 == 0 ? bloom : bloom.Lighter(0.4), 5);
}

void Fence(MeshBuilder& mesh, Vec3 from, Vec3 to, Color color)
{
    // At least one gap, since the posts divide by it; even a very short fence gets a post at both
    // ends. A length of 5 gives 3 gaps and 4 posts.
    const int gaps = std::max(static_cast<int>(glm::distance(from, to) / 1.3f), 1);
    for (int post = 0; post <= gaps; ++post)
        mesh.Box(glm::mix(from, to, static_cast<float>(post) / gaps), {0.17, 0.85, 0.17}, color);
    for (Vec3 rail : {Vec3(0, 0.32, 0), Vec3(0, 0.64, 0)})
        mesh.Beam(from + rail, to + rail, 0.1, color);
}

void StreetLamp(MeshBuilder& mesh, Vec3 base)
{
    mesh.Beam(base, base + Vec3(0, 1.9, 0), 0.11, Slate);
    mesh.TaperedBox(base + Vec3(0, 1.9, 0), {0.2, 0.4, 0.2}, Vec2(0.38), Lamplight);
    mesh.HipRoof(base + Vec3(0, 2.3, 0), {0.48, 0.2, 0.48}, Slate);
}

void Bench(MeshBuilder& mesh, Vec3 base)
{
    mesh.Box(base, {1.1, 0.3, 0.3}, Slate);
    mesh.Box(base + Vec3(0, 0.3, 0), {1.5, 0.1, 0.5}, Wood);
    mesh.Box(base + Vec3(0, 0.4, 0.2), {1.5, 0.4, 0.1}, Wood);
}

void Parasol(MeshBuilder& mesh, Vec3 base, Color color)
{
    mesh.Beam(base, base + Vec3(0, 1.6, 0), 0.08, White, 3);
    mesh.Cylinder(base + Vec3(0, 0.55, 0), 0.45, 0.08, White, 6);
    mesh.Lathe(base, {{1, 1.38}, {1, 1.5}, {0, 1.95}}, color, 8, White);
    for (float side : BothSides)
        mesh.Box(base + Vec3(side * 0.72, 0, 0), Vec3(0.36), Wood);
}

void Flag(MeshBuilder& mesh, Vec3 base, float height, Color color)
{
    mesh.Beam(base, base + Vec3(0, height, 0), 0.09, White);
    // The outline hangs down from the top of the pole: a pennant 0.7 high at the pole that narrows
    // to a point 1.1 out.
    Cutout(mesh, base + Vec3(0, height, 0), {{0, 0}, {1.1, -0.35}, {0, -0.7}}, 0.07, color);
}

void Fountain(MeshBuilder& mesh, Vec3 base)
{
    mesh.Lathe(base, {{1.3, 0}, {1.3, 0.4}, {1.05, 0.4}, {1.05, 0.3}}, White);
    // Meets the basin's profile where it ends, at radius 1.05 and height 0.3, so no gap shows
    // around the water.
    mesh.Disc(base + Vec3(0, 0.3, 0), 1.05, Water);
    mesh.Lathe(base, {{0.2, 0.3}, {0.12, 0.8}, {0.55, 1}}, White, 6);
    mesh.Lathe(base, {{0.55, 1}, {0.1, 1.05}, {0.22, 1.55}, {0, 1.7}}, Water.Lighter(0.4), 6);
}

void Balloons(MeshBuilder& mesh, Vec3 base)
{
    mesh.Box(base, Vec3(0.3), Slate);
    for (int balloon = 0; balloon < 3; ++balloon) {
        const Vec3 center = base + Vec3(Spread(balloon, 3, 0.55), 2 + balloon % 2 * 0.55, 0);
        // The string runs to the balloon's centre, so its end is hidden inside the sphere.
        mesh.Beam(base, center, 0.05, White, 3);
        mesh.Sphere(center, {0.42, 0.5, 0.42}, Toy(balloon), 7);
    }
}

void Person(MeshBuilder& mesh, Vec3 base, Color shirt)
{
    mesh.Lathe(base, {{0.15, 0}, {0.22, 0.35}}, Slate, 5);
    mesh.Lathe(base, {{0.24, 0.35}, {0.2, 0.72}, {0, 0.8}}, shirt, 5);
    mesh.Lathe(base, {{0.12, 0.76}, {0.2, 1}}, Sand, 5);
    mesh.Cone(base + Vec3(0, 1, 0), 0.21, 0.14, Bark, 5);
}

void Crates(MeshBuilder& mesh, Vec3 base, Color color)
{
    for (Vec3 place : {Vec3(-0.42, 0, 0), Vec3(0.42, 0, 0.1), Vec3(0, 0.7, 0.05)}) {
        // The turn follows the x offset: the lower crates twist 10.5 degrees in opposite
        // directions and the upper one, at x = 0, stays straight.
        const auto crate = mesh.At(base + place, place.x * 25);
        mesh.Box({}, Vec3(0.7), color.Lighter(place.y * 0.25));
        mesh.Panel({0, 0.12, -0.38}, Vec2(0.46), color.Darker(0.18));
        mesh.Floor({0, 0.73, 0}, Vec2(0.46), color.Lighter(0.3));
    }
}

void Container(MeshBuilder& mesh, Vec3 base, Color color)
{
    mesh.ClosedBox(base, {3, 1.2, 1.3}, color);
    for (int rib = 0; rib < 5; ++rib) {
        const Vec3 foot = base + Vec3(Spread(rib, 5, 0.55), 0, 0);
        mesh.Panel(foot + Vec3(0, 0.12, -0.69), {0.2, 0.96}, color.Darker(0.18));
        mesh.Floor(foot + Vec3(0, 1.24, 0), {0.2, 1.05}, color.Darker(0.12));
    }
}

void Silo(MeshBuilder& mesh, Vec3 base, float radius, float height, Color cap)
{
    // Leaves room for the dome, which is 0.8 radii high, so that the silo ends at exactly
    // `height`. Radius 1 and height 5 give a wall of 4.2 in rings of 0.84. The height must exceed
    // 0.8 radii.
    const float wall = height - radius * 0.8f;
    for (int ring = 0; ring < 5; ++ring)
        mesh.Lathe(base, {{radius, wall * ring / 5}, {radius, wall * (ring + 1) / 5}},
            ring == 3           ? cap
                : ring % 2 == 0 ? White
                                : Concrete,
            10);
    mesh.Dome(base + Vec3(0, wall, 0), radius * Vec3(1.08, 0.8, 1.08), cap, 10);
}

void Chimney(MeshBuilder& mesh, Vec3 base, float height, Color color)
{
    // Taller stacks are thicker: a height of 6 gives a radius of 0.5. The fixed bands at the top
    // take up 0.8, so the height must exceed that.
    const float radius = 0.32f + height * 0.03f;
    mesh.Lathe(base, {{radius * 1.3, 0}, {radius, height - 0.8}}, color);
    mesh.Lathe(base, {{radius, height - 0.8}, {radius, height - 0.35}}, White);
    mesh.Cylinder(base + Vec3(0, height - 0.35, 0), radius * 1.15, 0.35, color);
    mesh.Disc(base + Vec3(0, height + 0.04, 0), radius * 0.8, Ink);
    Steam(mesh, base + Vec3(0, height, 0));
}

void Steam(MeshBuilder& mesh, Vec3 base, float scale)
{
    const auto puff = mesh.At(base, 0, scale);
    mesh.Sphere({0, 0.3, 0}, Vec3(0.34), {White, 0.3});
    mesh.Sphere({0.25, 0.95, 0.1}, {0.58, 0.5, 0.58}, {White, 0.3});
}

void AirConditioner(MeshBuilder& mesh, Vec3 base)
{
    mesh.Box(base, {1.4, 0.6, 0.8}, White);
    for (float side : BothSides)
        mesh.Disc(base + Vec3(side * 0.34, 0.64, 0), 0.28, Slate, 6);
}

void SolarPanel(MeshBuilder& mesh, Vec3 base)
{
    mesh.Box(base, {0.9, 0.45, 0.16}, Steel);
    // Tilts the panel and its cells about the top of the post, which is already built upright.
    const auto tilted = mesh.At(base + Vec3(0, 0.5, 0), Vec3(-28, 0, 0));
    mesh.Box({}, {1.9, 0.07, 1.2}, White);
    // The remainder picks one of three columns and the quotient one of two rows. As a row has an
    // odd number of cells, alternate colours form a chessboard.
    for (int cell = 0; cell < 6; ++cell)
        mesh.Floor({Spread(cell % 3, 3, 0.6), 0.11, Spread(cell / 3, 2, 0.56)}, {0.54, 0.5},
            cell % 2 == 0 ? Navy : Navy.Lighter(0.12));
}

void Dish(MeshBuilder& mesh, Vec3 base, float radius, float yaw)
{
    // The dish is modelled with a radius of 1, so `radius` also scales its foot and the red feed.
    const auto mount = mesh.At(base, yaw, radius);
    mesh.Frustum({}, 0.35, 0.12, 0.85, Steel, 5);
    const auto aimed = mesh.At({0, 0.85, 0}, Vec3(-50, 0, 0));
    mesh.Lathe({}, {{0, -0.1}, {1, 0.38}, {0.85, 0.38}}, Steel, 10);
    // The white inner shell starts on the steel shell's lip, at radius 0.85 and height 0.38, so
    // the two join without a gap.
    mesh.Lathe({}, {{0.85, 0.38}, {0.5, 0.2}, {0, 0.14}}, White, 10, Concrete.Lighter(0.5));
    mesh.Cone({0, 0.14, 0}, 0.13, 0.75, Red, 4);
}

void Aerial(MeshBuilder& mesh, Vec3 base, float height)
{
    mesh.Frustum(base, 0.16, 0.05, height, White, 4);
    mesh.Sphere(base + Vec3(0, height, 0), Vec3(0.22), Beacon, 5);
}

Vec3 Crane(MeshBuilder& mesh, Vec3 base, float height, float reach, Color color)
{
    mesh.Box(base, {1.6, 0.4, 1.6}, Concrete);
    // The mast stops 2 below `height`, which must be larger than that; the cone on the head ends 2
    // above the mast and makes up the rest.
    Lattice(mesh, base, {1, 0.8}, height - 2, color, color);
    const auto head = mesh.At(base + Vec3(0, height - 2, 0));
    mesh.ClosedBox({0, -0.5, -0.3}, {1.2, 1, 1.4}, White);
    mesh.Panel({0, -0.2, -1.04}, {0.9, 0.5}, LitGlass);
    // Off centre so that the jib runs from x = -reach to 1.6. With a reach of 5 the beam is 6.6
    // long, centred at -1.7, and the hook hangs at -4.2.
    mesh.ClosedBox({(1.6 - reach) / 2, 0.5, 0}, {reach + 1.6, 0.4, 0.55}, color);
    mesh.ClosedBox({1.25, 0.1, 0}, {0.8, 1, 0.8}, Slate);
    mesh.Cone({0, 0.9, 0}, 0.4, 1.1, color, 4);
    for (float end : {1.3f, 0.5f - reach})
        mesh.Beam({0, 1.9, 0}, {end, 0.9, 0}, 0.08, Slate, 3);
    const Vec3 hook(0.8 - reach, -0.9, 0);
    mesh.Beam(hook, {hook.x, 0.5, 0}, 0.08, Ink, 3);
    mesh.Box(hook, Vec3(0.3), Ink);
    // `hook` is measured from the head's frame, so the head's offset is added to give a point in
    // the caller's frame.
    return base + Vec3(0, height - 2, 0) + hook;
}

void Fish(MeshBuilder& mesh, Vec3 base, float height, Color color)
{
    // Everything is modelled for a height of 1 and scaled here. The splash comes before the tilt
    // below, so it stays level while the fish leans.
    const auto figure = mesh.At(base, 0, height);
    mesh.Frustum({0, -0.05, 0}, 0.07, 0.2, 0.3, Pastel(Water), 6);
    const auto leaping = mesh.At({0, 0.5, 0}, Vec3(15, 0, -10));
    Cutout(mesh, {}, {{0.45, 0}, {0.9, 0.34}, {0.78, 0}, {0.9, -0.34}}, 0.08, color.Darker(0.15));
    Cutout(mesh, {}, {{-0.3, 0.3}, {0.1, 0.52}, {0.3, 0.18}}, 0.06, color.Darker(0.15));
    Drum(mesh, {-0.5, 0.08, 0}, 0.085, 0.44, White);
    Dot(mesh, {-0.51, 0.08, -0.23}, 0.05, Ink, 6);
    // Lays the lathe's upright axis along the fish and flattens the body in z. Tail, fin and eye
    // are built earlier because they must not be turned with it.
    const auto lengthwise = mesh.At({}, Vec3(0, 0, 90), {1, 1, 0.68});
    mesh.Lathe({}, {{0.05, -0.58}, {0.28, -0.2}, {0.34, 0}}, color);
    mesh.Lathe({}, {{0.34, 0}, {0.36, 0.15}}, White);
    mesh.Lathe({}, {{0.36, 0.15}, {0.32, 0.45}, {0.18, 0.68}, {0, 0.78}}, color);
}
