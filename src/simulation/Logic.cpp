/*
 * Runs a level from loading to teardown. Initialise builds it over several frames, Update turns
 * frame time into ticks, and each Tick moves the companies, saves at intervals, hands out tasks
 * and raises TickEvent. gameplayReadiness guards the saves on pause and on destruction, so a level
 * that never finished loading does not write its state then. Screenshot mode leaves out the
 * tutorial, the welcome and those saves.
 */
#include "simulation/Logic.h"

#include "base/Log.h"
#include "base/Random.h"
#include "base/RandomFromDistribution.h"
#include "base/time/Clock.h"
#include "engine/scene/SingleInstance.h"
#include "simulation/StoreScreenshotRuntimeMode.h"
#include "simulation/companies/Company.h"
#include "simulation/ports/LevelScreens.h"
#include "simulation/ports/RewardedAds.h"
#include "simulation/ports/TutorialGates.h"

#include <fmt/core.h>

namespace {

constexpr int TicksPerSave = 5;
/// Until this tick a new player is offered a task every other tick.
constexpr int EagerTaskTicks = 500;

} // namespace

void Logic::Awake()
{
    ClaimInstance(instance, *this);
}

void Logic::InitLevel()
{
    StartRoutine(Initialise());
}

Routine Logic::Initialise()
{
    saveKeyGameData = "LevelData_" + std::to_string(levelNumber);
    for (int areaID = 0; areaID < std::ssize(areas); ++areaID) {
        SetupArea(areaID);
        // One area is set up per frame, which spreads the work.
        co_await NextFrame{};
    }
    tasker.emplace(*this);
    LoadProgress();
    co_await NextFrame{};

    if (LevelScreens::current)
        LevelScreens::current->Init();
    co_await NextFrame{};

    AddMoney(0);
    AddGold(0);
    AddPlatina(0);
    // Read before the tutorial's Init, so that OfferWelcome learns how the level was entered,
    // whatever Init changes.
    const bool tutorialWasComplete = TutorialGates::IsCompletedInSavedProgress();
    const bool takingPictures = StoreScreenshotRuntimeMode::IsActive();
    if (!takingPictures && tutorial)
        tutorial->Init();
    co_await NextFrame{};

    if (TryMarkGameplayReady() && !takingPictures)
        OfferWelcome(tutorialWasComplete);
}

bool Logic::TryMarkGameplayReady()
{
    // An empty company list also counts as not ready. The log gives the missing ones first: 2 of
    // 10 without data reads "(2/10)".
    const std::size_t withoutData = companies.size() - GetLoadedCompanies().size();
    if (gameplayReadiness.TryMarkReady(!companies.empty() && withoutData == 0))
        return true;
    if (gameplayReadiness.State() == GameplayReadinessState::Loading) {
        Log::Error(fmt::format(
            "Logic initialization failed: company data is not ready ({}/{}).", withoutData, companies.size()));
    }
    return false;
}

void Logic::OfferWelcome(bool tutorialWasComplete)
{
    if (LevelScreens::current) {
        LevelScreens::current->ShowOfflineIncome();
        LevelScreens::current->ShowDailyBonus();
    }
    if (RewardedAds::current)
        RewardedAds::current->HandleLevelReady(tutorialWasComplete);
}

void Logic::Update()
{
    if (!playState)
        return;
    trendTimer += Clock::DeltaTime();
    if (trendTimer > trendTimerMax) {
        // The timer restarts at 0 and drops the excess, so a frame gives one tick at most, however
        // long it took.
        trendTimer = 0;
        Tick();
    }
}

void Logic::Tick()
{
    if (!levelData || !walletData)
        return;
    UpdateCompanies();
    levelData->AddTick();
    if (++saveCounter >= TicksPerSave) {
        saveCounter = 0;
        SaveProgress();
    }
    const int tick = levelData->GetTick();
    // Before tick 500 the even ticks bring a mandatory task, and the odd multiples of 3, such as 3
    // and 9, an ordinary one. From 500 on only multiples of 3 count: 501, 504.
    const bool mandatory = tick % 2 == 0 && tick < EagerTaskTicks;
    if (!IsTutorialActive() && (mandatory || tick % 3 == 0))
        AddGameTask(mandatory);
    TickEvent.Raise();
}

void Logic::UpdateCompanies()
{
    const bool pricesMove = !IsTutorialActive();
    float sharesValue = 0;
    int unlockedCount = 0;
    // Refilled on each tick with the unlocked companies that have no event, for TrySpawnEvent to
    // draw from.
    tempCompanies.clear();
    for (Company* company : GetLoadedCompanies()) {
        if (pricesMove)
            company->TrendUpdate();
        // Locked companies count towards the value too, as this comes before the test.
        sharesValue += company->GetCase();
        if (!company->Unlocked())
            continue;
        ++unlockedCount;
        if (!company->HasEvent())
            tempCompanies.push_back(company);
    }
    if (pricesMove && spawnEvents)
        TrySpawnEvent(unlockedCount);
    levelData->AddHistory(sharesValue, GetMoney());
}

void Logic::TrySpawnEvent(int unlockedCount)
{
    const auto candidates = static_cast<int>(tempCompanies.size());
    // The more companies are free, the likelier an event: with 5 unlocked the range is 45 when all
    // are free and 49 when one is. Candidates never outnumber the unlocked, so the bound stays
    // above 0.
    if (candidates == 0 || Random::Range(0, 10 * unlockedCount - candidates) != 0)
        return;
    Company* company = tempCompanies[Random::Range(0, candidates)];
    company->AddEvent();
    if (LevelScreens::current)
        LevelScreens::current->ShowCompanyNewEventButton(company, false);
}

void Logic::OnApplicationPause(bool paused)
{
    if (!IsReady() || StoreScreenshotRuntimeMode::IsActive())
        return;
    if (paused)
        SaveOnLeaving();
    else if (!companies.empty() && LevelScreens::current)
        LevelScreens::current->ShowOfflineIncome();
}

void Logic::OnDestroy()
{
    // Must be read first, because BeginTeardown() makes IsReady() false.
    const bool wasReady = IsReady();
    gameplayReadiness.BeginTeardown();
    // An object that is not the claimed instance neither saves nor clears the pointer.
    if (instance != this)
        return;
    if (wasReady && !StoreScreenshotRuntimeMode::IsActive())
        SaveOnLeaving();
    instance = nullptr;
}

void Logic::SaveOnLeaving()
{
    SaveProgress();
    if (LevelScreens::current)
        LevelScreens::current->SaveTimerOnPause();
}

int Logic::GetRandomLinearValue(int min, int max)
{
    // The range is widened by 1 to give max a share of its own. A draw at the very top, 11 for a
    // max of 10, is cut back below.
    const float value =
        RandomFromDistribution::RandomRangeLinear(static_cast<float>(min), static_cast<float>(max) + 1, -0.9f);
    return std::min(ToInt(value), max);
}

bool Logic::IsTutorialActive() const
{
    return tutorial && tutorial->InProgress();
}

bool Logic::CanShowDynamicAdOffers() const
{
    // Without a tutorial, nothing holds the offers back.
    return !tutorial || tutorial->CanShowDynamicAdOffers();
}

bool Logic::CantBuyVotingShares() const
{
    return !tutorial || tutorial->CanBuyVotingShares();
}

bool Logic::CantSellVotingShares() const
{
    return !tutorial || tutorial->CanSellVotingShares();
}
