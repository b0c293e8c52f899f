#pragma once

#include "simulation/factory/IngotsFactoryData.h"
#include "simulation/factory/SingleTimer.h"

#include <array>
#include <optional>
#include <vector>

class IngotsFactoryView;

/// Makes gold on a timer that runs on while the game is closed. Timer upgrades shorten a batch; prestige upgrades,
/// after a long wait, enlarge it. Upgrades take no money and test no limit: whoever offers them does.
class IngotsFactory : public Component {
public:
    /// What a rewarded ad takes off the prestige wait.
    static constexpr int PrestigeBoostMinutes = 30;
    static constexpr const char* PrestigeBoostPlacement = "ingots_factory_prestige_reduce_time";
    static constexpr std::array DefaultTimerSeries{10, 25, 50};

    Ref<SingleTimer> ingotsTimer;
    Ref<SingleTimer> prestigeTimer;
    /// The production time in seconds before any upgrade, and what each upgrade takes off.
    float ingotsTimerMax = 10;
    float ingotsTimerDeltaSecondPerLevel = 2;
    /// How many series of timer upgrades, and how many prestige upgrades, there are.
    int ingotsUpgradeSeries = 2;
    int prestigeUpgradeSeries = 2;
    float prestigeUpgradeBaseCost = 1000;
    float prestigeUpgradeK = 2;
    /// The lengths of the series of timer upgrades. The last one repeats.
    std::vector<int> timerSeries{DefaultTimerSeries.begin(), DefaultTimerSeries.end()};

    /// Loads the level's record, makes the widget and resumes both timers.
    void Init(int level);

    /// Now (0), or after that many more upgrades.
    float GetTimerDuration(int deltaLevel) const;
    int GetTotalIngotsCountToCollect(int prestigeDeltaLevel) const
    {
        return prestigeDeltaLevel + GetPrestigeLevel() + 1;
    }
    float GetTimerUpgradeCost() const { return 1000 * static_cast<float>(GetIngotsLevel()) + 1000; }
    float GetPrestigeUpgradeCost() const;
    /// The wait for the next prestige level, in seconds.
    float GetPrestigeTimer() const { return 1800 * static_cast<float>(GetPrestigeLevel()) + 2040; }
    int GetIngotsLevel() const { return data.value().ingotsLevel; }
    int GetPrestigeLevel() const { return data.value().prestigeLevel; }
    bool HasReward() const { return hasReward; }

    int GetIngotsSerieIndex() const { return GetSeries().index; }
    /// The first level of the current series, and of the next.
    int GetIngotsSerieCountMin() const { return GetSeries().first; }
    int GetIngotsSerieCountMax() const { return GetSeries().end; }
    bool IsIngotsUpgradMax() const { return GetIngotsSerieIndex() >= ingotsUpgradeSeries; }

    /// Entering a new series pays 1 platina.
    void UpgradeTimer();
    /// Starts the wait; the level rises when it is over.
    void UpgradePrestige();
    /// Shortens the wait after a rewarded ad, or at once where there is no ads service.
    void BoostPrestigeTimer();
    /// Pays a batch and starts the next.
    void CollectReward();

    /// Writes the record without a flush. Every change does this too.
    void SaveData() const;
    void LoadData();

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    struct Series {
        int index;
        int first;
        int end;
    };

    Series GetSeries() const;
    std::string Key(const char* suffix) const { return std::to_string(levelNumber) + suffix; }
    void CreateWidget();
    void StartProduction();
    void SetReward(bool waiting);
    void OnWidgetClick();
    void OnProductionFired();
    void OnCountdown(float restSeconds, float duration);
    void OnPrestigeFired();
    void ShortenPrestigeWait();

    Ref<IngotsFactoryView> widget;
    bool hasReward = false;
    std::optional<IngotsFactoryData> data;
    int levelNumber = 0;
};
