#include "engine/ui/drawing/Resample.h"

#include "engine/math/Math.h"

#include <algorithm>

namespace {

/// How much of a source value goes into a value of a shrunk line.
struct Share {
    int source;
    int target;
    float weight;
};

/// Each value of a line shrunk from `from` values to `to` is the mean of those that lie under it.
std::vector<Share> ListShares(int from, int to)
{
    std::vector<Share> shares;
    for (int target = 0; target < to; ++target) {
        const int start = target * from;
        const int end = start + from;
        for (int i = start / to; i * to < end; ++i) {
            const int overlap = std::min(end, (i + 1) * to) - std::max(start, i * to);
            shares.push_back({i, target, static_cast<float>(overlap) / static_cast<float>(from)});
        }
    }
    return shares;
}

/// Adds a row of pixels with straight alpha, premultiplied and weighted, to its sums.
void AddRow(std::vector<Vec4>& sums, const std::uint8_t* pixel, float weight)
{
    for (Vec4& sum : sums) {
        if (pixel[3] != 0)
            sum += Vec4(pixel[0], pixel[1], pixel[2], 255) * (pixel[3] * (weight / 255));
        pixel += 4;
    }
}

void WriteNarrowed(std::uint8_t* pixel, int width, const std::vector<Vec4>& row, const std::vector<Share>& columns)
{
    std::vector<Vec4> sums(width, Vec4(0.5f));
    for (const Share& share : columns)
        sums[share.target] += row[share.source] * share.weight;
    for (const Vec4& sum : sums) {
        for (const float channel : {sum.r, sum.g, sum.b, sum.a})
            *pixel++ = static_cast<std::uint8_t>(channel);
    }
}

} // namespace

Bitmap ShrinkPremultiplied(const Bitmap& source, int width, int height)
{
    const std::vector<Share> columns = ListShares(source.width, width);
    const std::vector<Share> rows = ListShares(source.height, height);
    Bitmap shrunk{width, height, std::vector<std::uint8_t>(width * height * 4)};
    auto share = rows.begin();
    for (int y = 0; y < height; ++y) {
        std::vector<Vec4> row(source.width, Vec4(0));
        for (; share != rows.end() && share->target == y; ++share)
            AddRow(row, &source.bytes[share->source * source.width * 4], share->weight);
        WriteNarrowed(&shrunk.bytes[y * width * 4], width, row, columns);
    }
    return shrunk;
}
