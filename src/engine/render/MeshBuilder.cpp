/*
 * Builds a mesh out of flat-shaded polygons. The shapes all come down to Polygon, which places
 * corners by the current frame, derives one normal from them and appends a fan of triangles;
 * Append instead copies a ready mesh through the same frame. At nests a further frame inside the
 * current one for the shapes that follow. Corners must run clockwise as seen from the front, so
 * each shape takes care of its winding. Build computes the bounds and hands the mesh over, leaving
 * the builder with an empty one.
 */
#include "engine/render/MeshBuilder.h"

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

std::uint8_t ToByte(float unit)
{
    return static_cast<std::uint8_t>(std::lround(Clamp01(unit) * 255));
}

std::array<std::int8_t, 3> PackNormal(Vec3 direction)
{
    // The direction may have any length but zero, which would normalise to NaN; Polygon drops
    // faces without area before it gets here.
    const Vec3 scaled = glm::round(glm::normalize(direction) * 127.0f);
    return {static_cast<std::int8_t>(scaled.x), static_cast<std::int8_t>(scaled.y), static_cast<std::int8_t>(scaled.z)};
}

MeshVertex PaintVertex(Vec3 normal, Paint paint)
{
    const Color color = paint.color;
    return {.normal = PackNormal(normal),
        .glow = ToByte(paint.glow),
        .color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}};
}

/// Corners are numbered counter-clockwise as seen from above.
Vec3 RingCorner(Vec2 ring, int corner, int sides)
{
    // The half step turns flat sides, not corners, towards the axes: with 4 sides, corner 0 lies
    // at -45 degrees, x = z = -0.707 of the radius. The modulo makes corner `sides` exactly equal
    // to corner 0, so the ring closes without a gap.
    const float angle = 2 * Pi * (static_cast<float>(corner % sides) - 0.5f) / static_cast<float>(sides);
    return {ring.x * std::sin(angle), ring.y, -ring.x * std::cos(angle)};
}

/// The profile of a unit sphere from a latitude up to its pole.
std::vector<Vec2> Meridian(float fromLatitude, int steps)
{
    std::vector<Vec2> profile;
    for (int step = 0; step < steps; ++step) {
        const float latitude = std::lerp(fromLatitude, Pi / 2, static_cast<float>(step) / static_cast<float>(steps));
        // At the lower pole the cosine can round to just below zero; a radius of exactly 0 lets
        // Polygon merge the corners there.
        profile.emplace_back(std::max(std::cos(latitude), 0.0f), std::sin(latitude));
    }
    // Added exactly rather than computed, so that the last ring is a single point.
    profile.emplace_back(0, 1);
    return profile;
}

