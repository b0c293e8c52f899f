/*
 * Decodes an image file with SDL_image and repacks it as RGBA bytes without gaps between rows; a
 * file that cannot be decoded or converted gives nullopt.
 */
#include "platform/Bitmap.h"

#include <SDL_image.h>

#include <memory>

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file)
{
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface decoded(IMG_Load(file.c_str()), SDL_FreeSurface);
    const Surface rgba(
        decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!rgba)
        return std::nullopt;

    Bitmap bitmap{rgba->w, rgba->h};
    for (int y = 0; y < rgba->h; ++y) {
        // A surface's rows may be padded, so each starts at a multiple of pitch, while only its
        // pixels are copied: 12 bytes for a width of 3.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        bitmap.bytes.insert(bitmap.bytes.end(), row, row + rgba->w * 4);
    }
    return bitmap;
}
