#pragma once

#include "engine/render/Mesh.h"

#include <optional>
#include <span>

/// The look of a surface. Any colour is a paint that does not shine.
struct Paint {
    constexpr Paint(Color color, float glow = 0) : color(color), glow(glow) {}

    Color color;
    /// From 0 to 1: how much it shines at dusk. Above 0.85 it shines in warm lamplight instead of its own colour.
    float glow;
};

/// Composes a flat-shaded mesh. Solids stand on `base`, the centre of their underside, and that underside is left
/// out while it faces straight down. Angles are in degrees.
class MeshBuilder {
public:
    /// While it lives, everything added to the builder is placed in its frame. Scopes nest.
    class [[nodiscard]] Scope {
    public:
        Scope(MeshBuilder& builder, const Mat4& local);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { builder.frame = outer; }

    private:
        MeshBuilder& builder;
        Mat4 outer;
    };

    /// A yaw of 90 turns +z towards +x.
    Scope At(Vec3 position, float yaw = 0, float scale = 1);
    /// Turns about z, then x, then y. The scale must be positive.
    Scope At(Vec3 position, Vec3 euler, Vec3 scale = Vec3(1));

    /// Corners run clockwise as seen from the front; a polygon must be flat and convex.
    void Polygon(std::span<const Vec3> corners, Paint paint);
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Paint paint);
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint paint);
    /// A level rectangle that faces up; `size` is along x and z.
    void Floor(Vec3 center, Vec2 size, Paint paint);
    /// An upright rectangle that faces -z, standing on `base`.
    void Panel(Vec3 base, Vec2 size, Paint paint);
    /// A level regular polygon that faces up.
    void Disc(Vec3 center, float radius, Paint paint, int sides = 8);

    void Box(Vec3 base, Vec3 size, Paint paint);
    /// A box that keeps its underside, for what overhangs.
    void ClosedBox(Vec3 base, Vec3 size, Paint paint);
    /// A box whose top measures `top` along x and z: a pyramid when that is zero.
    void TaperedBox(Vec3 base, Vec3 size, Vec2 top, Paint paint);
    /// The ridge runs along x; the two triangular ends take the `gable` paint.
    void GableRoof(Vec3 base, Vec3 size, Paint paint, Paint gable);
    /// Four equal slopes, with the ridge along the longer side.
    void HipRoof(Vec3 base, Vec3 size, Paint paint);
    /// Raises an outline of (x, z) points around `base`. It may be concave and run either way round.
    void Extrude(Vec3 base, const std::vector<Vec2>& outline, float height, Paint paint);
    /// A bar with open ends between two points.
    void Beam(Vec3 from, Vec3 to, float thickness, Paint paint, int sides = 4);

    /// Spins a profile of (radius, height) points, listed from the bottom up, about the vertical through `base`.
    /// The ends stay open. With a `stripe`, every second side takes that paint. One side always faces -z.
    void Lathe(Vec3 base, const std::vector<Vec2>& profile, Paint paint, int sides = 8,
        std::optional<Paint> stripe = std::nullopt);
    void Frustum(Vec3 base, float radius, float topRadius, float height, Paint paint, int sides = 8);
    void Cylinder(Vec3 base, float radius, float height, Paint paint, int sides = 8);
    void Cone(Vec3 base, float radius, float height, Paint paint, int sides = 8);
    void Sphere(Vec3 center, Vec3 radii, Paint paint, int sides = 8);
    /// The upper half of a sphere.
    void Dome(Vec3 base, Vec3 radii, Paint paint, int sides = 8);

    void Append(const Mesh& other);

    /// Hands over what was added and leaves the builder empty.
    SharedMesh Build();

private:
    bool IsUpright() const;

    Mesh mesh;
    Mat4 frame{1};
};
