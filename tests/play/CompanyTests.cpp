#include "base/format/MyUtilits.h"
#include "engine/ui/Button.h"
#include "engine/ui/graphics/LineChart.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "localization/StringExtension.h"
#include "platform/Display.h"
#include "playtest/GameRun.h"
#include "playtest/MadeUpSave.h"
#include "screens/GUIManager.h"
#include "screens/company/AutoModePopup.h"
#include "screens/company/BoostParameterPopup.h"
#include "screens/company/CompanyWindow.h"
#include "screens/company/DividendSharesInfoPopup.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"

#include <gmock/gmock.h>

namespace {

class CompanyTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game.GetErrors(), testing::IsEmpty()); }

    /// Opens the first company's window. Prices hold still unless a test ticks.
    Company& Open(const MadeUpSave& save)
    {
        StartFrom(game, save);
        Logic::instance->trendTimerMax = 1e6f;
        game.TapButton("CompanyWidget_0/Open");
        return CompanyAt(0);
    }

    void Tap(std::initializer_list<std::string_view> buttons)
    {
        for (const std::string_view button : buttons)
            game.TapButton(button);
    }

    void ExpectRefusal(std::string_view button, std::string_view warningKey)
    {
        const float money = Money();
        game.TapButton(button);
        game.Wait(0.5);
        EXPECT_EQ(game.FindText("WarningPopup/Text"), Translate(warningKey));
        EXPECT_EQ(Money(), money);
    }

    static float Money() { return Logic::instance->GetMoney(); }
    static GUIManager& Gui() { return *GUIManager::instance; }
    static CompanyWindow& Window() { return *Gui().companyWindow; }

    GameRun game;
};

TEST_F(CompanyTest, TradesOnlyWhatTheWalletAndTheCapsAllow)
{
    Company& company = Open({});
    game.Wait(1);
    for (const char* button : {"BuyVoting", "SellVoting", "BuyDividend"})
        EXPECT_FALSE(game.CanTap(button)) << button;

    Logic::instance->AddMoney(5000);
    const float price = company.GetVotingShareBuyCost();
    Tap({"BuyVoting"});
    EXPECT_FLOAT_EQ(Money(), 5000 - price);
    EXPECT_EQ(game.FindText("Voting/Held"), "1/5");
    EXPECT_EQ(game.FindText("LastTrade"), MyUtilits::FormatMoney(price, true));
    Tap({"SellVoting"});
    EXPECT_EQ(company.GetVotingShares(), 0);
    EXPECT_FALSE(game.CanTap("SellVoting"));

    for (int i = 0; i < 10; ++i)
        Tap({"BuyDividend"});
    game.Wait(1.1);
    EXPECT_EQ(game.FindText("Dividends/Held"), "10 / 10");
    EXPECT_EQ(Window().dividendSharesAmountFill->fillAmount, 1);
    EXPECT_FALSE(game.CanTap("BuyDividend"));
}

TEST_F(CompanyTest, IncomeButtonHurriesThePeriodAndCollects)
{
    Company& company = Open({.dividendShares = 2});
    game.Wait(1);
    const float progress = company.GetFillProgress();
    Window().IncomeButtonClick();
    EXPECT_NEAR(company.GetFillProgress() - progress, 0.5f / company.GetFinalIncomeTimer(), 1e-4f);

    ASSERT_TRUE(game.WaitUntil([&] { return company.HasIncome(); }));
    EXPECT_EQ(game.FindText("Income/Title"), "Collect");
    Tap({"CompanyWindow/Income"});
    EXPECT_EQ(Money(), company.GetPlayerIncomeValue());
    EXPECT_EQ(game.FindText("Income/Title"), "Income");
}

