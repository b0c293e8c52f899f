#include "engine/ui/drawing/Resample.h"

#include "engine/math/Math.h"

#include <algorithm>

namespace {

/// The mean of the source values that lie under value `index` of a line shrunk from `from` values to `to`.
template <class Read>
Vec4 Average(int index, int from, int to, Read read)
{
    const int start = index * from;
    const int end = start + from;
    Vec4 sum(0);
    for (int i = start / to; i * to < end; ++i)
        sum += read(i) * static_cast<float>(std::min(end, (i + 1) * to) - std::max(start, i * to));
    return sum / static_cast<float>(from);
}

Vec4 Premultiplied(const std::uint8_t* pixel)
{
    return {Vec3(pixel[0], pixel[1], pixel[2]) * (pixel[3] / 255.0f), pixel[3]};
}

} // namespace

Bitmap ShrinkPremultiplied(const Bitmap& source, int width, int height)
{
    std::vector<Vec4> narrowed;
    narrowed.reserve(width * source.height);
    for (int y = 0; y < source.height; ++y) {
        const std::uint8_t* row = &source.bytes[y * source.width * 4];
        for (int x = 0; x < width; ++x)
            narrowed.push_back(Average(x, source.width, width, [&](int i) { return Premultiplied(row + i * 4); }));
    }

    Bitmap shrunk{width, height, std::vector<std::uint8_t>(width * height * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec4 pixel = Average(y, source.height, height, [&](int i) { return narrowed[i * width + x]; });
            for (int channel = 0; channel < 4; ++channel)
                shrunk.bytes[(y * width + x) * 4 + channel] = static_cast<std::uint8_t>(pixel[channel] + 0.5f);
        }
    }
    return shrunk;
}
