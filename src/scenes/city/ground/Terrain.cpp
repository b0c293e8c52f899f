/*
 * Draws one block's ground as coloured bands that follow its distance offshore. GetOffshore turns
 * the share of water blocks around a point into that distance and keeps it low near paving. A Tile
 * samples it on a grid. A block wholly in the land band goes to FillUnpaved, which lays flat
 * floors where no paving covers the ground; others are split into squares, and FillBands cuts the
 * mixed ones along the contours. Each sample depends only on its point of the map, so neighbouring
 * blocks agree along their border.
 */
#include "scenes/city/ground/Terrain.h"

#include "engine/render/MeshBuilder.h"
#include "scenes/city/map/CityDesign.h"

#include <algorithm>
#include <cmath>

namespace {

// Must stay a power of two, because Tile::Build halves its squares down to 1. At 8, samples lie 22
// / 8 = 2.75 apart.
constexpr int Steps = 8;
constexpr float BankWidth = 1;

struct Sample {
    Vec2 point;
    float offshore;
};

using Outline = std::vector<Sample>;

/// The ground from the end of the band before it up to `end`.
struct Band {
    float end;
    Color color;
};

using Bands = std::array<Band, 8>;

// The ends must ascend: BandAt searches them in order and FillBands cuts them off one after
// another. An offshore of 1.2 falls in the band that ends at 1.35, and the last end exceeds
// anything GetOffshore returns.
Bands GetBands(const GroundColors& colors)
{
    return {{{-2, colors.land}, {0, colors.shore}, {BankWidth, colors.bank}, {1.35f, colors.shallows.Lighter(0.7f)},
        {2.5f, colors.shallows}, {4, colors.shallows.Mix(colors.deep, 0.4f)},
        {7.5f, colors.shallows.Mix(colors.deep, 0.75f)}, {1e6f, colors.deep}}};
}

/// A quadratic spline's weight for a block whose centre is that many blocks away.
float Weight(float distance)
{
    const float reach = std::max(1.5f - std::abs(distance), 0.0f);
    // Distances of -1, 0 and 1 weigh 0.125, 0.75 and 0.125, which add up to 1; from 1.5 on the
    // weight is 0.
    return reach > 1 ? 0.75f - distance * distance : reach * reach / 2;
}

// From 0 to 1. Blocks outside these nine are at least 1.5 away and would weigh nothing. The centre
// of a lone water block gets 0.75 * 0.75 = 0.56.
float GetWaterShare(const CityMap& map, Vec2 point)
{
    float share = 0;
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const Cell block = CityMap::BlockAt(point) + Cell(neighbour % 3 - 1, neighbour / 3 - 1);
        const Vec2 distance = point / CityMap::Pitch - Vec2(block);
        if (map.IsWater(block))
            share += Weight(distance.x) * Weight(distance.y);
    }
    return share;
}

/// Bends rivers and coasts, more and more beyond the drawing, where they would run straight.
Vec2 Meander(Vec2 point)
{
    const float beyond = std::max(std::abs(point.x), std::abs(point.y)) - CityMap::Radius * CityMap::Pitch;
    return point + Vec2(std::sin(point.y / 19), std::sin(point.x / 17)) * std::clamp(beyond / 5, 0.8f, 9.0f);
}

/// The part of a convex outline on one side of a contour: the landward one for a `side` of -1.
Outline Cut(const Outline& outline, float contour, float side)
{
    Outline kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Sample& from = outline[i];
        const Sample& to = outline[(i + 1) % outline.size()];
        // A corner exactly on the contour is kept on both sides; its product below is then 0, so
        // it is not added twice.
        if ((from.offshore - contour) * side >= 0)
            kept.push_back(from);
        // An edge from 0.5 to 1.5 crosses contour 1 halfway. The strict test also rules out a
        // division by zero.
        if ((from.offshore - contour) * (to.offshore - contour) < 0)
            kept.push_back(
                {glm::mix(from.point, to.point, (contour - from.offshore) / (to.offshore - from.offshore)), contour});
    }
    return kept;
}

// Land lies at 0, the bank slopes and water is flat: an offshore of 0.5 gives a height of -0.45,
// and 1 or more gives -0.9. A cut may leave fewer than three corners, which draw nothing.
void Fill(MeshBuilder& mesh, const Outline& outline, Color color)
{
    std::vector<Vec3> corners;
    for (const Sample& sample : outline)
        corners.push_back(OnGround(sample.point, Terrain::WaterLevel * Clamp01(sample.offshore / BankWidth)));
    if (corners.size() >= 3)
        mesh.Polygon(corners, color);
}