TEST_F(CompanyTest, ChartCyclesItsRangeAndPadsAFlatPrice)
{
    Open({});
    const std::vector<Vec2>& points = Window().chart->dataSets[0].points;
    for (const auto& [label, count] : {std::pair{"x2", 121u}, {"x3", 61u}, {"x1", 181u}}) {
        Tap({"Range"});
        EXPECT_EQ(game.FindText("Range/Number"), label);
        EXPECT_EQ(points.size(), count);
    }

    Company& flat = CompanyAt(1);
    flat.GetData().deltas.assign(50, 2);
    Tap({"CompanyWindow/Next"});
    EXPECT_EQ(points.front(), Vec2(180, flat.GetVotingShareBuyCost()));
    EXPECT_EQ(points.back().x, 131);
    EXPECT_FLOAT_EQ(Window().chart->verticalBounds->min, 0.99f * flat.GetVotingShareBuyCost());
    EXPECT_FLOAT_EQ(Window().chart->verticalBounds->max, 1.01f * flat.GetVotingShareBuyCost());
}

TEST_F(CompanyTest, SwitchesCompaniesAndLetsGoOfThemWhenClosed)
{
    Open({});
    Tap({"CompanyWindow/Previous"});
    EXPECT_EQ(game.FindText("NamePlate/Name"), CompanyAt(2).GetCompanyName());
    game.PressKey(Key::D);
    EXPECT_EQ(game.FindText("NamePlate/Name"), CompanyAt(0).GetCompanyName());
    Window()._switchCompanyGO->SetActive(false);
    game.PressKey(Key::Right);
    EXPECT_EQ(game.FindText("NamePlate/Name"), CompanyAt(0).GetCompanyName());
    EXPECT_EQ(Gui().lastShown.size(), 1u);

    Tap({"CompanyWindow/Close"});
    for (const int id : {0, 2}) {
        for (const auto& listener : CompanyAt(id).UpdateCostEvent.GetListeners())
            EXPECT_FALSE(listener.IsOwnedBy(Window()));
    }
}

TEST_F(CompanyTest, ReopeningDuringTheSlideKeepsTheSheetAndTheViewportInPlace)
{
    Company& company = Open({});
    Rect whileOpening;
    ASSERT_TRUE(Window().TryGetDetailCameraViewport(whileOpening));
    game.Wait(1);
    const Rect resting = game.FindButton("CompanyWindow/Income")->rect;
    for (int i = 0; i < 2; ++i) {
        Gui().ForceHideAll();
        Gui().ShowCompanyWindow(company);
        game.Wait(0.1);
    }
    game.Wait(1);

    Rect atRest;
    ASSERT_TRUE(Window().TryGetDetailCameraViewport(atRest));
    EXPECT_EQ(whileOpening, atRest);
    EXPECT_NEAR(game.FindButton("CompanyWindow/Income")->rect.y, resting.y, 0.01f);
}

TEST_F(CompanyTest, AutomationShowsAndTestsThePriceThatIsCharged)
{
    Company& company = Open({});
    Tap({"CompanyWindow/Auto"});
    Logic::instance->AddMoney(company.GetAutoMoneyCost());
    ExpectRefusal("Automate", "warning_no_gold");

    Logic::instance->AddGold(10);
    company.GetData().AddDelta(2 * company.GetDeltas().front());
    company.UpdateCost();
    EXPECT_EQ(game.FindText("AutoModePopup/MoneyCost"), MyUtilits::FormatMoney(company.GetAutoMoneyCost(), true));
    ExpectRefusal("Automate", "warning_no_money");

    Logic::instance->AddMoney(Money());
    Tap({"Automate"});
    EXPECT_EQ(company.GetAutoMode(), AutoMode::Work);
    EXPECT_NEAR(Money(), 0, 0.01f);
    EXPECT_FALSE(Gui().autoModePopup->IsOpen());
}

