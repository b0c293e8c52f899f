#pragma once

#include "engine/render/MeshBuilder.h"

/// The two sides of anything symmetrical.
constexpr std::array<float, 2> BothSides{-1, 1};

/// The offset of the `index`th of `count` things in a centred row.
float Spread(int index, int count, float pitch);
/// A point on a circle, counter-clockwise from +x.
Vec2 Polar(float radius, float degrees);
/// A star or a gear: `points` tips, one of them straight up.
std::vector<Vec2> StarOutline(int points, float outer, float inner);

/// A frame whose up points at the viewer: discs face the front in it, and cylinders lie along z.
MeshBuilder::Scope Facing(MeshBuilder& mesh, Vec3 position);
/// A frame for a figure one unit high, leaning back a little so that it also reads from above.
MeshBuilder::Scope Displayed(MeshBuilder& mesh, Vec3 position, float height);

/// An upright slab with an (x, y) outline, `depth` thick about `base`.
void Cutout(MeshBuilder& mesh, Vec3 base, const std::vector<Vec2>& outline, float depth, Paint paint);
/// A disc that faces the front.
void Dot(MeshBuilder& mesh, Vec3 center, float radius, Paint paint, int sides = 8);
/// A cylinder lying along z.
void Drum(MeshBuilder& mesh, Vec3 center, float radius, float length, Paint paint, int sides = 8);
/// A round bar bent along an (x, y) path.
void Tube(MeshBuilder& mesh, Vec3 base, const std::vector<Vec2>& path, float radius, Paint paint);
/// A tapering girder of four legs and cross braces, banded in two paints.
void Lattice(MeshBuilder& mesh, Vec3 base, Vec2 widths, float height, Paint paint, Paint band);
