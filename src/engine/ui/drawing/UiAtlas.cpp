/*
 * Finds or makes, for a sprite and a size on the screen, a shrunk copy in the atlas. On a miss the
 * picture is decoded, shrunk, framed with a rim, given a place and queued as a patch, which the
 * caller must collect with TakePatches. Any Find that misses can start the atlas again, so texels
 * found earlier hold only while the generation stays the same.
 */
#include "engine/ui/drawing/UiAtlas.h"

#include "base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/drawing/Resample.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace {

/// A copy has at least this many texels to a pixel. With fewer, bilinear filtering blurs it.
constexpr float Oversampling = 1.3f;
// The margin of 16 leaves room for the rim and the white corner, so even the largest copy fits
// into an atlas that has just started again.
constexpr float LargestCopy = UiAtlas::GlyphTop - 16;
constexpr int WhiteSize = 2;

// Works in halvings of the area, so each step divides a side by the square root of 2. A side of
// 512 shown at 120 pixels needs 156 texels, which gives 3 halvings and a copy of 181. The second
// bound forces huge pictures down to LargestCopy: 2048 takes at least 2 halvings, to 1024. The
// bound of 0 keeps a picture from being enlarged.
int ChooseHalvings(float sourceSide, float pixels)
{
    const int wanted = ToInt(2 * std::log2(sourceSide / std::max(pixels * Oversampling, 1.0f)));
    return std::max({wanted, ToInt(std::ceil(2 * std::log2(sourceSide / LargestCopy))), 0});
}

/// Repeats the outermost pixels, so that filtering never reads a neighbour in the atlas.
Bitmap WithRim(const Bitmap& bitmap)
{
    Bitmap framed{bitmap.width + 2, bitmap.height + 2};
    for (int y = -1; y <= bitmap.height; ++y) {
        // Rows -1 and `height` are clamped to the first and the last row, so the corners of the
        // rim are filled as well.
        const auto row = bitmap.bytes.begin() + std::clamp(y, 0, bitmap.height - 1) * bitmap.width * 4;
        const auto rowEnd = row + bitmap.width * 4;
        framed.bytes.insert(framed.bytes.end(), row, row + 4);
        framed.bytes.insert(framed.bytes.end(), row, rowEnd);
        framed.bytes.insert(framed.bytes.end(), rowEnd - 4, rowEnd);
    }
    return framed;
}

} // namespace

std::optional<Vec2> UiAtlas::GetSourceSize(const Sprite& sprite)
{
    return GetEntry(sprite).sourceSize;
}

std::optional<Rect> UiAtlas::Find(const Sprite& sprite, float pixels)
{
    Entry& entry = GetEntry(sprite);
    if (!entry.sourceSize)
        return std::nullopt;
    const int halvings = ChooseHalvings(std::max(entry.sourceSize->x, entry.sourceSize->y), pixels);
    if (const auto known = entry.copies.find(halvings); known != entry.copies.end())
        return known->second;

    const std::optional<Bitmap>& source = Decode(sprite);
    if (!source) {
        // Forgetting the size makes later calls return early instead of trying to load the picture
        // again.
        entry.sourceSize.reset();
        return std::nullopt;
    }
    // A long, thin picture keeps at least one texel: at 8 halvings, 512 by 4 becomes 32 by 1.
    const Vec2 size = glm::max(glm::round(*entry.sourceSize * std::exp2(-halvings / 2.0f)), 1.0f);
    const Rect texels = Store(ShrinkPremultiplied(*source, ToInt(size.x), ToInt(size.y)));
    // Recorded only after Store, which may clear the copies of every entry when the atlas is full.
    return entry.copies[halvings] = texels;
}

std::vector<UiAtlas::Patch> UiAtlas::TakePatches()
{
    return std::exchange(patches, {});
}

UiAtlas::Entry& UiAtlas::GetEntry(const Sprite& sprite)
{
    const auto [at, isNew] = entries.try_emplace(sprite.GetPath());
    // An entry is made even when decoding fails; its missing size then stands for the failure, and
    // the file is not tried again from here.
    if (isNew && Decode(sprite))
        at->second.sourceSize = Vec2(decoded->width, decoded->height);
    return at->second;
}

const std::optional<Bitmap>& UiAtlas::Decode(const Sprite& sprite)
{
    // Notes the new path and compares the old one in a single step. A failed load is remembered
    // too, as an empty `decoded`.
    if (std::exchange(decodedPath, sprite.GetPath()) == sprite.GetPath())
        return decoded;
    const std::string path = "art/" + sprite.GetPath() + ".png";
    decoded = Bitmap::Load(Resources::Locate(path));
    if (!decoded)
        Log::Error("The picture " + path + " is absent or cannot be read.");
    return decoded;
}

Rect UiAtlas::Store(const Bitmap& bitmap)
{
    Bitmap framed = WithRim(bitmap);
    const glm::ivec2 place = Reserve(framed.width, framed.height);
    // The patch must be queued after Reserve, because starting again replaces the whole queue.
    patches.push_back({place.x, place.y, std::move(framed)});
    // Steps over the rim, so the returned texels cover the picture alone.
    const Vec2 corner = place + 1;
    return Rect::FromCorners(corner, corner + Vec2(bitmap.width, bitmap.height));
}

glm::ivec2 UiAtlas::Reserve(int width, int height)
{
    // Rounds up to whole columns: a width of 183 takes 23 of them. The place starts at the deepest
    // of its columns, and on a tie the leftmost place wins.
    const std::size_t columns = (width + ColumnWidth - 1) / ColumnWidth;
    const auto depthFrom = [&](std::size_t first) {
        return std::ranges::max(std::span(depths).subspan(first, columns));
    };
    std::size_t best = 0;
    for (std::size_t first = 1; first + columns <= depths.size(); ++first)
        best = depthFrom(first) < depthFrom(best) ? first : best;
    if (depthFrom(best) + height > GlyphTop)
        StartAgain();
    // Read again, since StartAgain may just have reset the depths.
    const int y = depthFrom(best);
    std::ranges::fill(std::span(depths).subspan(best, columns), y + height);
    return {best * ColumnWidth, y};
}

void UiAtlas::StartAgain()
{
    // Only the copies are dropped. The source sizes stay, so known pictures need no decoding just
    // to be measured.
    for (auto& [path, entry] : entries)
        entry.copies.clear();
    // Sets the first column to the height of the white corner and all the others to 0.
    depths = {WhiteSize};
    patches = {{0, 0, {WhiteSize, WhiteSize, std::vector<std::uint8_t>(WhiteSize * WhiteSize * 4, 255)}}};
    ++generation;
}
