/*
 * Plays music and sound effects through SDL_mixer, with a limiter over the final mix. OpenSdlAudio
 * starts the device and hands it to an SdlAudioOutput, which closes it again, or falls back to
 * silence. Play gives out a rising voice number. Stop and SetMuted look that number up as the
 * current music or as the latest voice on a mixer channel, and ignore it when a newer sound has
 * taken its place.
 */
#include "platform/desktop/SdlAudioOutput.h"

#include "base/Log.h"
#include "platform/SilentAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <map>
#include <span>

namespace {

constexpr int SampleRate = 44'100;
constexpr int BufferFrames = 1024;
constexpr int EffectChannels = 16;

/// Turns the mix down at once when it would pass the ceiling, and back up over about a quarter of a second.
class Limiter {
public:
    // The mixer calls this with the finished mix. The device is opened with no change of format
    // allowed, so the samples are floats, left and right in turn. Both sides share one envelope,
    // which keeps the stereo balance while the level is turned down.
    static void Process(int /*channel*/, void* stream, int bytes, void* limiter)
    {
        for (float& sample : std::span(static_cast<float*>(stream), bytes / sizeof(float)))
            sample = static_cast<Limiter*>(limiter)->Limit(sample);
    }

private:
    static constexpr float Ceiling = 0.9f;
    // Applied to each sample, and a stereo second has 88200 of them. In a quarter of a second,
    // 22050 samples, the envelope falls to about 37 percent of its peak.
    static constexpr float Release = 1 - 2.0f / SampleRate;

    float Limit(float sample)
    {
        // The envelope is at least as large as the sample and the ceiling, so the result cannot
        // pass the ceiling and quiet sound is not raised. A sample of 1.8 sets it to 1.8 and
        // leaves as 0.9; with the envelope at rest, 0.5 stays 0.5.
        envelope = std::max({std::abs(sample), envelope * Release, Ceiling});
        return sample * (Ceiling / envelope);
    }

    float envelope = Ceiling;
};

int Volume(bool muted)
{
    return muted ? 0 : MIX_MAX_VOLUME;
}

class SdlAudioOutput : public AudioOutput {
public:
    SdlAudioOutput()
    {
        Mix_AllocateChannels(EffectChannels);
        // The mixer keeps this pointer, so the object must stay where it is until the device is
        // closed.
        Mix_RegisterEffect(MIX_CHANNEL_POST, Limiter::Process, nullptr, &limiter);
    }

    ~SdlAudioOutput() override
    {
        // Music and effects are freed while the mixer is still open. Left to the members' own
        // destructors, that would happen after Mix_Quit.
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Play(const std::filesystem::path& file, AudioKind kind, bool muted) override
    {
        return kind == AudioKind::Music ? PlayMusic(file, muted) : PlayEffect(file, muted);
    }

    void Stop(Voice voice) override
    {
        if (IsMusic(voice))
            music.reset();
        else if (const int channel = ChannelOf(voice); channel >= 0)
            Mix_HaltChannel(channel);
    }

    void SetMuted(Voice voice, bool muted) override
    {
        if (IsMusic(voice))
            Mix_VolumeMusic(Volume(muted));
        else if (const int channel = ChannelOf(voice); channel >= 0)
            Mix_Volume(channel, Volume(muted));
    }

    void SetSuspended(bool suspended) override { suspended ? Mix_PauseMusic() : Mix_ResumeMusic(); }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    Voice PlayMusic(const std::filesystem::path& file, bool muted)
    {
        music.reset(Mix_LoadMUS(file.c_str()));
        // Set before the music starts, so a muted track is not heard for a moment.
        Mix_VolumeMusic(Volume(muted));
        if (!music || Mix_PlayMusic(music.get(), 0) != 0) {
            ReportUnplayable(file);
            return NoVoice;
        }
        return musicVoice = ++lastVoice;
    }

    Voice PlayEffect(const std::filesystem::path& file, bool muted)
    {
        Mix_Chunk* chunk = LoadEffect(file);
        // Gives -1 when all 16 channels are busy. The new effect is then dropped, and none that is
        // playing gets cut off.
        const int channel = Mix_GroupAvailable(-1);
        if (!chunk || channel < 0)
            return NoVoice;
        // A channel keeps the volume of its previous sound, so it is set for each new one.
        Mix_Volume(channel, Volume(muted));
        Mix_PlayChannel(channel, chunk, 0);
        // Overwrites the channel's earlier voice, so a late Stop for that one no longer finds a
        // channel and cannot halt this effect.
        return channelVoices[channel] = ++lastVoice;
    }

    Mix_Chunk* LoadEffect(const std::filesystem::path& file)
    {
        // Each file is loaded once and kept. A failed load stays in the map as null, so it is
        // reported once and not tried again.
        const auto [entry, isNew] = effects.try_emplace(file, nullptr, Mix_FreeChunk);
        Chunk& chunk = entry->second;
        if (isNew) {
            chunk.reset(Mix_LoadWAV(file.c_str()));
            if (!chunk)
                ReportUnplayable(file);
        }
        return chunk.get();
    }

    static void ReportUnplayable(const std::filesystem::path& file)
    {
        Log::Error(fmt::format("Cannot play {}: {}", file.string(), Mix_GetError()));
    }

    // musicVoice starts as NoVoice, which must not pass for music.
    bool IsMusic(Voice voice) const { return voice != NoVoice && voice == musicVoice; }

    int ChannelOf(Voice voice) const
    {
        const auto found = std::ranges::find(channelVoices, voice);
        return voice != NoVoice && found != channelVoices.end() ? static_cast<int>(found - channelVoices.begin()) : -1;
    }

    Limiter limiter;
    std::map<std::filesystem::path, Chunk> effects;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
    std::array<Voice, EffectChannels> channelVoices{};
    Voice musicVoice = NoVoice;
    // Music and effects count on together, so that their numbers do not collide.
    Voice lastVoice = NoVoice;
};

/// ALSA reports each step of a failed search for a sound card on the terminal; the log is the place for that.
void LogAlsaMessage(const char* file, int line, const char* /*function*/, int /*error*/, const char* format, ...)
{
    // A longer message is cut to 511 characters.
    std::array<char, 512> message{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message.data(), message.size(), format, arguments);
    va_end(arguments);
    Log::Info(fmt::format("ALSA {}:{}: {}", file, line, message.data()));
}

/// Only while the device opens: later messages could come from the mixer's thread, which must not write the log.
class QuietAlsa {
public:
    QuietAlsa() { snd_lib_error_set_handler(LogAlsaMessage); }
    // Null puts ALSA's own handler back.
    ~QuietAlsa() { snd_lib_error_set_handler(nullptr); }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
};

} // namespace

std::unique_ptr<AudioOutput> OpenSdlAudio()
{
    const QuietAlsa quiet;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Mixing in floats lets the sum pass full scale unharmed until the limiter sees it.
    if (started && Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, 2, BufferFrames, nullptr, 0) == 0)
        return std::make_unique<SdlAudioOutput>();
    // The reason is read before the subsystem is shut down, which could change SDL's error text.
    Log::Info(AudioOutput::OpenFailure + std::string(SDL_GetError()));
    if (started)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudioOutput>();
}
