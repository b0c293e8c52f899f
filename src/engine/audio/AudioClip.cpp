/*
 * Finds an Ogg Vorbis asset by name and opens it just long enough to learn its length; the clip
 * keeps the path, not the sound.
 */
#include "engine/audio/AudioClip.h"

#include "engine/resources/Resources.h"

#include <fmt/format.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace {

float ReadLength(const std::filesystem::path& file)
{
    OggVorbis_File stream;
    // A failed open leaves nothing to clear, so the throw may skip ov_clear.
    if (ov_fopen(file.c_str(), &stream) != 0)
        throw MissingAssetException(file);
    // -1 asks for the whole file rather than one of its chained streams.
    const double seconds = ov_time_total(&stream, -1);
    ov_clear(&stream);
    return static_cast<float>(seconds);
}

} // namespace

AudioClip AudioClip::Load(std::string_view name, AudioKind kind)
{
    const std::filesystem::path file = Resources::Locate(fmt::format("audio/{}.ogg", name));
    return {.file = file, .kind = kind, .length = ReadLength(file)};
}
