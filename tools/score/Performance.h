#pragma once

#include "Recording.h"
#include "Score.h"

/// Plays the score with the SoundFont's instruments, balanced to their levels and to the score's loudness.
Recording Perform(const Score& score, const std::filesystem::path& soundFont);
