/*
 * Runs production and prestige as two stored countdowns and turns their events into changes of the
 * saved record, the widget and the player's currencies. Production goes from StartProduction() to
 * OnProductionFired(), which only marks a reward; CollectReward() pays it and starts the next
 * batch. Prestige goes from UpgradePrestige() to OnPrestigeFired(), which raises the level by
 * itself. Init() has to run first, because durations, batch size and costs read the loaded record.
 */
#include "simulation/factory/IngotsFactory.h"

#include "simulation/Logic.h"
#include "simulation/StoreScreenshotRuntimeMode.h"
#include "simulation/ports/LevelScreens.h"
#include "simulation/ports/RewardedAds.h"
#include "simulation/records/RecordStore.h"

#include <cmath>

namespace {

constexpr const char* RecordSuffix = "_ingotsFactoryData";

/// A damaged duration, or a clock that was set back, must not make a wait longer than a fresh one.
void Resume(SingleTimer& timer, float fullDuration)
{
    timer.Init();
    // A stored countdown that is already over has a negative rest, so it is left alone here and
    // still fires.
    if (timer.IsInProgress() && timer.GetRestSeconds() > fullDuration)
        timer.SetTimer(fullDuration);
}

} // namespace

void IngotsFactory::Init(int level)
{
    // The level number comes first, since Key() builds the record and timer keys from it.
    levelNumber = level;
    LoadData();
    CreateWidget();

    ingotsTimer->timerTag = Key("_level_ingots_timer");
    // Subscribing before Resume() lets a batch that ended while the game was closed reach
    // OnProductionFired(). hasReward is not saved; this repeated firing is what restores it.
    ingotsTimer->FireEvent.Add(*this, &IngotsFactory::OnProductionFired);
    ingotsTimer->OneSecondEvent.Add(*this, &IngotsFactory::OnCountdown);
    Resume(*ingotsTimer, GetTimerDuration(0));
    if (!ingotsTimer->IsInProgress())
        StartProduction();

    prestigeTimer->timerTag = Key("_level_prestige_timer");
    prestigeTimer->FireEvent.Add(*this, &IngotsFactory::OnPrestigeFired);
    Resume(*prestigeTimer, GetPrestigeTimer());
    // A start left without a readable duration would cut the next wait short.
    if (!prestigeTimer->IsInProgress())
        prestigeTimer->ResetTimerValues();
}

void IngotsFactory::CreateWidget()
{
    if (!LevelScreens::current)
        return;
    widget = LevelScreens::current->CreateIngotsFactoryWidget();
    if (!widget)
        return;
    widget->Init(GetObject());
    widget->ShowRewardMarker(false);
    widget->UpdateValues(0, GetTimerDuration(0));
    widget->SetCount(GetTotalIngotsCountToCollect(0));
    widget->SetClickHandler({*this, &IngotsFactory::OnWidgetClick});
}

float IngotsFactory::GetTimerDuration(int deltaLevel) const
{
    return ingotsTimerMax - ingotsTimerDeltaSecondPerLevel * static_cast<float>(GetIngotsLevel() + deltaLevel);
}

float IngotsFactory::GetPrestigeUpgradeCost() const
{
    return Finite(prestigeUpgradeBaseCost * std::pow(prestigeUpgradeK, static_cast<float>(GetPrestigeLevel())));
}

// With lengths 10, 25 and 50, level 12 lies in {1, 10, 35}. Past the loop, index is 3 and first is
// 85, and the last length repeats: level 140 gives one repeat, so {4, 135, 185}. timerSeries must
// not be empty.
IngotsFactory::Series IngotsFactory::GetSeries() const
{
    const int level = GetIngotsLevel();
    int index = 0;
    int first = 0;
    for (const int length : timerSeries) {
        if (level < first + length)
            return {index, first, first + length};
        first += length;
        ++index;
    }
    const int length = timerSeries.at(index - 1);
    const int repeats = (level - first) / length;
    return {index + repeats, first + repeats * length, first + (repeats + 1) * length};
}

void IngotsFactory::UpgradeTimer()
{
    const int series = GetIngotsSerieIndex();
    ++data->ingotsLevel;
    SaveData();
    // The new duration applies to the running batch too, but a batch with less time left keeps its
    // rest. One that waits to be collected fires again and stays waiting.
    ingotsTimer->SetTimer(GetTimerDuration(0));
    if (GetIngotsSerieIndex() != series)
        Logic::instance->AddPlatina(1);
}

void IngotsFactory::UpgradePrestige()
{
    prestigeTimer->SetTimer(GetPrestigeTimer());
}

void IngotsFactory::BoostPrestigeTimer()
{
    if (RewardedAds::current)
        RewardedAds::current->ShowRewardedAd(PrestigeBoostPlacement, {*this, &IngotsFactory::ShortenPrestigeWait});
    else
        ShortenPrestigeWait();
}

void IngotsFactory::ShortenPrestigeWait()
{
    // The ad can end after the wait has. ReduceTimer() would then run the finished countdown
    // again, and its firing would add a second level.
    if (prestigeTimer->IsInProgress())
        prestigeTimer->ReduceTimer(PrestigeBoostMinutes * 60);
}

void IngotsFactory::CollectReward()
{
    SetReward(false);
    StartProduction();
    Logic::instance->AddGold(static_cast<float>(GetTotalIngotsCountToCollect(0)));
}

void IngotsFactory::StartProduction()
{
    // Without the reset, SetTimer() would carry over the finished batch's overrun and the new one
    // would fire at once.
    ingotsTimer->ResetTimerValues();
    ingotsTimer->SetTimer(GetTimerDuration(0));
}

void IngotsFactory::SetReward(bool waiting)
{
    hasReward = waiting;
    if (widget)
        widget->ShowRewardMarker(waiting);
}

void IngotsFactory::OnWidgetClick()
{
    if (hasReward)
        CollectReward();
    else if (LevelScreens::current)
        LevelScreens::current->ShowIngotsFactoryPopup();
}

void IngotsFactory::OnProductionFired()
{
    SetReward(true);
    OnCountdown(0, GetTimerDuration(0));
}

void IngotsFactory::OnCountdown(float restSeconds, float duration)
{
    if (widget)
        widget->UpdateValues(restSeconds, duration);
}

void IngotsFactory::OnPrestigeFired()
{
    ++data->prestigeLevel;
    SaveData();
    // Deletes the finished countdown, so that the next Init() does not fire it again and raise the
    // level twice.
    prestigeTimer->ResetTimerValues();
    if (widget)
        widget->SetCount(GetTotalIngotsCountToCollect(0));
}

void IngotsFactory::SaveData() const
{
    // data is empty until LoadData() has run, so a pause or destruction before that writes
    // nothing.
    if (data && !StoreScreenshotRuntimeMode::IsActive())
        RecordStore::Save(Key(RecordSuffix), *data);
}

void IngotsFactory::LoadData()
{
    data = RecordStore::Load<IngotsFactoryData>(Key(RecordSuffix)).value_or(IngotsFactoryData());
}

void IngotsFactory::OnApplicationPause(bool paused)
{
    if (paused)
        SaveData();
}

void IngotsFactory::OnDestroy()
{
    SaveData();
    if (ingotsTimer) {
        ingotsTimer->FireEvent.Remove(*this, &IngotsFactory::OnProductionFired);
        ingotsTimer->OneSecondEvent.Remove(*this, &IngotsFactory::OnCountdown);
    }
}
