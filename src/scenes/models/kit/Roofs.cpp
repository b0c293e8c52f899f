/*
 * Builds the roof of a block about an origin at the top of its walls, where Raise puts it.
 * BuildRoof picks a builder by the block's roof kind, and Block::RoofRise supplies the height that
 * the builders and Block::Top share, so things placed on a roof meet its surface. Both gables go
 * through PitchedRoof, while the hip and the mansard go through SlopedRoof with different insets.
 * Tiles are bands of alternating shade from Course.
 */
#include "scenes/models/kit/Building.h"
#include "scenes/models/kit/Props.h"
#include "scenes/models/kit/Shapes.h"

#include <algorithm>
#include <cmath>

using namespace Paints;

namespace {

constexpr float Eaves = 0.3;

/// Alternate courses differ a little, which reads as tiles.
Color Course(Color color, int course)
{
    return course % 2 == 0 ? color : color.Darker(0.1);
}

void FlatRoof(MeshBuilder& mesh, Vec2 size, Color parapet, Color deck)
{
    mesh.Floor({0, 0.1, 0}, size, deck);
    for (float side : BothSides) {
        // These two run the full width and take the corners; the side pieces below are 0.5 shorter
        // than the depth, so they fit exactly between them.
        mesh.Box({0, 0, side * (size.y / 2 - 0.05)}, {size.x + 0.3, 0.4, 0.4}, parapet);
        mesh.Box({side * (size.x / 2 - 0.05), 0, 0}, {0.4, 0.4, size.y - 0.5}, parapet);
    }
}

void DeckRoof(MeshBuilder& mesh, Vec2 size, Color color)
{
    FlatRoof(mesh, size, color, Marble.Mix(color, 0.2));
    // A narrow deck has no room for the unit and the skylight side by side, so it stays bare.
    if (size.x < 5.3f)
        return;
    AirConditioner(mesh, {1.2 - size.x / 2, 0.1, size.y / 2 - 0.9});
    const Vec3 skylight(size.x / 2 - 1, 0.1, 1 - size.y / 2);
    mesh.Box(skylight, {1, 0.15, 1}, White);
    mesh.HipRoof(skylight + Vec3(0, 0.15, 0), {0.85, 0.35, 0.85}, Glass);
}

void GardenRoof(MeshBuilder& mesh, Vec2 size, Color color)
{
    FlatRoof(mesh, size, color, Grass);
    for (float side : BothSides)
        Bush(mesh, {side * (size.x / 2 - 0.9), 0, size.y / 2 - 0.9});
}

void PitchedRoof(MeshBuilder& mesh, Vec2 size, float rise, Color color, Color wall)
{
    mesh.GableRoof({}, {size.x, rise - 0.1, size.y}, color, wall);
    const float length = size.x + 2 * Eaves;
    // The length of the slope from ridge to wall, plus the overhang. A depth of 5 with a rise of
    // 1.8 gives 3.08 + 0.3 = 3.38, which makes 5 courses of 0.68.
    const float slope = std::hypot(size.y / 2, rise) + Eaves;
    const int courses = static_cast<int>(slope / 0.6f);
    for (float yaw : {0.0f, 180.0f}) {
        // Puts the origin on the ridge and tips the -z axis down along the slope; the half turn
        // makes the back slope from the same code.
        const auto slab = mesh.At({0, rise, 0}, Vec3(-Degrees(std::atan2(rise, size.y / 2)), yaw, 0));
        mesh.Box({0, -0.1, -slope / 2}, {length, 0.2, slope}, White);
        for (int course = 0; course < courses; ++course)
            mesh.Floor({0, 0.13, -slope * (course + 0.5) / courses}, {length, slope / courses}, Course(color, course));
    }
    // Covers the seam where the two slabs meet, and overhangs them by 0.03 at either end.
    mesh.Box({0, rise - 0.1, 0}, {length + 0.06, 0.28, 0.36}, color.Darker(0.22));
}

void Dormers(MeshBuilder& mesh, Vec3 center, float span, Color color)
{
    // Rounds down, so a span under 2.2 gets none and a span of 6 gets two.
    const int dormers = static_cast<int>(span / 2.2f);
    for (int dormer = 0; dormer < dormers; ++dormer) {
        const auto placed = mesh.At(center + Vec3(Spread(dormer, dormers, 2), 0, 0));
        // The window face is at z = 0 and the body runs 1.4 back, far enough to sink into the
        // slope behind it.
        mesh.Box({0, 0, 0.7}, {1, 0.85, 1.4}, White);
        mesh.Panel({0, 0.2, -0.04}, {0.64, 0.56}, LitGlass);
        Cutout(mesh, {0, 0.85, 0.8}, {{-0.68, 0}, {0.68, 0}, {0, 0.42}}, 1.8, color.Darker(0.18));
    }
}

void SideGable(MeshBuilder& mesh, const Block& block, Color color)
{
    PitchedRoof(mesh, block.size, block.RoofRise(), color, block.wall);
    // A shallower roof has too little slope to take a dormer.
    if (block.size.y >= 5)
        Dormers(mesh, {0, 0.35, 0.35 - block.size.y / 2}, block.size.x, color);
}

void FrontGable(MeshBuilder& mesh, const Block& block, Color color)
{
    const Vec3 eye(0, block.RoofRise() * 0.36, -block.size.y / 2);
    Dot(mesh, eye - Vec3(0, 0, 0.04), block.RoofRise() * 0.25, White);
    Dot(mesh, eye - Vec3(0, 0, 0.08), block.RoofRise() * 0.18, LitGlass);
    // PitchedRoof runs its ridge along x, so a quarter turn and swapped sides point the gable at
    // the street. The round window is placed before the turn, as it is measured from the street
    // wall.
    const auto turned = mesh.At({}, 90);
    PitchedRoof(mesh, {block.size.y, block.size.x}, block.RoofRise(), color, block.wall);
}

/// Four slopes that draw in by `inset` on every side.
void SlopedRoof(MeshBuilder& mesh, Vec2 size, float rise, float inset, Color color)
{
    constexpr int Courses = 4;
    // The footprint at the foot of a course, which is also the top of the one below, so the slopes
    // meet without steps. Course 0 overhangs the walls by Eaves.
    const auto span = [&](int course) { return size + 2 * Eaves - 2 * inset * course / Courses; };
    mesh.ClosedBox({0, -0.15, 0}, {span(0).x, 0.15, span(0).y}, White);
    for (int course = 0; course < Courses; ++course)
        mesh.TaperedBox({0, rise * course / Courses, 0}, {span(course).x, rise / Courses, span(course).y},
            span(course + 1), Course(color, course));
}

void Mansard(MeshBuilder& mesh, Vec2 size, float rise, Color color)
{
    // An inset of 1 leaves a top of size - 1.4, which the white kerb covers with 0.1 to spare all
    // round.
    SlopedRoof(mesh, size, rise - 0.12, 1, color);
    mesh.Box({0, rise - 0.12, 0}, {size.x - 1.2, 0.12, size.y - 1.2}, White);
    mesh.Floor({0, rise + 0.03, 0}, size - 1.7f, Marble.Mix(color, 0.2));
    Dormers(mesh, {0, 0.1, -0.2 - size.y / 2}, size.x, color);
}

void BarrelRoof(MeshBuilder& mesh, Vec2 size, float rise, Color color, Color wall)
{
    constexpr int Staves = 7;
    // Points on a half ellipse, as wide as the block and `rise` high. Seven staves are an odd
    // number, so the middle one lies flat and carries the skylight.
    const auto arc = [&](int stave) { return Polar(1, 180.0f * stave / Staves) * Vec2(size.x / 2, rise); };
    std::vector<Vec2> outline;
    for (int stave = 0; stave <= Staves; ++stave)
        outline.push_back(arc(stave));
    // The vault is 0.3 shorter than the block, and the two end walls, 0.15 thick, fill that space
    // flush with the walls below.
    Cutout(mesh, {}, outline, size.y - 0.3, color);
    for (float side : BothSides)
        Cutout(mesh, {0, 0, side * (size.y / 2 - 0.075)}, outline, 0.15, wall);
    for (float z : {-size.y / 2, 0.0f, size.y / 2})
        Tube(mesh, {0, 0, z}, outline, 0.14, z == 0 ? White : color.Darker(0.2));
    mesh.Box({0, rise - 0.1, 0}, {size.x * 0.14, 0.18, size.y - 1.2}, LitGlass);
    FramedWindow(mesh, {0, rise * 0.22, -size.y / 2}, {size.x * 0.35, rise * 0.36}, LitGlass);
}

void SawtoothRoof(MeshBuilder& mesh, Vec2 size, float rise, Color color)
{
    // At least two teeth, so the outline still reads as a saw. A width of 7 gives 3 teeth, 2.33
    // wide.
    const int teeth = std::max(static_cast<int>(size.x / 2), 2);
    const float width = size.x / teeth;
    mesh.ClosedBox({}, {size.x + Eaves, 0.12, size.y + Eaves}, White);
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const auto bay = mesh.At({Spread(tooth, teeth, width), 0.12, 0});
        // The peak sits 0.1 from the right edge, which makes that side nearly upright; the glass
        // strip below goes there.
        Cutout(mesh, {}, {{-width / 2, 0}, {width / 2, 0}, {width / 2 - 0.1, rise}}, size.y, color);
        mesh.Box({width / 2 - 0.05, 0.25, 0}, {0.16, rise - 0.45, size.y - 0.6}, LitGlass);
    }
}

} // namespace

