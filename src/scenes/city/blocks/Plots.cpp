/*
 * Builds the ground meshes for a plot, centred on the origin with the front at -z. Both finish
 * with a slab 0.08 high over the full plot, and flat markings have to lie above that to show.
 * Nothing here is random: the same arguments give the same mesh.
 */
#include "scenes/city/blocks/Plots.h"

#include "scenes/city/map/CityDesign.h"
#include "scenes/models/Models.h"
#include "scenes/models/kit/Props.h"
#include "scenes/models/kit/Shapes.h"

namespace {

constexpr Color Soil = Color::Hex(0xD7B37C);
constexpr float Edge = Models::PlotSize / 2 - 0.4f;

/// Striped boards along the front of the plot.
void Barrier(MeshBuilder& mesh)
{
    // Eight boards fill the front exactly from -Edge to Edge. Posts stand at the left end of the
    // even boards, so the right corner has none; the neighbouring side's first post fills it once
    // all four sides are drawn.
    constexpr int Boards = 8;
    constexpr float Board = 2 * Edge / Boards;
    for (int board = 0; board < Boards; ++board) {
        const float x = Spread(board, Boards, Board);
        mesh.Box({x, 0.5f, -Edge}, {Board, 0.42f, 0.12f}, board % 2 == 0 ? Paints::Orange : White);
        if (board % 2 == 0)
            mesh.Box({x - Board / 2, 0, -Edge}, {0.24f, 1.15f, 0.24f}, White);
    }
}

void Signpost(MeshBuilder& mesh, Vec3 base)
{
    for (const float side : BothSides)
        mesh.Box(base + Vec3(side * 1.1f, 0, 0.15f), {0.18f, 2.3f, 0.18f}, Paints::Bark);
    // The board spans z from -0.07 to 0.07, so the pictures at -0.1 and -0.12 lie in front of it
    // and the posts at 0.15 behind.
    mesh.Box(base + Vec3(0, 1, 0), {3, 1.6f, 0.14f}, White);
    mesh.Panel(base + Vec3(-0.7f, 1.25f, -0.12f), {0.8f, 0.6f}, Paints::Blue);
    Cutout(mesh, base + Vec3(-0.7f, 1.85f, -0.1f), {{-0.6f, 0}, {0.6f, 0}, {0, 0.55f}}, 0.05f, Paints::Red);
    for (const float y : {1.35f, 1.95f})
        mesh.Panel(base + Vec3(0.65f, y, -0.12f), {1.1f, 0.25f}, Paints::Steel);
}

void Materials(MeshBuilder& mesh)
{
    mesh.Lathe({3.4f, 0, 3.2f}, {{2.1f, 0}, {1.1f, 1}, {0, 1.4f}}, Paints::Sand, 7);
    mesh.Lathe({1.2f, 0, 4.3f}, {{1.3f, 0}, {0, 0.9f}}, Paints::Concrete, 6);
    // Planks 0 to 2 form the bottom row; 3 and 4 lie on the first two, raised by one plank's
    // thickness.
    for (int plank = 0; plank < 5; ++plank)
        mesh.Box({-3.6f + Spread(plank % 3, 3, 0.7f), plank < 3 ? 0 : 0.35f, 2.6f}, {0.6f, 0.35f, 3.4f},
            Paints::Wood.Lighter(0.06f * static_cast<float>(plank % 2)));
    Crates(mesh, {3.6f, 0.05f, -2.4f}, Paints::Brick);
    for (int weed = 0; weed < 4; ++weed)
        Bush(mesh, OnGround(Polar(5.4f, 170 + 47.0f * static_cast<float>(weed))), Paints::Grass);
}

} // namespace

SharedMesh Plots::Vacant(int variant)
{
    MeshBuilder mesh;
    Signpost(mesh, {-3.4f, 0, -5.2f});
    for (int side = 0; side < 4; ++side) {
        const auto turned = mesh.At({}, 90.0f * static_cast<float>(side));
        Barrier(mesh);
    }
    // Variants 0, 1 and 2 turn the materials by -90, 0 and 90 degrees. A half turn would put the
    // sand heap at (-3.4, -3.2), right behind the signpost. The slab is square, so drawing it in
    // this frame changes nothing.
    const auto turned = mesh.At({}, 90.0f * static_cast<float>(variant % 3 - 1));
    Materials(mesh);
    mesh.Disc({-0.6f, 0.12f, -0.6f}, 3.3f, Soil.Darker(0.07f), 7);
    mesh.Box({}, {Models::PlotSize, 0.08f, Models::PlotSize}, Soil);
    return mesh.Build();
}

SharedMesh Plots::StartupYard(const GroundColors& colors, const std::vector<Vec3>& itemSpots)
{
    MeshBuilder mesh;
    // A spot must be more than 0.06 up for its pad to clear the slab.
    for (const Vec3 spot : itemSpots)
        mesh.Disc(spot + Vec3(0, 0.02f, 0), Models::ItemSize / 2, colors.lawn.Mix(colors.pavement, 0.7f), 12);
    for (const float side : BothSides) {
        Flag(mesh, {side * Edge, 0, -Edge}, 2.6f, side < 0 ? Paints::Yellow : Paints::Pink);
        Fence(mesh, {side * Edge, 0, -Edge}, {side * Edge, 0, Edge});
    }
    // Closes the back; the front stays open between the flags.
    Fence(mesh, {-Edge, 0, Edge}, {Edge, 0, Edge});
    mesh.Box({}, {Models::PlotSize, 0.08f, Models::PlotSize}, colors.lawn);
    return mesh.Build();
}
