/*
 * Checks that the solids a mesh builder makes are closed and face outwards, and that its placement
 * scopes combine while they live and stop applying when they end. The first test compares enclosed
 * volumes with volumes worked out by hand; the second compares bounds and normals of a panel
 * appended inside and outside two nested scopes.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

/// Equals the true volume only when the surface is closed and every triangle faces outwards.
float EnclosedVolume(const Mesh& mesh)
{
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        // Signed volume of the tetrahedron between the origin and the triangle. A triangle that
        // faces the other way counts negatively, so a flipped or absent one changes the sum.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

} // namespace

TEST(MeshBuilder, TiltedSolidsAreClosedAndFaceOutwards)
{
    // An L of area 3, a 2 by 1 bar with a unit square on top, so a depth of 2 gives a volume of 6.
    const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The volumes are those of the faceted shapes: a four-sided cylinder of radius 1 has a base of
    // area 2, times height 3 makes 6, and the three-sided cone has a base of 1.299, times 3 / 3.
    const struct {
        const char* name;
        float volume;
        std::function<void(MeshBuilder&)> add;
    } solids[] = {
        {"box", 6,
            [](MeshBuilder& mesh) {
                mesh.Box({}, {1, 2, 3}, White);
            }},
        {"pyramid", 4,
            [](MeshBuilder& mesh) {
                mesh.HipRoof({}, {2, 3, 2}, White);
            }},
        {"square prism", 6, [](MeshBuilder& mesh) { mesh.Cylinder({}, 1, 3, White, 4); }},
        {"triangular cone", 1.299f, [](MeshBuilder& mesh) { mesh.Cone({}, 1, 3, White, 3); }},
        {"sphere", 4.18f, [](MeshBuilder& mesh) { mesh.Sphere({}, Vec3(1), White, 96); }},
        {"concave outline", 6, [&](MeshBuilder& mesh) { mesh.Extrude({}, ell, 2, White); }},
        {"reversed outline", 6,
            [&](MeshBuilder& mesh) {
                mesh.Extrude({}, {ell.rbegin(), ell.rend()}, 2, White);
            }},
    };
    for (const auto& solid : solids) {
        MeshBuilder builder;
        // Moved off the origin as well as tilted, because a hole could go unnoticed if its plane
        // passed through the origin. The scope must stay alive while the solid is added.
        const auto tilted = builder.At({1, 2, 3}, Vec3(40, 20, 10));
        solid.add(builder);
        EXPECT_NEAR(EnclosedVolume(*builder.Build()), solid.volume, 0.01f) << solid.name;
    }
}

TEST(MeshBuilder, ScopesNestAndEnd)
{
    MeshBuilder builder;
    builder.Panel({}, {2, 1}, White);
    const SharedMesh panel = builder.Build();
    {
        const auto outer = builder.At({10, 0, 0}, 90, 2);
        const auto inner = builder.At({0, 0, 3});
        builder.Append(*panel);
    }
    builder.Append(*panel);

    const SharedMesh mesh = builder.Build();
    // The inner offset of 3 is doubled and turned by the outer scope, which puts the panel at x =
    // 10 + 6 = 16, where it is 4 wide along z and 2 high. The unscoped panel supplies the minimum
    // x of -1.
    EXPECT_LT(glm::distance(mesh->bounds.Min(), Vec3(-1, 0, -2)), 0.001f);
    EXPECT_LT(glm::distance(mesh->bounds.Max(), Vec3(16, 2, 2)), 0.001f);
    // Normals are stored as bytes, with 127 for 1. That the first one is the turned panel's also
    // shows that the earlier Build left nothing behind in the builder.
    EXPECT_EQ(mesh->vertices[mesh->indices.front()].normal, (std::array<std::int8_t, 3>{-127, 0, 0}));
    EXPECT_EQ(mesh->vertices[mesh->indices.back()].normal, (std::array<std::int8_t, 3>{0, 0, -127}));
}