float Block::RoofRise() const
{
    // The rise grows with the span that the slopes cross, which keeps the pitch the same at any
    // size. A hip uses the shorter side; flat and garden roofs give 0.1, the height of FlatRoof's
    // deck.
    switch (roof) {
    case Roof::Gable: return size.y * 0.36f;
    case Roof::FrontGable: return size.x * 0.38f;
    case Roof::Hip: return std::min(size.x, size.y) * 0.36f;
    case Roof::Mansard: return 1.5;
    case Roof::Barrel: return size.x * 0.3f;
    case Roof::Sawtooth: return 1.1;
    default: return 0.1;
    }
}

void BuildRoof(MeshBuilder& mesh, const Block& block, Color color)
{
    const Vec2 size = block.size;
    const float rise = block.RoofRise();
    switch (block.roof) {
    case Roof::Flat: return DeckRoof(mesh, size, color);
    case Roof::Garden: return GardenRoof(mesh, size, color);
    case Roof::Gable: return SideGable(mesh, block, color);
    case Roof::FrontGable: return FrontGable(mesh, block, color);
    // This inset brings the shorter side to zero at the top. A 6 by 4 block has an inset of 2.3
    // and ends in a ridge 2 long; a square one ends in a point.
    case Roof::Hip: return SlopedRoof(mesh, size, rise, std::min(size.x, size.y) / 2 + Eaves, color);
    case Roof::Mansard: return Mansard(mesh, size, rise, color);
    case Roof::Barrel: return BarrelRoof(mesh, size, rise, color, block.wall);
    case Roof::Sawtooth: return SawtoothRoof(mesh, size, rise, color);
    }
}
