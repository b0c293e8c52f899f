/*
 * Checks which sounds AudioManager lets the player hear, by reading the playback list that a
 * headless audio device keeps. A test builds a manager with MakeManager, drives it by calls,
 * device events or passing time, and compares Audible with the expected names. Playbacks also
 * holds stopped and muted entries, so its size tells a mute from a restart.
 */
#include "simulation/sound/AudioManager.h"

#include "engine/scene/Template.h"
#include "support/EngineTest.h"

#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class AudioManagerTest : public EngineTest {
protected:
    static AudioManager& MakeManager(const std::vector<std::string>& tracks = {})
    {
        const Wiring wiring;
        auto& manager = Root().AddChild("AudioManager").Add<AudioManager>();
        // The name click is listed twice to show that the first entry wins: playing it must give
        // first, not second.
        manager.sounds = {{"click", {"first"}}, {"click", {"second"}}, {"open", {"open"}}};
        for (const std::string& track : tracks)
            manager.music.push_back({.file = track, .kind = AudioKind::Music, .length = 10});
        return manager;
    }

    const std::vector<HeadlessAudio::Playback>& Playbacks() const { return platform.GetAudio().GetPlaybacks(); }

    std::vector<std::string> Audible() const
    {
        std::vector<std::string> names;
        for (const auto& playback : Playbacks()) {
            if (!playback.stopped && !playback.muted)
                names.push_back(playback.name);
        }
        return names;
    }
};

TEST_F(AudioManagerTest, AnEffectPlaysByItsExactNameAndRestartsRatherThanStacks)
{
    AudioManager& manager = MakeManager();
    for (const char* name : {"click", "Click", "unknown", "open", "click"})
        manager.Play(name);

    // Click differs in case and unknown is not listed, so three of the five calls start a
    // playback. The second click stops the earlier one, which leaves open ahead of first.
    EXPECT_EQ(Playbacks().size(), 3U);
    EXPECT_THAT(Audible(), ElementsAre("open", "first"));
}

TEST_F(AudioManagerTest, SwitchesSilenceTheirOwnKindAndOutlastARestart)
{
    MakeManager({"tune"}).SwitchAudioState();
    AudioManager::PlaySound("click");
    EXPECT_THAT(Audible(), ElementsAre("tune"));
    AudioManager::instance->SwitchMusicState();
    Wait(25);
    EXPECT_THAT(Audible(), IsEmpty());
    EXPECT_THAT(platform.GetStorage().values, IsEmpty());

    Close();
    Launch();
    MakeManager({"tune"}).Play("click");
    EXPECT_THAT(Audible(), IsEmpty());
    AudioManager::instance->SwitchAudioState();
    AudioManager::PlaySound("click");
    EXPECT_THAT(Audible(), ElementsAre("first"));
    EXPECT_EQ(platform.preferences->GetInt("sound_on", -1), 1);
    EXPECT_EQ(platform.preferences->GetInt("music_on", -1), 0);
}

TEST_F(AudioManagerTest, EachPassPlaysEveryTrackInAFreshOrder)
{
    MakeManager({"a", "b", "c"});
    // Tracks last 10 seconds, so starting 5 seconds in puts each sample mid-track, away from the
    // change of tracks.
    Wait(5);
    std::set<std::string> orders;
    for (int pass = 0; pass < 6; ++pass) {
        std::string order;
        for (int track = 0; track < 3; ++track) {
            ASSERT_EQ(Audible().size(), 1U);
            order += Audible()[0];
            Wait(10);
        }
        EXPECT_THAT(order, UnorderedElementsAre('a', 'b', 'c'));
        orders.insert(order);
    }
    // With fair, independent shuffles, six equal passes would come up about once in 6^5 = 7776
    // runs.
    EXPECT_GT(orders.size(), 1U);
}

TEST_F(AudioManagerTest, PausingMutesWithoutRestartingAnything)
{
    AudioManager& manager = MakeManager({"tune"});
    platform.GetDisplay().Send({DeviceEvent::Type::Pause});
    Step();
    manager.Play("open");
    EXPECT_THAT(Audible(), IsEmpty());

    platform.GetDisplay().Send({DeviceEvent::Type::Resume});
    Step();
    EXPECT_THAT(Audible(), ElementsAre("tune", "open"));
    // Still two playbacks: tune was muted and unmuted, and open was started while muted.
    EXPECT_EQ(Playbacks().size(), 2U);
}

TEST_F(AudioManagerTest, TheFirstManagerOutlivesScenesAndLaterOnes)
{
    const Ref<AudioManager> first = MakeManager({"kept"});
    World::Current().RegisterScene("Next", [](GameObject&) {});
    World::Current().LoadScene("Next");
    Step();
    const Ref<AudioManager> second = MakeManager({"other"});
    Step();

    // The Ref turns false once its object is gone, so the later manager has been destroyed.
    EXPECT_FALSE(second);
    EXPECT_TRUE(first && AudioManager::instance == first);
    EXPECT_THAT(Audible(), ElementsAre("kept"));
}

} // namespace
