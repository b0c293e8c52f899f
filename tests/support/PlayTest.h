#pragma once

#include "playtest/GameRun.h"
#include "playtest/MadeUpSave.h"
#include "screens/GUIManager.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"

#include <gmock/gmock.h>

/// The real game, played by taps; StartFrom(*this, save) starts it. A logged error fails the test.
class PlayTest : public testing::Test, public GameRun {
protected:
    ~PlayTest() override { EXPECT_THAT(GetErrors(), testing::IsEmpty()); }

    static Logic& Level() { return *Logic::instance; }
    static GUIManager& Gui() { return *GUIManager::instance; }

    /// What the toast says once it has slid in; nothing when it stays away.
    std::optional<std::string> ReadToast()
    {
        Wait(0.6);
        return FindText("WarningPopup/Text");
    }

    /// How often that sound has been played.
    long CountSounds(const std::string& name) const
    {
        return std::ranges::count(platform.GetAudio().GetPlaybacks(), name, &HeadlessAudio::Playback::name);
    }
};
