/*
 * Plays effects on one source per sound and music on a single source of its own. Playing and
 * muting go through Init(), so the sources exist before use in whatever order callers arrive.
 * Music runs as a loop: PlayMusic() starts a routine that plays one track, waits out its length
 * and calls PlayMusic() again.
 */
#include "simulation/sound/AudioManager.h"

#include "base/Log.h"
#include "base/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SingleInstance.h"
#include "platform/Preferences.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr std::string_view SoundKey = "sound_on";
constexpr std::string_view MusicKey = "music_on";

bool LoadSwitch(std::string_view key)
{
    // A switch that was never stored counts as on.
    return Prefs().GetInt(key, 1) == 1;
}

void Toggle(bool& on, std::string_view key)
{
    on = !on;
    Prefs().SetInt(key, on ? 1 : 0);
}

} // namespace

void AudioManager::Awake()
{
    if (!ClaimInstance(instance, *this)) {
        Log::Info("Audio manager destroyed");
        return;
    }
    Log::Info("Audio manager inited False");
    PlayMusic(true);
    GetObject().KeepAcrossScenes();
}

void AudioManager::Init()
{
    if (inited)
        return;
    soundEnabled = LoadSwitch(SoundKey);
    musicEnabled = LoadSwitch(MusicKey);
    for (Sound& sound : sounds) {
        sound.source = GetObject().Add<AudioSource>();
        sound.source->clip = sound.clip;
    }
    musicSource = GetObject().Add<AudioSource>();
    musicShuffle.resize(music.size());
    std::iota(musicShuffle.begin(), musicShuffle.end(), 0);
    Shuffle();
    inited = true;
}

void AudioManager::Shuffle()
{
    for (int& track : musicShuffle)
        std::swap(track, musicShuffle[Random::Effects().Range(0, static_cast<int>(musicShuffle.size()))]);
}

void AudioManager::PlaySound(std::string_view soundName)
{
    if (instance)
        instance->Play(soundName);
}

void AudioManager::Play(std::string_view soundName)
{
    Init();
    const auto sound = std::ranges::find(sounds, soundName, &Sound::soundName);
    if (soundEnabled && sound != sounds.end())
        sound->source->Play();
}

void AudioManager::PlayMusic(bool toPlay)
{
    Init();
    // Ends a routine still waiting for its track, or two of them would advance the playlist side
    // by side.
    playlist.Stop();
    if (toPlay && musicEnabled && !musicShuffle.empty())
        playlist = StartRoutine(PlayNextTrack());
    else
        musicSource->Stop();
}

Routine AudioManager::PlayNextTrack()
{
    // The index starts at -1, so the first call plays entry 0. With 3 tracks the fourth call
    // shuffles anew and starts over.
    if (++musicIndex >= std::ssize(musicShuffle)) {
        Shuffle();
        musicIndex = 0;
    }
    musicSource->clip = music[musicShuffle[musicIndex]];
    musicSource->Play();
    co_await Seconds{musicSource->clip.length};
    PlayMusic(true);
}

void AudioManager::SwitchAudioState()
{
    Toggle(soundEnabled, SoundKey);
}

void AudioManager::SwitchMusicState()
{
    Toggle(musicEnabled, MusicKey);
    // Switched on, this starts the next track and not the one cut off; switched off, it takes the
    // stopping branch.
    PlayMusic(true);
}

void AudioManager::PauseSound(bool pauseStatus)
{
    Init();
    musicSource->SetMuted(pauseStatus);
    for (const Sound& sound : sounds)
        sound.source->SetMuted(pauseStatus);
}
