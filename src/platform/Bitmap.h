#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

/// Red, green, blue and alpha bytes for each pixel, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    /// With straight alpha. Nothing when the file is absent or holds no picture.
    static std::optional<Bitmap> Load(const std::filesystem::path& file);
};
