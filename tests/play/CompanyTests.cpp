/*
 * Plays through the company window and its popups: trading, income, chart, switching, share
 * issues, automation, boosts, videos and event news. Most tests call Open, which starts a save and
 * taps the first company's widget, then tap buttons by path and compare the texts shown with the
 * simulation's values. Wallets start empty unless the save says otherwise, so a test can add
 * exactly the sum it needs and check the remainder. Starting again replaces the running level, so
 * companies are fetched anew after it.
 */
#include "base/format/MyUtilits.h"
#include "engine/camera/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/graphics/LineChart.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "localization/StringExtension.h"
#include "platform/Display.h"
#include "playtest/Videos.h"
#include "screens/company/AutoModePopup.h"
#include "screens/company/BoostParameterPopup.h"
#include "screens/company/CompanyWindow.h"
#include "screens/company/DividendSharesInfoPopup.h"
#include "screens/parameters/ParameterComplexView.h"
#include "support/PlayTest.h"

namespace {

class CompanyTest : public PlayTest {
protected:
    /// Opens the first company's window. Prices hold still unless a test ticks.
    Company& Open(const MadeUpSave& save)
    {
        StartFrom(*this, save);
        // Puts the next trend change far beyond the length of a test, so a price read before a tap
        // is still the one charged.
        Level().trendTimerMax = 1e6f;
        TapButton("CompanyWidget_0/Open");
        return CompanyAt(0);
    }

    // Taps in the given order, which matters because a later button may exist only once an earlier
    // one has opened its popup.
    void TapAll(std::initializer_list<std::string_view> buttons)
    {
        for (const std::string_view button : buttons)
            TapButton(button);
    }

    // A refusal has two signs: the toast carries the translated warning, and the money stays
    // exactly as it was. The button must still be tappable, unlike one that is switched off.
    void ExpectRefusal(std::string_view button, std::string_view warningKey)
    {
        const float money = Money();
        TapButton(button);
        EXPECT_EQ(ReadToast(), Translate(warningKey));
        EXPECT_EQ(Money(), money);
    }

    static float Money() { return Level().GetMoney(); }