TEST_F(CompanyTest, IssueNeedsEveryShareAndTheMoneyAndThenClosesEverything)
{
    Company& company = Open({.money = 1000, .votingShares = 4});
    Tap({"CompanyWindow/Issue"});
    ExpectRefusal("DoIssueVotingSharesPopup/Confirm", "warning_no_all_shares");
    Tap({"DoIssueVotingSharesPopup/Close", "BuyVoting", "IssueNow"});
    Logic::instance->AddMoney(-Money());
    ExpectRefusal("DoIssueVotingSharesPopup/Confirm", "warning_no_money");

    Logic::instance->AddMoney(1000);
    Tap({"DoIssueVotingSharesPopup/Confirm"});
    EXPECT_EQ(company.GetMaxVotingShares(), 10);
    EXPECT_FALSE(Window().IsOpen());
    EXPECT_THAT(Gui().lastShown, testing::IsEmpty());
}

TEST_F(CompanyTest, BoostNeedsTheStakeAndThePlatinaAndRefreshesTheWindow)
{
    Open({.money = 5000, .votingShares = 2});
    Tap({"Departments", "IncomeBlock/Production"});
    EXPECT_THAT(*game.FindText("BoostParameterPopup/Warning"), testing::EndsWith(" 3"));
    ExpectRefusal("BoostParameterPopup/Upgrade", "warning_no_stake");
    Tap({"BoostParameterPopup/Close", "DividendSharesInfoPopup/Close", "BuyVoting", "Breakdown",
        "IncomeBlock/Production"});
    ExpectRefusal("BoostParameterPopup/Upgrade", "warning_no_platina");

    Logic::instance->AddPlatina(10);
    const auto promised = game.FindText("BoostParameterPopup/Bonus");
    EXPECT_NE(game.FindText("CompanyWindow/Production/Bonus"), promised);
    Tap({"BoostParameterPopup/Upgrade"});
    EXPECT_EQ(game.FindText("CompanyWindow/Production/Bonus"), promised);
    EXPECT_FALSE(Gui().boostParameterPopup->IsOpen());
    EXPECT_FALSE(Gui().dividendSharesInfoPopup->IsOpen());
}

TEST_F(CompanyTest, AFullyGrownCompanyOffersNothingMore)
{
    Open(MadeUpSave::FullyBuilt(0));
    const std::pair<std::vector<std::string>, std::string> popups[] = {
        {{"CompanyWindow/Auto"}, "Automate"},
        {{"CompanyWindow/Issue"}, "Confirm"},
        {{"Departments", "IncomeBlock/Production"}, "Upgrade"},
    };
    for (const auto& [way, offer] : popups) {
        for (const std::string& button : way)
            game.TapButton(button);
        game.Wait(0.6);
        EXPECT_FALSE(game.FindButton("Popups/" + offer)) << offer;
        EXPECT_FALSE(game.FindButton("Popups/Video")) << offer;
        Tap({"Popups/Close"});
    }
}

TEST_F(CompanyTest, EventTabLeadsToTheLatestCompanyAndLeavesByItself)
{
    StartFrom(game);
    Gui().ShowCompanyNewEventButton(&CompanyAt(0), false);
    game.Wait(5);
    CompanyAt(1).AddEvent(false, 1, 100);
    Gui().ShowCompanyNewEventButton(&CompanyAt(1), false);
    game.Wait(6);
    Tap({"EventTab"});
    EXPECT_THAT(*game.FindText("CompanyNewEventPopup/Description"), testing::HasSubstr("fall"));
    Tap({"CompanyNewEventPopup/ToCompany"});
    game.Wait(1);
    EXPECT_EQ(game.FindText("NamePlate/Name"), CompanyAt(1).GetCompanyName());
    Tap({"CompanyWindow/Close"});

    for (const bool forever : {false, true}) {
        Gui().ShowCompanyNewEventButton(&CompanyAt(0), forever);
        game.Wait(2.5);
        EXPECT_TRUE(game.CanTap("EventTab"));
        game.Wait(10);
        EXPECT_EQ(game.CanTap("EventTab"), forever);
    }
}

} // namespace
