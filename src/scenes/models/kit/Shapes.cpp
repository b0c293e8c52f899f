/*
 * Works out positions on rows and circles, and builds thin shapes from them. Facing turns the
 * frame so that local y points at -z, which lets the slab, disc and cylinder helpers build along y
 * and still face the front. The Scope it returns is held in a local until the shape is built,
 * because the frame has to outlast the mesh calls. Tube and Lattice compute their own corners and
 * share them between neighbouring segments.
 */
#include "scenes/models/kit/Shapes.h"

#include <algorithm>
#include <cmath>

float Spread(int index, int count, float pitch)
{
    // Dividing by 2.0f keeps the half step of an even count: the first of 4 things at pitch 0.95
    // lands at -1.425.
    return (index - (count - 1) / 2.0f) * pitch;
}

Vec2 Polar(float radius, float degrees)
{
    return radius * Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
}

std::vector<Vec2> StarOutline(int points, float outer, float inner)
{
    std::vector<Vec2> outline;
    outline.reserve(2 * static_cast<std::size_t>(points));
    for (int i = 0; i < 2 * points; ++i)
        outline.push_back(Polar(i % 2 == 0 ? outer : inner, 90 + 180.0f * i / points));
    return outline;
}

MeshBuilder::Scope Facing(MeshBuilder& mesh, Vec3 position)
{
    return mesh.At(position, Vec3(-90, 0, 0));
}

MeshBuilder::Scope Displayed(MeshBuilder& mesh, Vec3 position, float height)
{
    return mesh.At(position, Vec3(14, 0, 0), Vec3(height));
}

void Cutout(MeshBuilder& mesh, Vec3 base, const std::vector<Vec2>& outline, float depth, Paint paint)
{
    const auto facing = Facing(mesh, base);
    mesh.Extrude({0, -depth / 2, 0}, outline, depth, paint);
}

void Dot(MeshBuilder& mesh, Vec3 center, float radius, Paint paint, int sides)
{
    const auto facing = Facing(mesh, center);
    mesh.Disc({}, radius, paint, sides);
}

void Drum(MeshBuilder& mesh, Vec3 center, float radius, float length, Paint paint, int sides)
{
    const auto facing = Facing(mesh, center);
    mesh.Cylinder({0, -length / 2, 0}, radius, length, paint, sides);
}

void Tube(MeshBuilder& mesh, Vec3 base, const std::vector<Vec2>& path, float radius, Paint paint)
{
    constexpr int Sides = 5;
    const int last = static_cast<int>(path.size()) - 1;
    const auto corner = [&](int point, int side) {
        // Clamping to the path's ends gives an end ring the direction of its one segment, while a
        // bend gets the direction between both neighbours. Those two points must differ, since a
        // zero vector cannot be normalised.
        const Vec2 along = glm::normalize(path[std::min(point + 1, last)] - path[std::max(point - 1, 0)]);
        const Vec2 offset = Polar(radius, 360.0f * side / Sides);
        return base + Vec3(path[point] + Vec2(-along.y, along.x) * offset.y, -offset.x);
    };
    // A path of fewer than two points draws nothing, and the ends of the bar stay open.
    for (int point = 0; point < last; ++point)
        for (int side = 0; side < Sides; ++side)
            mesh.Quad(corner(point, side), corner(point, side + 1), corner(point + 1, side + 1),
                corner(point + 1, side), paint);
}

void Lattice(MeshBuilder& mesh, Vec3 base, Vec2 widths, float height, Paint paint, Paint band)
{
    const int bays = std::clamp(static_cast<int>(height / 1.5f), 2, 6);
    const auto corner = [&](int level, float side) {
        const float rise = static_cast<float>(level) / bays;
        const float half = std::lerp(widths.x, widths.y, rise) / 2;
        return Vec3(side * half, rise * height, -half);
    };
    for (int face = 0; face < 4; ++face) {
        const auto turned = mesh.At(base, 90.0f * face);
        for (int bay = 0; bay < bays; ++bay) {
            // Alternating the side makes the braces one zigzag: bay 0 ends at +1, where bay 1
            // starts.
            const float side = BothSides[bay % 2];
            // One leg per face is enough, as the four quarter turns supply the other corners.
            mesh.Beam(corner(bay, 1), corner(bay + 1, 1), 0.17, bay % 2 == 0 ? paint : band, 3);
            mesh.Beam(corner(bay, side), corner(bay + 1, -side), 0.11, bay % 2 == 0 ? paint : band, 3);
        }
    }
}
