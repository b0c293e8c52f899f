#pragma once

#include "engine/math/Math.h"
#include "platform/Bitmap.h"

#include <array>
#include <map>
#include <string>
#include <unordered_map>

class Sprite;

/// Decides where pictures lie in the interface's one texture: a white corner and the sprites above, glyphs below.
/// A sprite is decoded when first drawn, and stored shrunk to a little more than the size that it is shown at.
class UiAtlas {
public:
    static constexpr int Width = 2048;
    static constexpr int GlyphTop = 1280;

    /// Premultiplied pixels that the texture lacks.
    struct Patch {
        int x;
        int y;
        Bitmap bitmap;
    };

    UiAtlas() { StartAgain(); }

    /// Nothing when the picture is absent, which is logged once.
    std::optional<Vec2> GetSourceSize(const Sprite& sprite);
    /// The texels of a copy for showing `pixels` long on its longer side.
    std::optional<Rect> Find(const Sprite& sprite, float pixels);

    /// Changes when a full atlas starts again, which voids everything found before.
    int GetGeneration() const { return generation; }
    std::vector<Patch> TakePatches();

private:
    struct Entry {
        std::optional<Vec2> sourceSize;
        /// By the number of times that the picture's area was halved.
        std::map<int, Rect> copies;
    };

    /// Pictures begin at multiples of this many texels from the left.
    static constexpr int ColumnWidth = 8;

    Entry& GetEntry(const Sprite& sprite);
    const std::optional<Bitmap>& Decode(const Sprite& sprite);
    Rect Store(const Bitmap& bitmap);
    /// Takes the free place that is nearest to the top.
    glm::ivec2 Reserve(int width, int height);
    void StartAgain();

    std::unordered_map<std::string, Entry> entries;
    /// How far down each column is taken.
    std::array<int, Width / ColumnWidth> depths{};
    std::vector<Patch> patches;
    int generation = 0;

    // A picture's size is asked for just before its first copy, so the last one decoded is kept.
    std::string decodedPath;
    std::optional<Bitmap> decoded;
};
