#pragma once

#include "playtest/GameRun.h"
#include "playtest/MadeUpSave.h"
#include "screens/GUIManager.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"

#include <gmock/gmock.h>

#include <sstream>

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

    /// The analytics events of that name, each as its line of JSON.
    std::vector<std::string> ReadEvents(const std::string& name) const
    {
        std::vector<std::string> events;
        std::istringstream lines(platform.files->Read("analytics.jsonl").value_or(""));
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(R"({"event":")" + name + '"'))
                events.push_back(line);
        }
        return events;
    }

    /// The name in the company window once that has slid in; nothing when it is closed.
    std::optional<std::string> ReadOpenCompany()
    {
        Wait(1);
        return FindText("CompanyWindow/NamePlate/Name");
    }

    /// How often that sound has been played.
    long CountSounds(const std::string& name) const
    {
        return std::ranges::count(platform.GetAudio().GetPlaybacks(), name, &HeadlessAudio::Playback::name);
    }
};
