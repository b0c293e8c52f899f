#include "engine/ui/drawing/Resample.h"

#include <algorithm>
#include <array>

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

/// Adds a row of pixels with straight alpha, premultiplied and weighted, to the sums of its channels.
void AddRow(std::vector<float>& sums, const std::uint8_t* row, float weight)
{
    for (std::size_t at = 0; at < sums.size(); at += 4) {
        const float alpha = row[at + 3] * weight;
        const std::array<int, 4> channels{row[at], row[at + 1], row[at + 2], 255};
        for (std::size_t channel = 0; channel < 4; ++channel)
            sums[at + channel] += static_cast<float>(channels[channel]) * (alpha * (1 / 255.0f));
    }
}

void AppendNarrowed(Bitmap& shrunk, const std::vector<float>& row, const std::vector<Share>& columns)
{
    std::vector<float> sums(shrunk.width * 4, 0.5f);
    for (const Share& share : columns) {
        for (int channel = 0; channel < 4; ++channel)
            sums[share.target * 4 + channel] += row[share.source * 4 + channel] * share.weight;
    }
    shrunk.bytes.insert(shrunk.bytes.end(), sums.begin(), sums.end());
}

} // namespace

Bitmap ShrinkPremultiplied(const Bitmap& source, int width, int height)
{
    const std::vector<Share> columns = ListShares(source.width, width);
    const std::vector<Share> rows = ListShares(source.height, height);
    Bitmap shrunk{width, height};
    for (auto share = rows.begin(); share != rows.end();) {
        std::vector<float> row(source.width * 4);
        for (const int target = share->target; share != rows.end() && share->target == target; ++share)
            AddRow(row, &source.bytes[share->source * source.width * 4], share->weight);
        AppendNarrowed(shrunk, row, columns);
    }
    return shrunk;
}
