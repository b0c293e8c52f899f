#pragma once

#include "engine/math/Math.h"

#include <array>
#include <string_view>
#include <vector>

/// A block's column and row, or the junction at its near left corner. (0, 0) is the middle of the city.
using Cell = glm::ivec2;

/// The four ways along the streets: x, then z of the city's own space.
constexpr std::array<Cell, 4> Headings{Cell(0, 1), Cell(1, 0), Cell(0, -1), Cell(-1, 0)};

constexpr Vec3 OnGround(Vec2 point, float height = 0)
{
    return {point.x, height, point.y};
}

/// A city drawn in characters, the far side first. Each block is two characters, with a `|` before it when a street
/// runs along its left side and `--` below it when one runs along its front. Water, and streets that reach the edge of
/// the drawing, go on for ever; out there water is `~.` and land is `..`.
class CityMap {
public:
    static constexpr int Radius = 5;
    /// From one block to the next: the block's own ground, and a street with its pavements.
    static constexpr float Pitch = 22;
    static constexpr float HalfBlock = 7;
    static constexpr float HalfStreet = Pitch / 2 - HalfBlock;
    static constexpr float HalfRoadway = 2.5f;

    using Drawing = std::array<std::string_view, 2 * (2 * Radius + 1)>;

    /// The drawing must outlive the map.
    explicit CityMap(const Drawing& drawing) : drawing(drawing) {}

    static Vec2 CenterOf(Cell block) { return Vec2(block) * Pitch; }
    static Vec2 JunctionOf(Cell junction) { return CenterOf(junction) - Pitch / 2; }
    static Cell BlockAt(Vec2 point) { return glm::round(point / Pitch); }
    static bool IsDrawn(Cell block);

    std::string_view GetBlock(Cell block) const;
    bool IsWater(Cell block) const { return GetBlock(block).front() == '~'; }
    /// Land that nature has shaped, which may give way to water.
    bool IsWild(Cell block) const;
    /// Holds a company, a startup or the factory.
    bool IsPlot(Cell block) const;
    bool IsCompany(Cell block) const;

    /// The drawn blocks.
    static std::vector<Cell> AllBlocks();

    /// Whether a street leaves the junction that way.
    bool HasStreet(Cell junction, Cell heading) const;
    /// Whether there is water on both sides of that way out of the junction.
    bool CrossesWater(Cell junction, Cell heading) const;
    bool IsJunction(Cell junction) const;

    /// To the nearest street or built block, negative inside one; at most a block's width. Bridges do not count.
    float DistanceToPaving(Vec2 point) const;

private:
    /// Of the block's front (`line` 1) or its own line, the three characters that belong to it.
    std::string_view Read(Cell block, int line) const;

    const Drawing& drawing;
};
