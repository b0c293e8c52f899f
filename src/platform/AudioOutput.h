#pragma once

#include <filesystem>

/// Effects are decoded once and mixed. Music is streamed from its file, one track at a time.
enum class AudioKind { Effect, Music };

/// The device's speakers. A voice is one playback; once it has ended, operations on it do nothing.
class AudioOutput {
public:
    using Voice = int;
    static constexpr Voice NoVoice = 0;
    /// Begins the log entry about a device that cannot be opened.
    static constexpr const char* OpenFailure = "Playing without sound: ";

    virtual ~AudioOutput() = default;

    /// Plays an Ogg Vorbis file once. Gives NoVoice when it cannot be heard.
    virtual Voice Play(const std::filesystem::path& file, AudioKind kind, bool muted) = 0;
    virtual void Stop(Voice voice) = 0;
    /// A muted voice plays on unheard.
    virtual void SetMuted(Voice voice, bool muted) = 0;
    /// Holds the music where it is while the game is in the background, so that nothing is decoded.
    virtual void SetSuspended(bool /*suspended*/) {}
};
