/*
 * Builds a saved game from a few numbers and starts the game on it. StartFrom wipes the old state,
 * launches, stores the records before the loader reads them, and waits for the level. The level
 * comes from its design: MakeLevel walks the areas, AddArea fills them with companies, and Develop
 * upgrades those in unlocked areas. Amounts are cut to what the game allows, which is how All
 * works.
 */
#include "playtest/MadeUpSave.h"

#include "platform/Preferences.h"
#include "playtest/GameRun.h"
#include "scenes/level/LevelDesign.h"
#include "services/store/ShopCatalog.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"
#include "simulation/ports/TutorialGates.h"
#include "simulation/records/PlayerData.h"
#include "simulation/records/RecordStore.h"

namespace {

constexpr double SettlingSeconds = 1.2;

void Develop(CompanyData& company, const CompanyDesign& design, const MadeUpSave& save)
{
    // Comes first, because the limits on voting and dividend shares below depend on the number of
    // issues.
    company.issueVotingShareCount = std::min(save.stage, CompanyData::MaxIssues);
    // Each issue doubles the maximum, so two issues make it four times as large.
    company.maxVotingShares <<= company.issueVotingShareCount;
    company.votingShares = std::min(save.votingShares, company.maxVotingShares);
    // One entry for each voting share owned, so this must follow the line that sets their number.
    company.caseDeltas.assign(company.votingShares, 1);
    company.dividendShares = std::min(save.dividendShares, Company::GetDividendCap(company.issueVotingShareCount));
    company.autoMode = static_cast<AutoMode>(std::min(save.automation, static_cast<int>(AutoMode::Income)));
    for (const CompanyParameter& parameter : design.parameters) {
        // Only the levels still free are added: from level 1 of at most 10, All gives 9 upgrades.
        // A parameter with no room gets no entry.
        if (const int upgrades = std::min(save.upgrades, parameter.maxLevel - parameter.level); upgrades > 0) {
            company.boostedParameters.push_back({.type = parameter.type, .level = upgrades});
            company.parameterUpgradeCount += upgrades;
        }
    }
}

void AddArea(LevelData& level, int areaID, const AreaDesign& area, const MadeUpSave& save)
{
    const bool unlocked = areaID < save.areas;
    if (unlocked && !level.IsAreaUnlocked(areaID))
        level.UnlockArea(areaID);
    for (int slot = 0; slot < std::ssize(area.companies); ++slot) {
        // Ids run on across areas: if the first area has 5 companies, the second starts at id 5.
        // Locked areas get their companies too, though undeveloped, so ids don't depend on how
        // many areas are unlocked.
        const auto id = static_cast<int>(level.companies.size());
        level.AddCompany(std::make_shared<CompanyData>(id, CompanyData::InitialVotingShares, Place{areaID, slot}));
        if (unlocked)
            Develop(*level.companies.back(), area.companies[slot], save);
    }
    if (area.startup) {
        const int bought = unlocked ? std::min(save.startupItems, area.startup->items) : 0;
        level.AddStartupCompany(std::make_shared<StartupCompanyData>(StartupCompanyData{areaID, bought}));
    }
}

LevelData MakeLevel(const MadeUpSave& save)
{
    const LevelDesign design = LevelDesign::Load(save.level);
    LevelData level(save.level);
    for (int areaID = 0; areaID < std::ssize(design.areas); ++areaID)
        AddArea(level, areaID, design.areas[areaID], save);
    // Runs last, so the edit finds all areas and companies in place.
    if (save.editLevel)
        save.editLevel(level);
    return level;
}

void Store(const MadeUpSave& save)
{
    WalletData wallet;
    wallet.AddMoney(save.money);
    wallet.AddGold(save.gold);
    wallet.AddPlatina(save.platina);
    RecordStore::Save(RecordStore::WalletKey, wallet);
    RecordStore::Save(RecordStore::PlayerKey, PlayerData{save.level});
    RecordStore::Save("LevelData_" + std::to_string(save.level), MakeLevel(save));
    Prefs().SetInt(TutorialGates::StepKey, TutorialGates::CompletionStep);
    Prefs().SetString("dailyBonus", DateTime::Now().ToBinaryText());
    for (const char* offer : {ShopCatalog::Offer1, ShopCatalog::Offer2})
        Prefs().SetInt(offer, save.offers ? 0 : 1);
    // After the writes above, so that its changes win, and before the flush, so that they are
    // stored with the rest.
    if (save.editPreferences)
        save.editPreferences(Prefs());
    Prefs().Flush();
}

void WaitUntilReady(GameRun& game)
{
    // The instance is tested for null first, since the wait begins before the level has loaded.
    if (game.WaitUntil([] { return Logic::instance && Logic::instance->IsReady(); }))
        return;
    const std::vector<std::string> errors = game.GetErrors();
    throw std::runtime_error("The level never became ready. " + (errors.empty() ? "" : errors.front()));
}

} // namespace

MadeUpSave MadeUpSave::FullyBuilt(int level)
{
    return {.level = level,
        .money = 250e6f,
        .gold = 1200,
        .platina = 800,
        .areas = All,
        .stage = All,
        .votingShares = All,
        .dividendShares = All,
        .automation = All,
        .upgrades = All,
        .startupItems = All};
}

void StartFrom(GameRun& game, const MadeUpSave& save)
{
    game.Reset();
    // Written after the reset and before the launch, so the game finds it when it starts. An empty
    // object holds no answer, which leaves the form to be asked.
    game.platform.files->Write("consent.json", save.consentForm ? "{}" : R"({"answered": true, "allowed": true})");
    game.Start();
    // The loader has not read anything yet.
    Store(save);
    WaitUntilReady(game);
    // Set as soon as the level is ready and before settling, so that chance news can't appear in
    // those seconds. That is why WaitForGameplay() isn't called here.
    Logic::instance->spawnEvents = save.randomEvents;
    game.Wait(SettlingSeconds);
}

void WaitForGameplay(GameRun& game)
{
    WaitUntilReady(game);
    game.Wait(SettlingSeconds);
}

Company& CompanyAt(int id)
{
    // Needs a loaded level, as the instance is used unchecked; call it after StartFrom().
    return *Logic::instance->GetCompany(id);
}
