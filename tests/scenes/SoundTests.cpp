/*
 * Checks the recordings in the audio template and how SDL mixes them. The mixing tests open an
 * output on SDL's dummy driver, start voices and let PeakMeter listen to the finished mix, so they
 * judge what would be heard and not what the output reports about itself.
 */
#include "scenes/startup/AudioManagerTemplate.h"

#include "engine/resources/Resources.h"
#include "platform/desktop/SdlAudioOutput.h"
#include "simulation/sound/AudioManager.h"
#include "support/EngineTest.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <future>
#include <span>

namespace {

/// Finds the peak of the next quarter of a second that the mixer sends to the device.
class PeakMeter {
public:
    // Blocks until Listen has seen its ten buffers. A meter serves for one measurement, as its
    // future can be fetched once, which is why the tests create a new one each time.
    float Measure()
    {
        Mix_SetPostMix(Listen, this);
        const float result = done.get_future().get();
        // SDL_mixer keeps the pointer to this meter, so the hook has to go before the meter does.
        Mix_SetPostMix(nullptr, nullptr);
        return result;
    }

private:
    // Runs on the audio thread. The byte count is turned into a sample count, which holds while
    // the device is opened with 32-bit float samples: 4096 bytes are 1024 samples.
    static void Listen(void* self, Uint8* stream, int bytes)
    {
        auto& meter = *static_cast<PeakMeter*>(self);
        for (const float sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float)))
            meter.peak = std::max(meter.peak, std::abs(sample));
        // Further buffers may arrive before the hook is removed. The counter then drops below
        // zero, so the promise is not set twice.
        if (--meter.buffersLeft == 0)
            meter.done.set_value(meter.peak);
    }

    float peak = 0;
    int buffersLeft = 10;
    std::promise<float> done;
};

class SoundTest : public EngineTest {
protected:
    static std::unique_ptr<AudioOutput> OpenDriver(const char* driver)
    {
        // The override priority beats an SDL_AUDIODRIVER variable in the environment. The hint
        // must be set before the device is opened.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        return OpenSdlAudio();
    }

    const std::filesystem::path effect = Resources::Locate("audio/effects/reward.ogg");
    const std::filesystem::path track = Resources::Locate("audio/music/morning_stroll.ogg");
};

TEST_F(SoundTest, TheGameHasShortEffectsAndLongTracks)
{
    const AudioManager& manager = AudioManagerTemplate().Instantiate();
    ASSERT_EQ(manager.sounds.size(), 11U);
    ASSERT_EQ(manager.music.size(), 3U);
    for (const Sound& sound : manager.sounds)
        EXPECT_TRUE(sound.clip.length > 0.05f && sound.clip.length < 2) << sound.soundName;
    for (const AudioClip& clip : manager.music)
        EXPECT_GE(clip.length, 60) << clip.file;
    EXPECT_THROW(AudioClip::Load("effects/absent", AudioKind::Effect), MissingAssetException);
}

TEST_F(SoundTest, ACrowdOfEffectsIsLimitedRatherThanClipped)
{
    // The copies start together, so their peaks add up. The mix has to be held at 0.9, below the
    // full scale of 1.
    const auto output = OpenDriver("dummy");
    for (int count = 0; count < 25; ++count)
        output->Play(effect, AudioKind::Effect, false);
    EXPECT_NEAR(PeakMeter().Measure(), 0.9f, 0.001f);
}

TEST_F(SoundTest, MutedAndStoppedVoicesAreNotHeard)
{
    const auto output = OpenDriver("dummy");
    const AudioOutput::Voice replaced = output->Play(track, AudioKind::Music, false);
    // The second track starts muted and takes the place of the first, which was audible. Silence
    // below therefore also shows that the first one has ended.
    const AudioOutput::Voice music = output->Play(track, AudioKind::Music, true);
    output->SetMuted(output->Play(effect, AudioKind::Effect, false), true);
    output->Stop(output->Play(effect, AudioKind::Effect, false));
    EXPECT_EQ(PeakMeter().Measure(), 0);

    // Stopping the voice that was replaced must not stop the track that took over.
    output->Stop(replaced);
    output->SetMuted(music, false);
    EXPECT_GT(PeakMeter().Measure(), 0.01f);
}

TEST_F(SoundTest, WithoutADeviceTheGamePlaysOnInSilence)
{
    EXPECT_EQ(OpenDriver("absent")->Play(effect, AudioKind::Effect, false), AudioOutput::NoVoice);
}

} // namespace
