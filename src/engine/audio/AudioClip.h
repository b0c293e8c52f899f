#pragma once

#include "platform/AudioOutput.h"

#include <string_view>

/// A sound among the assets. A default one is empty, and plays as nothing.
struct AudioClip {
    std::filesystem::path file;
    AudioKind kind = AudioKind::Effect;
    /// In seconds.
    float length = 0;

    /// By its path under `audio/`, without extension: "effects/click". Throws MissingAssetException.
    static AudioClip Load(std::string_view name, AudioKind kind);

    explicit operator bool() const { return !file.empty(); }
};
