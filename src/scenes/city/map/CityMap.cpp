/*
 * Answers questions about blocks, streets and distances straight from the characters of the
 * drawing, with nothing cached. Read alone touches them, and it clamps a block to the nearest one
 * at the edge, which carries water and streets on beyond the drawing. GetBlock and HasStreet build
 * on it, and the other queries about a map on those two.
 */
#include "scenes/city/map/CityMap.h"

#include <algorithm>

namespace {

bool IsOneOf(char kind, std::string_view kinds)
{
    return kinds.find(kind) != std::string_view::npos;
}

float DistanceToRectangle(Vec2 point, Vec2 center, Vec2 halfSize)
{
    // For half sizes of 7, a point (10, 11) from the centre has a gap of (3, 4) and is 5 away,
    // while (5, 0) lies inside and gives -2.
    const Vec2 gap = glm::abs(point - center) - halfSize;
    return glm::length(glm::max(gap, 0.0f)) + std::min(std::max(gap.x, gap.y), 0.0f);
}

} // namespace

bool CityMap::IsDrawn(Cell block)
{
    return block == glm::clamp(block, -Radius, Radius);
}

std::string_view CityMap::GetBlock(Cell block) const
{
    const std::string_view drawn = Read(block, 0).substr(1);
    if (IsDrawn(block))
        return drawn;
    return drawn.front() == '~' ? "~." : "..";
}

bool CityMap::IsWild(Cell block) const
{
    return IsOneOf(GetBlock(block).front(), ".wfb");
}

// Case matters: FF is a plot but ff is wild, and S counts where ss does not.
bool CityMap::IsPlot(Cell block) const
{
    return IsOneOf(GetBlock(block).front(), "ABCSF");
}

bool CityMap::IsCompany(Cell block) const
{
    return IsOneOf(GetBlock(block).front(), "ABC");
}

std::vector<Cell> CityMap::AllBlocks()
{
    std::vector<Cell> blocks;
    for (int row = -Radius; row <= Radius; ++row) {
        for (int column = -Radius; column <= Radius; ++column)
            blocks.emplace_back(column, row);
    }
    return blocks;
}

bool CityMap::HasStreet(Cell junction, Cell heading) const
{
    // A street gives the same block from either end: (0, 0) heading (-1, 0) and (-1, 0) heading
    // (1, 0) both read block (-1, 0).
    const Cell block = glm::min(junction, junction + heading);
    // Without the test of the row, clamping would repeat an edge row's street in every row beyond
    // it.
    if (heading.x != 0)
        return IsDrawn({0, block.y}) && Read(block, 1).back() == '-';
    return IsDrawn({block.x, 0}) && Read(block, 0).front() == '|';
}

bool CityMap::CrossesWater(Cell junction, Cell heading) const
{
    const Cell block = glm::min(junction, junction + heading);
    return IsWater(block) && IsWater(block - glm::abs(Cell(heading.y, heading.x)));
}

bool CityMap::IsJunction(Cell junction) const
{
    return std::ranges::any_of(Headings, [&](Cell heading) { return HasStreet(junction, heading); });
}

float CityMap::DistanceToPaving(Vec2 point) const
{
    // Paving outside the nine blocks searched is at least 18 away, so nothing nearer than this cap
    // of 14 is missed.
    float nearest = 2 * HalfBlock;
    const auto consider = [&](bool paved, Vec2 center, Vec2 halfSize) {
        if (paved)
            nearest = std::min(nearest, DistanceToRectangle(point, center, halfSize));
    };
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const Cell cell = BlockAt(point) + Cell(neighbour % 3 - 1, neighbour / 3 - 1);
        consider(!IsWater(cell) && !IsWild(cell), CenterOf(cell), Vec2(HalfBlock));
        consider(IsJunction(cell), JunctionOf(cell), Vec2(HalfStreet));
        for (const Cell heading : {Cell(1, 0), Cell(0, 1)}) {
            // With HalfStreet added, the rectangle is 30 by 8 and covers the junctions at both
            // ends.
            const Vec2 half = Vec2(heading) * (Pitch / 2);
            consider(
                HasStreet(cell, heading) && !CrossesWater(cell, heading), JunctionOf(cell) + half, half + HalfStreet);
        }
    }
    return nearest;
}

std::string_view CityMap::Read(Cell block, int line) const
{
    const Cell drawn = glm::clamp(block, -Radius, Radius);
    // Block (1, 2) with `line` 0 is row 2 * (5 - 2) = 6, characters 18 to 20.
    return drawing.at(2 * (Radius - drawn.y) + line).substr(3 * static_cast<std::size_t>(drawn.x + Radius), 3);
}
