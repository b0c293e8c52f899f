/*
 * Plays the economy's missions one after another and then tests the design data behind them. A
 * single economy passes through the first test: it is opened once, bought out, closed, reopened
 * and left for the next mission, so each turn of the loop starts from what the turn before left
 * behind. Saved state is compared as JSON text, so a difference in a written field fails. The
 * remaining tests open the first level or its JSON on their own, to check prices against fixed
 * sums and the messages for bad designs.
 */
#include "base/json/Json.h"
#include "engine/resources/Resources.h"
#include "localization/StringExtension.h"
#include "simulation/parameters/Defaults.h"
#include "support/EconomyRun.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

using namespace testing;

namespace {

using Levels = EngineTest;

// Image paths in the data carry neither the art folder nor the extension, so both are added here.
bool Exists(const Sprite& sprite)
{
    return Resources::Exists("art/" + sprite.GetPath() + ".png");
}

// A translated text that still contains the key prefix startup_ counts as untranslated. Areas
// without a startup are skipped.
void ExpectPicturesAndTexts(const Logic& logic)
{
    for (const ParameterDefault& row : Defaults::instance->parameterDefaults)
        EXPECT_TRUE(Exists(row.image)) << row.image.GetPath();
    for (const Company* company : logic.GetLoadedCompanies())
        EXPECT_TRUE(Exists(company->logo)) << company->companyName;
    for (const auto& area : logic.areas) {
        if (const StartupCompany* startup = area->startupCompany.Get()) {
            EXPECT_TRUE(Exists(startup->logo) && Exists(startup->itemImage)) << startup->startupCompanyName;
            EXPECT_THAT(Translate(startup->startupCompanyName), Not(HasSubstr("startup_")));
            EXPECT_THAT(Translate(startup->itemNameTag), Not(HasSubstr("startup_")));
        }
    }
}

} // namespace

TEST_F(Levels, EachCanBeBoughtOutSavedAndLeftWithTheWallet)
{
    OpenEconomy(*this);
    // The loop relies on its last step, which loads the next mission. The assertion on levelNumber
    // stops the test at once if the loaded order differs from scenesOrder.
    for (const int level : LevelLoader::scenesOrder) {
        SCOPED_TRACE(level);
        Logic& logic = *Logic::instance;
        ASSERT_EQ(logic.levelNumber, level);
        ExpectPicturesAndTexts(logic);
        EXPECT_EQ(logic.GetTotalVotingShares(), 0);
        // This has to be read before BuyEverything, since it is the price on arrival that must not
        // exceed 100.
        EXPECT_LE(logic.companies[0]->GetDividendShareCost(), 100) << "a mission may leave no more than that";

        const int goldBefore = logic.GetGold();
        BuyEverything(logic);
        EXPECT_GE(logic.GetTotalVotingShares(), logic.GetLevelMissionSharesCount());
        EXPECT_GT(logic.GetGold(), goldBefore) << "dividend shares alone pay for every area and automation";
        const float income = logic.walletData->totalMoneyIncome;
        Wait(40, 0.25);
        EXPECT_GT(logic.walletData->totalMoneyIncome, income);

        // The text is taken before Close and compared with what a newly opened economy holds, so
        // it covers the way through saving and loading.
        const std::string record = Json::ToJson(*logic.levelData);
        Close();
        EXPECT_EQ(Json::ToJson(*OpenEconomy(*this).levelData), record);

        // The economy was reopened above, so the wallet comes from Logic::instance and not from
        // the older reference. The wallet alone is compared across missions, as it is what the
        // player carries over.
        const std::string wallet = Json::ToJson(*Logic::instance->walletData);
        LevelLoader::LoadNextLevelFromMission();
        EXPECT_EQ(Json::ToJson(*AwaitLevel(*this).walletData), wallet);
    }
}

TEST_F(Levels, TheTutorialsGrantsBuyWhatItAsksFor)
{
    const Logic& logic = OpenEconomy(*this);
    Company& first = *logic.companies[0];
    const Company& second = *logic.companies[1];
    // At this multiplier five voting shares of the first company must fit into 500, so its base
    // cost may be at most 500 / (5 * 1.6) = 62.5. For three shares of the second company the limit
    // is about 104.
    const float highestNewMultiplier = 1.6f;
    EXPECT_LE(5 * first.GetBaseVotingShareCost() * highestNewMultiplier, 500);
    EXPECT_LE(3 * second.GetBaseVotingShareCost() * highestNewMultiplier, 500);
    EXPECT_LT(first.GetParameters()[ParameterType::Production].level,
        first.GetParameters()[ParameterType::Production].maxLevel);
    EXPECT_NE(second.GetParameters().Find(ParameterType::Production), nullptr) << "their holding must pool something";

    // One dividend share comes free and the rest are bought without asking whether the money
    // suffices. The balance may therefore drop below zero, and a shortfall of up to 300 is
    // accepted.
    first.AddFreeDividendShares(1);
    while (first.HasDividendSharesToBuy())
        first.BuyDividendShare();
    EXPECT_GE(logic.GetMoney(), -300);
}

TEST_F(Levels, AFaultInADesignIsReportedWithItsFileAndField)
{
    const std::string sound = Resources::ReadText("levels/level_0.json");
    // Each row holds a sound text, its faulty replacement and the path of the field to be named,
    // with indices counted from zero. The first row spells out std::array so that the type of the
    // list can be deduced and the others can be plain braces.
    for (const auto& [good, bad, field] : {std::array{"\"bakery\"", "\"mint\"", "areas[0].companies[0].trade"},
             {"#4CAF6D", "green", "areas[0].companies[1].color"},
             {R"("logistic", "level")", R"("production", "level")", "areas[0].companies[0].parameters[1].type"},
             {"\"maxLevel\": 4", "\"maxLevel\": 0", "areas[0].companies[0].parameters[0].maxLevel"},
             {"\"unlockMoney\": 5000", "\"unlockMoney\": -1", "areas[1].unlockMoney"},
             {"\"period\": 25", "\"period\": 0", "areas[2].startup.period"},
             {"\"unlockGold\"", "\"unlockGlod\"", "areas[1].unlockGlod"},
             {"\"productionSeconds\": 240", "\"productionSeconds\": 175", "factory.productionSeconds"},
             {R"("legal", "class")", R"("hr", "class")", "parameters"}}) {
        // Each row starts from a fresh copy, so a text holds one fault at a time.
        std::string text = sound;
        // The first occurrence is replaced, so the expected path must name the first place in the
        // file. A good text that is absent makes replace throw std::out_of_range, which ends the
        // test.
        text.replace(text.find(good), std::strlen(good), bad);
        EXPECT_THAT([&] { LevelDesign::Parse(0, text); },
            ThrowsMessage<JsonError>(StartsWith(fmt::format("levels/level_0.json: {}: ", field))));
    }

    // The extra area is added after loading, so it is BuildEconomy and not the parser that has to
    // refuse it.
    LevelDesign crowded = LevelDesign::Load(0);
    crowded.areas.push_back(crowded.areas.back());
    EXPECT_THROW(BuildEconomy(Root(), crowded), std::invalid_argument);
}
