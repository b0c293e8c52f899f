/*
 * Builds each vehicle from stacked boxes around the origin, with heights measured from the ground
 * and the nose towards +z. The road vehicles start with RunningGear, which places axles and lights
 * from the body's width and length, and then add a body and a Cabin. Boat puts its superstructure
 * on the Hull, and Plane turns the frame for its fuselage and tail fin. Park sets the frame first
 * and then calls the chosen builder, so the builders need no position, yaw or scale of their own.
 */
#include "scenes/models/kit/Vehicles.h"

#include "scenes/models/kit/Paints.h"
#include "scenes/models/kit/Shapes.h"

using namespace Paints;

namespace {

constexpr Color Windscreen = Color::Hex(0x4A7FB5);

/// The wheels and lights of a body with this width and length.
void RunningGear(MeshBuilder& mesh, float width, float length)
{
    for (float side : BothSides) {
        // The axles sit 0.55 in from the ends, so a car 2.6 long has them at z = -0.75 and 0.75.
        Vehicles::Axle(mesh, side * (length / 2 - 0.55), width);
        // The panels are placed at the -z end, and the half turn carries the second pair to the
        // nose. The unturned pair is therefore the tail and takes the Beacon paint.
        const auto end = mesh.At({}, side < 0 ? 0 : 180);
        for (float lamp : BothSides)
            mesh.Panel(
                {lamp * (width / 2 - 0.24), 0.42, -length / 2 - 0.03}, {0.28, 0.16}, side < 0 ? Beacon : Lamplight);
    }
}

/// Windows all round under a roof.
void Cabin(MeshBuilder& mesh, Vec3 base, Vec3 size, float rake, Color roof)
{
    // The rake shortens the top along z, while the width shrinks by a fixed 0.16. A car's 1.1 by
    // 1.6 cabin with rake 0.6 ends in a 0.94 by 1.0 top.
    const Vec2 top(size.x - 0.16, size.z - rake);
    mesh.TaperedBox(base, size, top, Windscreen);
    mesh.Box(base + Vec3(0, size.y, 0), {top.x + 0.04, 0.09, top.y + 0.04}, roof);
}

void Wings(MeshBuilder& mesh, Vec3 root, float span, float chord, Paint paint)
{
    const float sweep = -0.4f * span;
    // The outline lies in x and z and is thickened along y. With span 3 and chord 1.4 the tips run
    // from z = -1.2 to -0.64, behind a root that runs from -0.15 to 1.4.
    mesh.Extrude(root,
        {{0, chord}, {span, sweep + chord * 0.4}, {span, sweep}, {0, -0.15}, {-span, sweep},
            {-span, sweep + chord * 0.4}},
        0.12, paint);
}

} // namespace

