/*
 * Drives at most one voice of the platform's audio output; `voice` is NoVoice before the first
 * Play and after each Stop.
 */
#include "engine/audio/AudioSource.h"

#include "platform/Platform.h"

#include <utility>

void AudioSource::Play()
{
    Stop();
    if (clip)
        voice = Platform::Current().audio->Play(clip.file, clip.kind, muted);
}

void AudioSource::Stop()
{
    if (voice != AudioOutput::NoVoice)
        Platform::Current().audio->Stop(std::exchange(voice, AudioOutput::NoVoice));
}

void AudioSource::SetMuted(bool value)
{
    // Kept even without a voice, because the next Play passes it on.
    muted = value;
    if (voice != AudioOutput::NoVoice)
        Platform::Current().audio->SetMuted(voice, muted);
}
