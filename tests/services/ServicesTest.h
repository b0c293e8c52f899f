#pragma once

#include "platform/local/MemoryFileStore.h"
#include "platform/services/SheetPresenter.h"
#include "services/analytics/MyAnalytics.h"
#include "simulation/Onlookers.h"
#include "support/EngineTest.h"
#include "support/SentEvents.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

/// Keeps the answers of the sheets that it was asked to show, for the test to give.
struct FakeSheets : Component, SheetPresenter {
    Callback<bool> answer;
    Callback<> finishVideo;
    Callback<> closeVideo;
    int shown = 0;

    void Awake() override { Platform::Current().sheets = *this; }
    void ShowConsentForm(Callback<bool> answered) override
    {
        answer = answered;
        ++shown;
    }
    void ShowPurchaseConfirmation(const std::string&, const std::string&, Callback<bool> answered) override
    {
        ShowConsentForm(answered);
    }
    void ShowVideo(float, Callback<> finished, Callback<> closed) override
    {
        finishVideo = finished;
        closeVideo = closed;
    }
};

/// An application on the local services, in which analytics has started.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() { StartAnalytics(); }
    ~ServicesTest() override { Kill(); }

    template <class T>
    static T& Make()
    {
        return Root().AddChild("Service").Add<T>();
    }

    /// Starts again, as after a crash.
    void Restart()
    {
        Launch();
        StartAnalytics();
    }

    void Force(std::string_view name, std::string_view value) { platform.outcomes.Set(name, value); }
    MemoryFileStore& Files() { return static_cast<MemoryFileStore&>(*platform.files); }
    void ForgetEvents() { Files().Remove(LocalAnalytics::EventsFile); }
    std::vector<SentProperties> Events(const std::string& name) { return SentEvents(platform, name); }

    /// The warnings shown to the player since this was last asked.
    std::vector<WarningType> TakeToasts()
    {
        std::vector<WarningType> toasts;
        for (const std::string& entry : std::exchange(diary, {})) {
            if (entry.starts_with("Warning "))
                toasts.push_back(static_cast<WarningType>(std::stoi(entry.substr(entry.find(' ')))));
        }
        return toasts;
    }

private:
    void StartAnalytics()
    {
        Root().Add<Onlookers>(diary);
        Make<MyAnalytics>();
        Step();
    }

    std::vector<std::string> diary;
};
