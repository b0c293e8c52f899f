#pragma once

#include "base/Ref.h"
#include "engine/audio/AudioClip.h"

#include <string>

class AudioSource;

/// A sound effect and the name that it is played by.
struct Sound {
    std::string soundName;
    AudioClip clip;
    /// A designer's note; the manager plays every effect once.
    bool loop = false;
    /// Made by the manager.
    Ref<AudioSource> source;
};