/// Positive when the path a, b, c bends counter-clockwise.
float Bend(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::vector<Vec2> CounterClockwise(std::vector<Vec2> outline)
{
    // The signed areas of a fan add up to twice the outline's area, even for a concave one; a
    // negative sum means clockwise.
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += Bend(outline[0], outline[i - 1], outline[i]);
    if (area < 0)
        std::ranges::reverse(outline);
    return outline;
}

using FlatTriangle = std::array<Vec2, 3>;

bool IsEar(const FlatTriangle& ear, const std::vector<Vec2>& outline)
{
    const auto intrudes = [&](Vec2 point) {
        // Points equal to a corner of the ear do not block it, so an outline may touch itself at a
        // point.
        return std::ranges::find(ear, point) == ear.end() && Bend(ear[0], ear[1], point) >= 0 &&
            Bend(ear[1], ear[2], point) >= 0 && Bend(ear[2], ear[0], point) >= 0;
    };
    // A straight tip counts as an ear too. Its triangle has no area, and Polygon drops it later.
    return Bend(ear[0], ear[1], ear[2]) >= 0 && std::ranges::none_of(outline, intrudes);
}

/// Clips ears off a counter-clockwise outline until none is left.
std::vector<FlatTriangle> Triangulate(std::vector<Vec2> outline)
{
    std::vector<FlatTriangle> triangles;
    for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const std::size_t tip = (i + 1) % outline.size();
        const FlatTriangle ear{outline[i], outline[tip], outline[(i + 2) % outline.size()]};
        if (IsEar(ear, outline)) {
            triangles.push_back(ear);
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(tip));
            // Removing a tip changes its neighbours, so the search starts over. Each cut shortens
            // the outline and a full round without one ends the loop; a square gives two
            // triangles.
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

Bounds Enclose(const std::vector<MeshVertex>& vertices)
{
    if (vertices.empty())
        return {};
    Vec3 low = vertices.front().position;
    Vec3 high = low;
    for (const MeshVertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return Bounds::FromCorners(low, high);
}

} // namespace

MeshBuilder::Scope::Scope(MeshBuilder& builder, const Mat4& local) : builder(builder), outer(builder.frame)
{
    // The local frame acts first, so nested positions, turns and scales are relative to the outer
    // one.
    builder.frame = outer * local;
}

MeshBuilder::Scope MeshBuilder::At(Vec3 position, float yaw, float scale)
{
    return At(position, Vec3(0, yaw, 0), Vec3(scale));
}

MeshBuilder::Scope MeshBuilder::At(Vec3 position, Vec3 euler, Vec3 scale)
{
    return {*this, Compose(position, Euler(euler), scale)};
}

void MeshBuilder::Polygon(std::span<const Vec3> corners, Paint paint)
{
    std::vector<Vec3> placed;
    placed.reserve(corners.size());
    for (Vec3 corner : corners) {
        const Vec3 position(frame * Vec4(corner, 1));
        // Drops corners that coincide with the one before or with the first, so a quad with one
        // collapsed side becomes a triangle.
        if (placed.empty() || (position != placed.back() && position != placed.front()))
            placed.push_back(position);
    }
    // Each cross product is twice the area of one fan triangle, so larger parts weigh more.
    // Working on placed corners keeps the normal right under uneven scales.
    Vec3 normal(0);
    for (std::size_t i = 2; i < placed.size(); ++i)
        normal += glm::cross(placed[i - 1] - placed[0], placed[i] - placed[0]);
    // Also catches polygons with fewer than three corners left, whose sum is zero.
    if (glm::dot(normal, normal) < 1e-14f)
        return;

    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // Corners are not shared between polygons, since each face needs its own normal and paint.
    MeshVertex vertex = PaintVertex(normal, paint);
    for (Vec3 position : placed) {
        vertex.position = position;
        mesh.vertices.push_back(vertex);
    }
    // The fan starts at the first corner, so the polygon should be convex. A quad whose first
    // vertex is 8 gives 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i = 2; i < placed.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Paint paint)
{
    Polygon(std::array{a, b, c}, paint);
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint paint)
{
    Polygon(std::array{a, b, c, d}, paint);
}

void MeshBuilder::Floor(Vec3 center, Vec2 size, Paint paint)
{
    const Vec3 x(size.x / 2, 0, 0);
    const Vec3 z(0, 0, size.y / 2);
    // Clockwise from above, so it faces up. A negative width reverses the winding and makes it
    // face down.
    Quad(center - x - z, center - x + z, center + x + z, center + x - z, paint);
}

void MeshBuilder::Panel(Vec3 base, Vec2 size, Paint paint)
{
    const Vec3 x(size.x / 2, 0, 0);
    const Vec3 y(0, size.y, 0);
    // Faces -z, towards a viewer who looks along +z.
    Quad(base - x, base - x + y, base + x + y, base + x, paint);
}

void MeshBuilder::Disc(Vec3 center, float radius, Paint paint, int sides)
{
    std::vector<Vec3> corners;
    // Counts down because RingCorner runs counter-clockwise, and the disc must face up.
    for (int corner = sides; corner > 0; --corner)
        corners.push_back(center + RingCorner({radius, 0}, corner, sides));
    Polygon(corners, paint);
}

void MeshBuilder::Box(Vec3 base, Vec3 size, Paint paint)
{
    TaperedBox(base, size, {size.x, size.z}, paint);
}

void MeshBuilder::ClosedBox(Vec3 base, Vec3 size, Paint paint)
{
    Box(base, size, paint);
    // When tilted, TaperedBox has drawn the underside already. The negative width turns this floor
    // to face down.
    if (IsUpright())
        Floor(base, {-size.x, size.z}, paint);
}

void MeshBuilder::TaperedBox(Vec3 base, Vec3 size, Vec2 top, Paint paint)
{
    // Counter-clockwise from above, which makes the sides below face outwards; the top takes them
    // in reverse to face up.
    const std::array<Vec2, 4> signs{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    const auto low = [&](std::size_t i) { return base + Vec3(signs[i].x * size.x / 2, 0, signs[i].y * size.z / 2); };
    const auto high = [&](std::size_t i) {
        return base + Vec3(signs[i].x * top.x / 2, size.y, signs[i].y * top.y / 2);
    };
    for (std::size_t i = 0; i < 4; ++i)
        Quad(low(i), high(i), high((i + 1) % 4), low((i + 1) % 4), paint);
    Quad(high(3), high(2), high(1), high(0), paint);
    if (!IsUpright())
        Quad(low(0), low(1), low(2), low(3), paint);
}

void MeshBuilder::GableRoof(Vec3 base, Vec3 size, Paint paint, Paint gable)
{
    const Vec3 ridge = base + Vec3(0, size.y, 0);
    // Negating both x and z is a half turn about the vertical, not a mirroring, so the second
    // slope and gable keep their winding.
    for (float side : {1.0f, -1.0f}) {
        const Vec3 x(side * size.x / 2, 0, 0);
        const Vec3 z(0, 0, side * size.z / 2);
        Quad(base - x - z, ridge - x, ridge + x, base + x - z, paint);
        Triangle(base + x - z, ridge + x, base + x + z, gable);
    }
}

void MeshBuilder::HipRoof(Vec3 base, Vec3 size, Paint paint)
{
    // A 6 by 4 roof has a run of 4, which leaves a top of 2 by 0: a ridge of length 2. A square
    // one ends in a point. The top face has no area then and is dropped.
    const float run = std::min(size.x, size.z);
    TaperedBox(base, size, {size.x - run, size.z - run}, paint);
}

void MeshBuilder::Extrude(Vec3 base, const std::vector<Vec2>& outline, float height, Paint paint)
{
    // The outline's y becomes z. The walls and caps rely on this direction to face outwards.
    const std::vector<Vec2> points = CounterClockwise(outline);
    const auto at = [&](Vec2 point, float y) { return base + Vec3(point.x, y, point.y); };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 next = points[(i + 1) % points.size()];
        Quad(at(points[i], 0), at(points[i], height), at(next, height), at(next, 0), paint);
    }
    for (const auto& [a, b, c] : Triangulate(points)) {
        // Reversed to face up, while the underside keeps the outline's own order.
        Triangle(at(c, height), at(b, height), at(a, height), paint);
        if (!IsUpright())
            Triangle(at(a, 0), at(b, 0), at(c, 0), paint);
    }
}

void MeshBuilder::Beam(Vec3 from, Vec3 to, float thickness, Paint paint, int sides)
{
    const Vec3 span = to - from;
    // The pitch tips the local y axis away from the vertical and the yaw turns it to the heading.
    // A span of (3, 0, 0) gives 90 degrees for both.
    const float pitch = std::atan2(std::hypot(span.x, span.z), span.y);
    const auto along = At(from, glm::degrees(Vec3(pitch, std::atan2(span.x, span.z), 0)));
    // Thickness is measured between flat sides, so the corners lie further out: 0.2 with 4 sides
    // gives 0.1 / 0.707 = 0.141. The ends stay open.
    const float radius = thickness / 2 / std::cos(Pi / static_cast<float>(sides));
    Lathe({}, {{radius, 0}, {radius, glm::length(span)}}, paint, sides);
}

void MeshBuilder::Lathe(
    Vec3 base, const std::vector<Vec2>& profile, Paint paint, int sides, std::optional<Paint> stripe)
{
    // Each profile point is a radius and a height. They must run from bottom to top for the faces
    // to point outwards, and no caps are added. The stripe goes to odd sides, so an odd count
    // leaves two plain ones side by side at the seam.
    for (std::size_t ring = 1; ring < profile.size(); ++ring) {
        const auto low = [&](int corner) { return base + RingCorner(profile[ring - 1], corner, sides); };
        const auto high = [&](int corner) { return base + RingCorner(profile[ring], corner, sides); };
        for (int side = 0; side < sides; ++side)
            Quad(low(side), high(side), high(side + 1), low(side + 1), side % 2 == 1 ? stripe.value_or(paint) : paint);
    }
}

void MeshBuilder::Frustum(Vec3 base, float radius, float topRadius, float height, Paint paint, int sides)
{
    Lathe(base, {{radius, 0}, {topRadius, height}}, paint, sides);
    // For a cone this disc has no radius, and Polygon drops it.
    Disc(base + Vec3(0, height, 0), topRadius, paint, sides);
    if (!IsUpright()) {
        // Half a turn about z makes the disc face down.
        const auto flipped = At(base, Vec3(0, 0, 180));
        Disc({}, radius, paint, sides);
    }
}

void MeshBuilder::Cylinder(Vec3 base, float radius, float height, Paint paint, int sides)
{
    Frustum(base, radius, radius, height, paint, sides);
}

void MeshBuilder::Cone(Vec3 base, float radius, float height, Paint paint, int sides)
{
    Frustum(base, radius, 0, height, paint, sides);
}

void MeshBuilder::Sphere(Vec3 center, Vec3 radii, Paint paint, int sides)
{
    const auto scaled = At(center, Vec3(0), radii);
    // A unit sphere stretched by the frame. With 8 sides it has 4 steps of 45 degrees from pole to
    // pole.
    Lathe({}, Meridian(-Pi / 2, std::max(sides / 2, 3)), paint, sides);
}

void MeshBuilder::Dome(Vec3 base, Vec3 radii, Paint paint, int sides)
{
    const auto scaled = At(base, Vec3(0), radii);
    // Starts at the equator and stays open below; 8 sides give 3 steps of 30 degrees.
    Lathe({}, Meridian(0, std::max(sides / 4 + 1, 2)), paint, sides);
}

void MeshBuilder::Append(const Mesh& other)
{
    // The inverse transpose keeps normals square to their surfaces under uneven scales. Their
    // packed length of 127 does not matter, as PackNormal normalises again.
    const glm::mat3 normalFrame = glm::transpose(glm::inverse(glm::mat3(frame)));
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (MeshVertex vertex : other.vertices) {
        vertex.position = Vec3(frame * Vec4(vertex.position, 1));
        vertex.normal = PackNormal(normalFrame * Vec3(vertex.normal[0], vertex.normal[1], vertex.normal[2]));
        mesh.vertices.push_back(vertex);
    }
    // The other mesh counts its vertices from 0, so its indices move up by those already here.
    for (std::uint32_t index : other.indices)
        mesh.indices.push_back(first + index);
}

SharedMesh MeshBuilder::Build()
{
    // Must come before the hand-over, because the shared mesh is const.
    mesh.bounds = Enclose(mesh.vertices);
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    return std::make_shared<const Mesh>(std::exchange(mesh, {}));
}

bool MeshBuilder::IsUpright() const
{
    // The local y axis in the outermost space, freed of its scale. Turns about the vertical keep
    // it upright, and a tilt of up to about 2.5 degrees still passes.
    return glm::normalize(Vec3(frame[1])).y > 0.999f;
}
