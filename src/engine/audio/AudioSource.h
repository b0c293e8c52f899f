#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// Plays one clip at a time, and stops when it is disabled or destroyed.
class AudioSource : public Component {
public:
    AudioClip clip;

    /// Starts from the beginning, in place of what this source was playing: repeats never pile up.
    void Play();
    void Stop();

    /// A muted source plays on unheard.
    void SetMuted(bool value);
    bool IsMuted() const { return muted; }

protected:
    void OnDisable() override { Stop(); }

private:
    AudioOutput::Voice voice = AudioOutput::NoVoice;
    bool muted = false;
};