void FillBands(MeshBuilder& mesh, Outline outline, const Bands& bands)
{
    for (const Band& band : bands) {
        Fill(mesh, Cut(outline, band.end, -1), band.color);
        outline = Cut(outline, band.end, 1);
    }
}

/// A block's grid of samples, of which squares that lie within one band are drawn whole.
class Tile {
public:
    Tile(const CityMap& map, const GroundColors& colors, Cell block) : bands(GetBands(colors))
    {
        for (int i = 0; i < static_cast<int>(samples.size()); ++i) {
            const Vec2 point = (Vec2(i % (Steps + 1), i / (Steps + 1)) / float{Steps} - 0.5f) * CityMap::Pitch;
            samples[i] = {point, Terrain::GetOffshore(map, CityMap::CenterOf(block) + point)};
        }
    }

    bool IsInland() const { return IsPlain({0, 0}, Steps) && &BandAt({0, 0}) == &bands.front(); }

    void Build(MeshBuilder& mesh, Cell corner, int size) const
    {
        const Outline square{At(corner), At(corner + Cell(0, size)), At(corner + size), At(corner + Cell(size, 0))};
        if (IsPlain(corner, size)) {
            Fill(mesh, square, BandAt(corner).color);
        } else if (size == 1) {
            // Offshore varies evenly across a triangle, so each contour is one straight cut; the
            // four samples of a square need not lie in one plane.
            FillBands(mesh, {square[0], square[1], square[2]}, bands);
            FillBands(mesh, {square[0], square[2], square[3]}, bands);
        } else {
            for (const Cell quarter : {Cell(0, 0), Cell(1, 0), Cell(0, 1), Cell(1, 1)})
                Build(mesh, corner + quarter * (size / 2), size / 2);
        }
    }

private:
    const Sample& At(Cell node) const { return samples.at(node.y * (Steps + 1) + node.x); }
    // Callers compare bands by address, so this must return a reference into the member array, not
    // a copy.
    const Band& BandAt(Cell node) const { return *std::ranges::lower_bound(bands, At(node).offshore, {}, &Band::end); }

    bool IsPlain(Cell corner, int size) const
    {
        for (int i = 0; i < (size + 1) * (size + 1); ++i) {
            if (&BandAt(corner + Cell(i % (size + 1), i / (size + 1))) != &BandAt(corner))
                return false;
        }
        // The bank slopes, and a large square has heights only at its corners, so bank squares are
        // always split down to size 1.
        return BandAt(corner).end != BankWidth;
    }

    Bands bands;
    std::array<Sample, std::size_t{Steps + 1} * (Steps + 1)> samples{};
};

/// Of a block and the eight half streets and quarter junctions around it, those that nothing else covers.
void FillUnpaved(MeshBuilder& mesh, const CityMap& map, Cell block, Color color)
{
    constexpr float Rim = CityMap::HalfStreet;
    std::vector<Rect> open;
    for (int part = 0; part < 9; ++part) {
        const Vec2 side(part % 3 - 1, part / 3 - 1);
        const Vec2 center = side * (CityMap::HalfBlock + Rim / 2);
        // A side of 0 takes the block's 14 and a side of 1 or -1 the rim's 4: part 5 is 4 by 14,
        // centred 9 from the middle.
        const Vec2 size = glm::mix(Vec2(2 * CityMap::HalfBlock), Vec2(Rim), glm::abs(side));
        // A company's paving shrinks when it is rebuilt.
        if (map.DistanceToPaving(CityMap::CenterOf(block) + center) > 0 || (part == 4 && map.IsCompany(block)))
            open.push_back(Rect::FromCorners(center - size / 2.0f, center + size / 2.0f));
    }
    if (open.size() == 9)
        return mesh.Floor({}, Vec2(CityMap::Pitch), color);
    for (const Rect& part : open)
        mesh.Floor(OnGround(part.Center()), part.Size(), color);
}

} // namespace

float Terrain::GetOffshore(const CityMap& map, Vec2 point)
{
    constexpr float FarInland = -5;
    // Water all around gives 0.53 * 22 = 11.66, land all around -10.34.
    const float natural = (GetWaterShare(map, Meander(point)) - 0.47f) * CityMap::Pitch;
    // Within 0.35 of paving the result is at most 0, so the ground there keeps its full height.
    // Below FarInland a point is in the land band whatever the paving, so the search for it can be
    // skipped.
    return natural < FarInland ? natural : std::min(natural, map.DistanceToPaving(point) - 0.35f);
}

void Terrain::Build(MeshBuilder& mesh, const CityMap& map, const GroundColors& colors, Cell block)
{
    const Tile tile(map, colors, block);
    if (tile.IsInland())
        FillUnpaved(mesh, map, block, colors.land);
    else
        tile.Build(mesh, {0, 0}, Steps);
}