namespace Vehicles {

void Axle(MeshBuilder& mesh, float z, float width)
{
    // Drum lies along z, so a quarter turn lays it across the body. One drum serves as both
    // wheels, and the extra 0.1 lets it stick out 0.05 on either side.
    const auto across = mesh.At({0, 0.28, z}, 90);
    Drum(mesh, {}, 0.32, width + 0.1, Ink, 6);
}

void Car(MeshBuilder& mesh, Color color)
{
    RunningGear(mesh, 1.25, 2.6);
    mesh.Box({0, 0.22, 0}, {1.25, 0.4, 2.6}, color);
    mesh.TaperedBox({0, 0.62, 0}, {1.25, 0.12, 2.6}, {1.12, 2.3}, color);
    Cabin(mesh, {0, 0.74, -0.2}, {1.1, 0.4, 1.6}, 0.6, color.Lighter(0.2));
}

void Van(MeshBuilder& mesh, Color color)
{
    RunningGear(mesh, 1.3, 2.8);
    mesh.Box({0, 0.22, 0}, {1.3, 0.6, 2.8}, color);
    Cabin(mesh, {0, 0.82, 0.55}, {1.26, 0.48, 1.2}, 0.45, color);
    mesh.Box({0, 0.82, -0.55}, {1.3, 0.72, 1.7}, White);
    // The stripe lies at 1.58, just above the box top at 0.82 + 0.72 = 1.54, so the two surfaces
    // don't coincide.
    mesh.Floor({0, 1.58, -0.55}, {0.5, 1.7}, color);
}

void Lorry(MeshBuilder& mesh, Color color)
{
    RunningGear(mesh, 1.4, 3.8);
    mesh.Box({0, 0.25, -0.6}, {1.3, 0.4, 2.6}, Slate);
    mesh.Box({0, 0.25, 1.3}, {1.4, 0.7, 1.2}, color);
    Cabin(mesh, {0, 0.95, 1.3}, {1.38, 0.5, 1.18}, 0.25, color);
    mesh.Box({0, 0.65, -0.65}, {1.5, 1.3, 2.5}, White);
    // The band is 0.06 wider and longer than the white box, so it shows 0.03 proud on the sides
    // and ends.
    mesh.Box({0, 1.05, -0.65}, {1.56, 0.42, 2.56}, color);
    mesh.Floor({0, 1.99, -0.65}, {0.6, 2.5}, color);
}

void Bus(MeshBuilder& mesh, Color color)
{
    RunningGear(mesh, 1.45, 4.4);
    mesh.Box({0, 0.22, 0}, {1.45, 0.7, 4.4}, color);
    Cabin(mesh, {0, 0.92, 0}, {1.42, 0.6, 4.36}, 0.2, White);
    mesh.Box({0, 1.61, -0.4}, {0.8, 0.15, 1.6}, color);
    // The pillars taper with the windows but stay slightly wider, 1.47 against 1.42 below and 1.32
    // against 1.26 above, so they remain visible over the full height.
    for (int pillar = 0; pillar < 4; ++pillar)
        mesh.TaperedBox({0, 0.92, Spread(pillar, 4, 0.95)}, {1.47, 0.6, 0.14}, {1.32, 0.14}, color);
}

void Hull(MeshBuilder& mesh, Color color)
{
    const std::vector<Vec2> rail{{-0.65, -2}, {0.65, -2}, {0.85, -1.2}, {0.85, 0.6}, {0.55, 1.4}, {0, 2}, {-0.55, 1.4},
        {-0.85, 0.6}, {-0.85, -1.2}};
    const auto at = [&](std::size_t point, Vec2 scale, float y) {
        // The index wraps so that the last edge, from point 8 to point 9, closes on point 0.
        const Vec2 place = rail[point % rail.size()] * scale;
        return Vec3(place.x, y, place.y);
    };
    const Vec2 keel(0.6, 0.82);
    const Vec2 deck(0.85, 0.93);
    for (std::size_t i = 0; i < rail.size(); ++i) {
        mesh.Quad(at(i, keel, 0), at(i, Vec2(1), 0.68), at(i + 1, Vec2(1), 0.68), at(i + 1, keel, 0), color);
        mesh.Quad(at(i, Vec2(1), 0.68), at(i, Vec2(1), 0.9), at(i + 1, Vec2(1), 0.9), at(i + 1, Vec2(1), 0.68), White);
        mesh.Quad(at(i, Vec2(1), 0.9), at(i, deck, 0.8), at(i + 1, deck, 0.8), at(i + 1, Vec2(1), 0.9), White);
        // The deck is a fan about the centre. It takes point i + 1 before point i so that the
        // triangle's right-hand normal points up.
        mesh.Triangle({0, 0.8, 0}, at(i + 1, deck, 0.8), at(i, deck, 0.8), Wood);
    }
}

void Boat(MeshBuilder& mesh, Color color)
{
    Hull(mesh, color);
    mesh.Box({0, 0.8, -0.5}, {1.05, 0.45, 1.3}, White);
    Cabin(mesh, {0, 1.25, -0.5}, {1.05, 0.4, 1.3}, 0.2, color);
    mesh.Cylinder({0, 1.74, -0.7}, 0.18, 0.45, Yellow, 6);
    mesh.Beam({0, 0.8, 0.8}, {0, 2.5, 0.8}, 0.09, White);
    mesh.Beam({0, 1.2, 0.8}, {0, 2.1, 1.7}, 0.07, White);
}

void Plane(MeshBuilder& mesh, Color color)
{
    {
        // This turn carries y onto +z, so the profile heights run from the tail at -3 to the nose
        // at 3. The braces end the frame before the upright parts follow.
        const auto lengthwise = mesh.At({0, 1, 0}, Vec3(90, 0, 0));
        mesh.Lathe({}, {{0, -3}, {0.25, -2.8}, {0.62, -1.2}, {0.62, 1.9}, {0.45, 2.55}}, White);
        mesh.Lathe({}, {{0.45, 2.55}, {0.24, 2.88}, {0, 3}}, color);
    }
    mesh.TaperedBox({0, 1.25, 2.05}, {0.85, 0.33, 0.9}, {0.5, 0.35}, Windscreen);
    for (int row = 0; row < 5; ++row)
        mesh.Box({0, 1.02, Spread(row, 5, 0.52) + 0.35}, {1.2, 0.2, 0.26}, Windscreen);
    Wings(mesh, {0, 0.75, -0.1}, 3, 1.4, color);
    Wings(mesh, {0, 1.1, -2.5}, 1.2, 0.7, color);
    for (float side : BothSides)
        Drum(mesh, {side * 1.3, 0.52, 0.45}, 0.28, 0.9, White, 6);
    for (float z : {-0.3f, 1.9f})
        mesh.Box({0, 0, z}, {0.4, 0.5, 0.35}, Ink);
    // The turn carries the outline's x onto z, which puts the fin's negative x values at the tail.
    // It stays in force to the end of the function, so parts in the ordinary frame belong above
    // it.
    const auto sideways = mesh.At({}, -90);
    Cutout(mesh, {}, {{-2.8, 1.1}, {-1.5, 1.4}, {-2.55, 2.5}, {-3, 2.5}}, 0.14, color);
}

} // namespace Vehicles

void Park(MeshBuilder& mesh, Vehicle vehicle, Vec3 base, float yaw, Color color, float scale)
{
    const auto parked = mesh.At(base, yaw, scale);
    vehicle(mesh, color);
}
