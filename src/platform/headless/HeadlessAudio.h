#pragma once

#include "platform/AudioOutput.h"

#include <string>
#include <vector>

/// Notes what would have been heard.
class HeadlessAudio : public AudioOutput {
public:
    struct Playback {
        /// The file's name without its extension.
        std::string name;
        AudioKind kind;
        bool muted;
        bool stopped = false;
    };

    /// Everything played so far, oldest first.
    const std::vector<Playback>& GetPlaybacks() const { return playbacks; }

    Voice Play(const std::filesystem::path& file, AudioKind kind, bool muted) override
    {
        playbacks.push_back({.name = file.stem(), .kind = kind, .muted = muted});
        return static_cast<Voice>(playbacks.size());
    }

    void Stop(Voice voice) override { playbacks.at(voice - 1).stopped = true; }
    void SetMuted(Voice voice, bool muted) override { playbacks.at(voice - 1).muted = muted; }

private:
    std::vector<Playback> playbacks;
};
