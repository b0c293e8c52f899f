#pragma once

#include "engine/scene/Component.h"
#include "simulation/sound/Sound.h"

#include <string_view>
#include <vector>

/// Plays the sound effects and a shuffled playlist, and remembers the player's two switches.
/// One lives for the whole application; a second destroys its own object.
class AudioManager : public Component {
public:
    std::vector<Sound> sounds;
    std::vector<AudioClip> music;

    static inline Ref<AudioManager> instance;

    /// Play() on the instance; nothing when there is none.
    static void PlaySound(std::string_view soundName);

    /// Plays the first sound of that name, if there is one and effects are on.
    void Play(std::string_view soundName);
    /// Goes on with the next track if `toPlay` is set and music is on; otherwise stops the music.
    void PlayMusic(bool toPlay);

    /// The switches are stored without a flush. Effects that are playing go on.
    void SwitchAudioState();
    void SwitchMusicState();
    bool GetSoundState() const { return soundEnabled; }
    bool GetMusicState() const { return musicEnabled; }

    /// Mutes or unmutes everything; what is playing keeps its pace.
    void PauseSound(bool pauseStatus);
    void ResumeSoundAfterRewardedAd(bool /*recoverAudioOutput*/) { PauseSound(false); }

    /// Reads the switches and makes the sources. Only the first call does anything.
    void Init();
    void Shuffle();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override { PauseSound(paused); }

private:
    Routine PlayNextTrack();

    Ref<AudioSource> musicSource;
    bool soundEnabled = true;
    bool musicEnabled = true;
    RoutineHandle playlist;
    int musicIndex = -1;
    std::vector<int> musicShuffle;
    bool inited = false;
};