    static CompanyWindow& Window() { return *Gui().companyWindow; }
};

TEST_F(CompanyTest, TradesOnlyWhatTheWalletAndTheCapsAllow)
{
    Company& company = Open({});
    Wait(1);
    // With an empty wallet and no shares there is nothing to buy with and nothing to sell.
    for (const char* button : {"BuyVoting", "SellVoting", "BuyDividend"})
        EXPECT_FALSE(CanTap(button)) << button;

    Level().AddMoney(5000);
    // Read before the tap, so it can be compared with both the money taken and the last trade
    // shown.
    const float price = company.GetVotingShareBuyCost();
    TapButton("BuyVoting");
    EXPECT_FLOAT_EQ(Money(), 5000 - price);
    EXPECT_EQ(FindText("Voting/Held"), "1/5");
    EXPECT_EQ(FindText("LastTrade"), MyUtilits::FormatMoney(price, true));
    TapButton("SellVoting");
    EXPECT_EQ(company.GetVotingShares(), 0);
    EXPECT_FALSE(CanTap("SellVoting"));

    // Ten purchases reach the dividend cap exactly, which fills the bar and switches the button
    // off.
    for (int i = 0; i < 10; ++i)
        TapButton("BuyDividend");
    Wait(1.1);
    EXPECT_EQ(FindText("Dividends/Held"), "10 / 10");
    EXPECT_EQ(Window().dividendSharesAmountFill->fillAmount, 1);
    EXPECT_FALSE(CanTap("BuyDividend"));
}

TEST_F(CompanyTest, IncomeButtonHurriesThePeriodAndCollects)
{
    Company& company = Open({.dividendShares = 2});
    Wait(1);
    const float progress = company.GetFillProgress();
    // Calls the handler directly, with no waiting between the two progress readings, so the
    // difference comes from the click alone. A click is worth half a unit of the period: with a
    // timer of 10 the progress rises by 0.05.
    Window().IncomeButtonClick();
    EXPECT_NEAR(company.GetFillProgress() - progress, 0.5f / company.GetFinalIncomeTimer(), 1e-4f);

    ASSERT_TRUE(WaitUntil([&] { return company.HasIncome(); }));
    EXPECT_EQ(FindText("Income/Title"), "Collect");
    TapButton("CompanyWindow/Income");
    // The wallet was empty, so the money must equal the income exactly.
    EXPECT_EQ(Money(), company.GetPlayerIncomeValue());
    EXPECT_EQ(FindText("Income/Title"), "Income");
}

TEST_F(CompanyTest, ChartCyclesItsRangeAndPadsAFlatPrice)
{
    Open({});
    // A reference to the chart's own list, so it shows the new points after every tap without
    // being fetched again.
    const std::vector<Vec2>& points = Window().chart->dataSets[0].points;
    // The range starts at x1, so three taps lead through x2 and x3 back to x1. The counts include
    // both ends: 121 points span 120 steps.
    for (const auto& [label, count] : {std::pair{"x2", 121u}, {"x3", 61u}, {"x1", 181u}}) {
        TapButton("Range");
        EXPECT_EQ(FindText("Range/Number"), label);
        EXPECT_EQ(points.size(), count);
    }

    Company& flat = CompanyAt(1);
    // Fifty equal values make a flat line that is shorter than the range of 181 points.
    flat.GetData().deltas.assign(50, 2);
    TapButton("CompanyWindow/Next");
    EXPECT_EQ(points.front(), Vec2(180, flat.GetVotingShareBuyCost()));
    // Fifty points run from x 180 down to 180 - 49 = 131, leaving the rest of the range blank.
    EXPECT_EQ(points.back().x, 131);
    // Equal prices would give a range of zero height, so the bounds lie one percent either side: a
    // price of 200 gives 198 to 202.
    EXPECT_FLOAT_EQ(Window().chart->verticalBounds->min, 0.99f * flat.GetVotingShareBuyCost());
    EXPECT_FLOAT_EQ(Window().chart->verticalBounds->max, 1.01f * flat.GetVotingShareBuyCost());
}

TEST_F(CompanyTest, SwitchesCompaniesAndLetsGoOfThemWhenClosed)
{
    Open({});
    // The level has three companies and the order wraps round: back from 0 leads to 2, and the D
    // key goes on from 2 to 0.
    TapButton("CompanyWindow/Previous");
    EXPECT_EQ(FindText("NamePlate/Name"), CompanyAt(2).GetCompanyName());
    PressKey(Key::D);
    EXPECT_EQ(FindText("NamePlate/Name"), CompanyAt(0).GetCompanyName());
    // With the switch buttons hidden, the arrow key must do nothing either.
    Window()._switchCompanyGO->SetActive(false);
    PressKey(Key::Right);
    EXPECT_EQ(FindText("NamePlate/Name"), CompanyAt(0).GetCompanyName());
    // Switching reuses the open window, so the stack of shown windows does not grow.
    EXPECT_EQ(Gui().lastShown.size(), 1u);

    TapButton("CompanyWindow/Close");
    // Both companies that were shown are checked, since a listener left on either would keep
    // calling a closed window.
    for (const int id : {0, 2}) {
        for (const auto& listener : CompanyAt(id).UpdateCostEvent.GetListeners())
            EXPECT_FALSE(listener.IsOwnedBy(Window()));
    }
}

TEST_F(CompanyTest, SwipesSwitchAndCloseItUnlessAPopupLiesOverIt)
{
    Open({});
    const Vec2 left(150, 850);
    const Vec2 right(390, 850);
    Wait(1);
    // A drag to the left leads to the next company, one to the right back to the one before.
    Drag(right, left);
    EXPECT_EQ(ReadOpenCompany(), CompanyAt(1).GetCompanyName());
    Drag(left, right);
    EXPECT_EQ(ReadOpenCompany(), CompanyAt(0).GetCompanyName());

    TapButton("CompanyWindow/Auto");
    // The popup lies on top, so this drag must not reach the window; the name is read once the
    // popup is closed.
    Drag(right, left);
    TapButton("AutoModePopup/Close");
    EXPECT_EQ(ReadOpenCompany(), CompanyAt(0).GetCompanyName());
    // A drag downwards closes the window, after which no open company can be read.
    Drag({270, 1000}, {270, 800});
    EXPECT_FALSE(ReadOpenCompany());
}

TEST_F(CompanyTest, GoodNewsStaysGoodToItsEnd)
{
    Company& company = Open({});
    company.AddEvent(true, 1, 100);
    // Moves the event to a late turn by hand instead of ticking there, then updates the cost so
    // that the company takes it in. The description must still come from the raise texts.
    company.GetData().trend.eventItem.turn = 95;
    company.UpdateCost();
    TapButton("CompanyWindow/News");
    EXPECT_EQ(FindText("CompanyNewEventPopup/Description"),
        Translate("company_event_raise_" + std::to_string(company.GetEventDescriptionId())));
}

TEST_F(CompanyTest, ReopeningDuringTheSlideKeepsTheSheetAndTheViewportInPlace)
{
    Company& company = Open({});
    Rect whileOpening;
    // Asked for right after opening, before any wait. The viewport must already be the final one,
    // or the detail camera would aim at a sheet that is still moving.
    ASSERT_TRUE(Window().TryGetDetailCameraViewport(whileOpening));
    Wait(1);
    const Rect resting = FindButton("CompanyWindow/Income")->rect;
    // Closes and reopens twice with 0.1 between, so the slide is cut short both times. A resting
    // place taken from the sheet's position in mid-slide would drift here.
    for (int i = 0; i < 2; ++i) {
        Gui().ForceHideAll();
        Gui().ShowCompanyWindow(company);
        Wait(0.1);
    }
    Wait(1);

    Rect atRest;
    ASSERT_TRUE(Window().TryGetDetailCameraViewport(atRest));
    EXPECT_EQ(whileOpening, atRest);
    EXPECT_NEAR(FindButton("CompanyWindow/Income")->rect.y, resting.y, 0.01f);
}

TEST_F(CompanyTest, TheWholeBuildingShowsAboveTheSheetOnEveryScreen)
{
    for (const PixelSize size : {PixelSize{540, 1170}, {540, 960}, {768, 1024}}) {
        platform.GetDisplay().size = size;
        // The size is set first and the level is started again for it, so the model comes from the
        // new level.
        const auto& model = *Open({.stage = 3}).GetBuildingGO().GetInChildren<MeshRenderer>();
        Wait(3);
        std::vector<float> heights;
        for (const MeshVertex& vertex : model.mesh->vertices)
            heights.push_back(
                Camera::Main()->WorldToScreenPoint(model.GetTransform().TransformPoint(vertex.position)).y);
        // The lowest and highest vertex in pixels; the mesh must have vertices, as minmax needs a
        // non-empty range. Dividing by the screen height makes them comparable with the viewport:
        // 585 of 1170 is 0.5.
        const auto [foot, top] = std::ranges::minmax(heights);

        Rect header;
        ASSERT_TRUE(Window().TryGetDetailCameraViewport(header));
        EXPECT_GE(foot / size.height, header.y) << size.height;
        EXPECT_LE(top / size.height, header.Max().y) << size.height;
    }
}

TEST_F(CompanyTest, AWiderScreenKeepsTheCaptionGivesALongNameOneLineAndStacksPopupsOfOneWidth)
{
    for (const PixelSize size : {PixelSize{540, 1170}, {540, 960}, {768, 1024}}) {
        platform.GetDisplay().size = size;
        StartFrom(*this, {.level = 1, .areas = 4});
        CompanyAt(8).ShowCompanyWindow();
        Wait(1);
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        EXPECT_EQ(FindText("NamePlate/Name"), "Pelican Pictures");
        // The long name gets one line on the 768 screen and two on both 540 ones.
        EXPECT_EQ(Window().companyTitleText->GetScreenLineRects().size(), size.width > 540 ? 1u : 2u);
        EXPECT_TRUE(FindText("Departments/company_parameters"));

        // The second button lies in the popup that the first one opens, so both popups are up when
        // their widths are compared.
        TapAll({"Departments", "IncomeBlock/Production"});
        Wait(1);
        const auto widthOf = [](const PopupController& popup) {
            return RectTransform::Of(*popup.window)->GetScreenRect().width;
        };
        EXPECT_EQ(widthOf(*Gui().dividendSharesInfoPopup), widthOf(*Gui().boostParameterPopup));
    }
}

TEST_F(CompanyTest, HoldingButtonOpensTheHoldingOfTheCompanyThatWasShown)
{
    Open({});
    // Moves on to company 1 first, so that returning to the company opened at the start would be
    // noticed.
    TapAll({"CompanyWindow/Next", "CompanyWindow/Holding"});
    EXPECT_FALSE(Window().IsOpen());
    TapButton("HoldingTreeWindow/Close");
    Wait(1);
    EXPECT_EQ(FindText("CompanyWindow/NamePlate/Name"), CompanyAt(1).GetCompanyName());
}

TEST_F(CompanyTest, AutomationShowsAndTestsThePriceThatIsCharged)
{
    Company& company = Open({});
    TapButton("CompanyWindow/Auto");
    // Exactly the money price, with no gold, so that the missing gold is what causes the refusal.
    Level().AddMoney(company.GetAutoMoneyCost());
    ExpectRefusal("Automate", "warning_no_gold");

    Level().AddGold(10);
    // Raises the price while the popup is open. The wallet still holds the old price, so the popup
    // must show the new one and refuse on it.
    company.GetData().AddDelta(2 * company.GetDeltas().front());
    company.UpdateCost();
    EXPECT_EQ(FindText("AutoModePopup/MoneyCost"), MyUtilits::FormatMoney(company.GetAutoMoneyCost(), true));
    ExpectRefusal("Automate", "warning_no_money");

    // Doubles the wallet to meet the new price, which is twice the old one: 300 held against 600
    // becomes 600, and paying leaves about 0.
    Level().AddMoney(Money());
    TapButton("Automate");
    EXPECT_EQ(company.GetAutoMode(), AutoMode::Work);
    EXPECT_NEAR(Money(), 0, 0.01f);
    EXPECT_FALSE(Gui().autoModePopup->IsOpen());
}

TEST_F(CompanyTest, IssueNeedsEveryShareAndTheMoneyAndThenClosesEverything)
{
    // One share short of the five, with money to buy the last.
    Company& company = Open({.money = 1000, .votingShares = 4});
    TapButton("CompanyWindow/Issue");
    ExpectRefusal("DoIssueVotingSharesPopup/Confirm", "warning_no_all_shares");
    TapAll({"DoIssueVotingSharesPopup/Close", "BuyVoting", "IssueNow"});
    // Empties the wallet once the shares are complete, so the refusal now comes from the money.
    Level().AddMoney(-Money());
    ExpectRefusal("DoIssueVotingSharesPopup/Confirm", "warning_no_money");

    Level().AddMoney(1000);
    TapButton("DoIssueVotingSharesPopup/Confirm");
    // The issue raises the cap from 5 to 10.
    EXPECT_EQ(company.GetMaxVotingShares(), 10);
    EXPECT_FALSE(Window().IsOpen());
    EXPECT_THAT(Gui().lastShown, testing::IsEmpty());
}

TEST_F(CompanyTest, EverySecondIssueAsksForARating)
{
    StartFrom(*this, {.money = 1e5f, .votingShares = MadeUpSave::All});
    for (const int id : {0, 1}) {
        Gui().ShowCompanyWindow(CompanyAt(id));
        TapAll({"IssueNow", "DoIssueVotingSharesPopup/Confirm"});
        Wait(1);
        // The question must be absent after the first issue and present after the second, hence
        // the comparison with id 1.
        EXPECT_EQ(CanTap("RateGamePopup/Later"), id == 1);
    }
}

TEST_F(CompanyTest, BoostNeedsTheStakeAndThePlatinaAndRefreshesTheWindow)
{
    Open({.money = 5000, .votingShares = 2});
    TapAll({"Departments", "IncomeBlock/Production"});
    // The warning ends with the stake needed, 3. The save holds 2, so buying one share below is
    // just enough.
    EXPECT_THAT(*FindText("BoostParameterPopup/Warning"), testing::EndsWith(" 3"));
    ExpectRefusal("BoostParameterPopup/Upgrade", "warning_no_stake");
    TapAll({"BoostParameterPopup/Close", "DividendSharesInfoPopup/Close", "BuyVoting", "Breakdown",
        "IncomeBlock/Production"});
    ExpectRefusal("BoostParameterPopup/Upgrade", "warning_no_platina");

    Level().AddPlatina(10);
    // Read before the upgrade, since the popup closes with it; the window must show this bonus
    // afterwards.
    const auto promised = FindText("BoostParameterPopup/Bonus");
    EXPECT_NE(FindText("CompanyWindow/Production/Bonus"), promised);
    TapButton("BoostParameterPopup/Upgrade");
    EXPECT_EQ(FindText("CompanyWindow/Production/Bonus"), promised);
    EXPECT_FALSE(Gui().boostParameterPopup->IsOpen());
    EXPECT_FALSE(Gui().dividendSharesInfoPopup->IsOpen());
}

TEST_F(CompanyTest, VideosPayForTheCompanyThatOfferedThemEvenOnceThePopupHasClosed)
{
    Company& company = Open({});
    Wait(5);
    TapAll({"CompanyWindow/Auto", "AutoModePopup/Video"});
    // Points the same popup at company 1 before the video has ended. The reward must go to company
    // 0, which offered it.
    Gui().ShowAutoModePopup(CompanyAt(1), {});
    WatchVideo(*this);
    EXPECT_EQ(company.GetAutoMode(), AutoMode::Work);
    EXPECT_EQ(FindText("Dividends/Held"), "1 / 10");

    Wait(5);
    const int level = company.GetParameters()[ParameterType::Production].level;
    TapAll({"Departments", "IncomeBlock/Production", "BoostParameterPopup/Video"});
    // Here the popup is gone altogether before the video ends, and the level must still rise by
    // one.
    Gui().ForceHideAll();
    WatchVideo(*this);
    EXPECT_EQ(company.GetParameters()[ParameterType::Production].level, level + 1);
    // Neither reward touched the money.
    EXPECT_EQ(Money(), 0);
}

TEST_F(CompanyTest, ABonusIsRoundedAndALevelMoreStopsAtTheMaximum)
{
    StartFrom(*this);
    ParameterComplexView& view = *Gui().boostParameterPopup->parameterView;
    struct Case {
        bool plusOne;
        float own, holding, maximum;
        std::string shown;
    };
    // The figures fit the larger of own and holding, not their sum, over the maximum: 2 and 4 of 6
    // give 4 / 6 = 67%. A level more gives (3 + 1) / 5 = 80%, and at 5 of 5 it stays at 100%
    // instead of passing it.
    const Case cases[] = {{false, 2, 0, 6, "+33%"}, {false, 2, 4, 6, "+67%"}, {true, 1, 3, 5, "+80%"},
        {true, 4, 4, 5, "+100%"}, {true, 5, 5, 5, "+100%"}};
    for (const auto& [plusOne, own, holding, maximum, shown] : cases) {
        const Sprite icon("things/prestige");
        if (plusOne)
            view.SetPlusOneData(icon, own, holding, maximum, ParameterType::Marketing);
        else
            view.SetData(icon, own, holding, maximum, ParameterType::Marketing);
        // The cast to a reference throws if the view holds another kind of text, so a wrong type
        // can't pass unnoticed.
        EXPECT_THAT(dynamic_cast<const TextGraphic&>(*view.valueText).GetText(), testing::HasSubstr(shown))
            << own << " " << holding;
    }
}

TEST_F(CompanyTest, AFullyGrownCompanyOffersNothingMore)
{
    Open(MadeUpSave::FullyBuilt(0));
    // Pairs the buttons that lead to a popup with the name of the button it must no longer offer.
    const std::pair<std::vector<std::string>, std::string> popups[] = {
        {{"CompanyWindow/Auto"}, "Automate"},
        {{"CompanyWindow/Issue"}, "Confirm"},
        {{"Departments", "IncomeBlock/Production"}, "Upgrade"},
    };
    for (const auto& [way, offer] : popups) {
        for (const std::string& button : way)
            TapButton(button);
        Wait(0.6);
        // Searches under the popups alone, so a button of the same name in the window beneath
        // doesn't count.
        EXPECT_FALSE(FindButton("Popups/" + offer)) << offer;
        EXPECT_FALSE(FindButton("Popups/Video")) << offer;
        TapButton("Popups/Close");
    }
}

TEST_F(CompanyTest, EventTabLeadsToTheLatestCompanyAndLeavesByItself)
{
    StartFrom(*this);
    Gui().ShowCompanyNewEventButton(&CompanyAt(0), false);
    Wait(5);
    CompanyAt(1).AddEvent(false, 1, 100);
    // The second call comes while the first tab may still be up; a tap must lead to company 1, the
    // later one.
    Gui().ShowCompanyNewEventButton(&CompanyAt(1), false);
    Wait(6);
    TapButton("EventTab");
    EXPECT_THAT(*FindText("CompanyNewEventPopup/Description"), testing::HasSubstr("fall"));
    TapButton("CompanyNewEventPopup/ToCompany");
    Wait(1);
    EXPECT_EQ(FindText("NamePlate/Name"), CompanyAt(1).GetCompanyName());
    TapButton("CompanyWindow/Close");

    // Both tabs can be tapped after 2.5, but after 12.5 only the lasting one remains. It comes
    // second, so it can't stand in for the one that should leave.
    for (const bool forever : {false, true}) {
        Gui().ShowCompanyNewEventButton(&CompanyAt(0), forever);
        Wait(2.5);
        EXPECT_TRUE(CanTap("EventTab"));
        Wait(10);
        EXPECT_EQ(CanTap("EventTab"), forever);
    }
}

} // namespace
