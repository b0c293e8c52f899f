#pragma once

#include "platform/AudioOutput.h"

#include <memory>

/// The default sound device, behind a limiter that keeps any number of voices from clipping.
/// Without a device it logs why and gives a silent output.
std::unique_ptr<AudioOutput> OpenSdlAudio();
