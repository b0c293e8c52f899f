#pragma once

#include "platform/AudioOutput.h"

/// Stands in where there are no speakers.
class SilentAudioOutput : public AudioOutput {
public:
    Voice Play(const std::filesystem::path&, AudioKind, bool) override { return NoVoice; }
    void Stop(Voice) override {}
    void SetMuted(Voice, bool) override {}
};
