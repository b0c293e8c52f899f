/*
 * Checks the rules of companies, holdings, areas and startup items on a small level with six
 * companies, of which 0 to 2 start unlocked. Tests call the level, a company or the startup
 * directly, let frames or ticks pass, and then compare wallet balances, widgets and the diary, a
 * list of reported happenings. TakeDiary also empties that list, so each check sees what was added
 * since the last call. Purchases do not ask whether the wallet covers them, so many tests start
 * from zero and read the price off a negative balance.
 */
#include "simulation/SmallLevelTest.h"

#include "engine/render/ParticleSystem.h"
#include "engine/text/WorldText.h"
#include "simulation/areas/CompanyController.h"
#include "simulation/buildings/BuildingView.h"
#include "simulation/debug/EditorBuildingSwitcher.h"
#include "simulation/debug/GOSDisabler.h"

using namespace testing;
using enum ParameterType;

namespace {

class Companies : public SmallLevelTest {
protected:
    // Drops what starting the level wrote to the diary, so that a test finds its own entries
    // alone.
    Companies() { TakeDiary(); }

    static void BuyEveryVotingShare(int id)
    {
        while (Firm(id).HasVotingSharesToBuy())
            Firm(id).BuyVotingShare();
    }

    static std::vector<std::string> ShownModels(int id)
    {
        std::vector<std::string> names;
        for (const auto& model : Firm(id).GetBuildingGO().GetChildren())
            names.push_back(model->GetName());
        return names;
    }

    /// "c2" for a company, "h0" for a holding.
    static std::string Candidates(int id)
    {
        HoldingIterator iterator = Level().GetHoldingIterator(id);
        std::string names;
        // The iterator runs in a ring, so the walk ends when the first item comes round again. The
        // check for empty names lets the first item itself through, and a null first item gives an
        // empty string.
        for (const auto first = iterator.Get(); first && (names.empty() || iterator.Get() != first); iterator.Next())
            names += fmt::format("{}{}", iterator.Get()->isHolding ? 'h' : 'c', iterator.Get()->id);
        return names;
    }
};

} // namespace

TEST_F(Companies, CostsFollowFromTheDesign)
{
    SetMultiplier(0, 1);
    EXPECT_FLOAT_EQ(Firm(0).GetBaseVotingShareCost(), 20.6f);
    EXPECT_NEAR(Firm(3).GetBaseVotingShareCost(), 78.74, 0.005);
    // The expected costs hang together: 103 is five times the share cost of 20.6, and the
    // automation cost of 25.75 is a quarter of 103.
    EXPECT_FLOAT_EQ(Firm(0).GetCompanyCost(), 103);
    EXPECT_FLOAT_EQ(Firm(0).GetAutoMoneyCost(), 25.75f);
    EXPECT_NEAR(Firm(0).GetIssueVotingSharesMoneyCost(), 46.82, 0.005);
    EXPECT_NEAR(Firm(0).GetUpgradeParameterMoneyCost(), 12.36, 0.005);
    EXPECT_EQ(Firm(3).GetFinalIncomeTimer(), 16);
    EXPECT_FLOAT_EQ(Firm(0).GetFinalIncomeTimer(), 14 / 1.25f);
    EXPECT_FLOAT_EQ(Firm(0).GetTotalDividendShareIncome(), 2.4f);
    EXPECT_EQ(Firm(0).GetActualParameter(Legal), (CompanyParameter{Legal, 0, 0}));
}

TEST_F(Companies, IncomeWaitsPilesUpOrCollectsItselfByAutomation)
{
    Company& firm = Firm(0);
    // A period is 14 / 1.25 = 11.2 seconds, so 12 seconds would complete one, but without dividend
    // shares the timer does not move.
    Wait(12);
    EXPECT_EQ(firm.GetFillProgress(), 0);

    firm.AddFreeDividendShares(5);
    Wait(40);
    // Five shares at 2.4 give 12 a period. Without automation the income of one period waits and
    // the next does not start, so 40 seconds still yield 12.
    EXPECT_FLOAT_EQ(firm.GetIncomeAccumulation(), 12);
    EXPECT_EQ(firm.GetFillProgress(), 1);
    EXPECT_TRUE(WidgetOf(0).showsIncomeButton);

    firm.GetData().UpgradeAutoMode();
    // The first automation level lets periods pile up: 23 seconds hold two of 11.2 seconds, which
    // adds 24 to the waiting 12.
    Wait(23);
    EXPECT_FLOAT_EQ(firm.GetIncomeAccumulation(), 36);
    EXPECT_EQ(Level().GetMoney(), 0);

    firm.GetData().UpgradeAutoMode();
    Level().SetIncomeMultiplyerEndTime();
    Wait(11);
    // The second level collects by itself. The boost doubles income when it is earned, not when it
    // is collected: the waiting 36 stays as it is and the new 12 counts as 24, which makes 60.
    EXPECT_FLOAT_EQ(Level().GetMoney(), 60);
    EXPECT_FLOAT_EQ(Level().walletData->totalMoneyIncome, 60);
    EXPECT_FALSE(firm.HasIncome() || WidgetOf(0).showsIncomeButton);
}

TEST_F(Companies, TapsAndTheTutorialHurryThePeriod)
{
    Firm(0).AddFreeDividendShares(1);
    Firm(0).SetTutorialIncomeTimer();
    EXPECT_FLOAT_EQ(Firm(0).GetFillProgress(), 0.8f);
    for (int tap = 0; tap < 5; ++tap)
        Firm(0).BoostIncomeTimer();
    Step();
    EXPECT_TRUE(Firm(0).HasIncome());
}

TEST_F(Companies, AFailingListenerDoesNotMakeAPeriodPayTwice)
{
    Firm(0).AddFreeDividendShares(1);
    Firm(0).GetData().autoMode = AutoMode::Income;
    Firm(0).IncomeEvent.Add(*this, [] { throw std::runtime_error("broken screen"); });
    Wait(13);
    // The listener throws while the period is being paid. If that kept the timer from starting
    // over, the following frames would pay the same period again.
    EXPECT_FLOAT_EQ(Level().GetMoney(), 2.4f);
    EXPECT_THAT(TakeLog(LogLevel::Exception), SizeIs(1));
}

TEST_F(Companies, EveryTenthDividendSharePaysGold)
{
    Firm(0).AddFreeDividendShares(9);
    EXPECT_EQ(Level().GetGold(), 0);
    const float price = Firm(0).GetDividendShareCost();
    Firm(0).BuyDividendShare();
    EXPECT_EQ(Level().GetMoney(), -price);
    // The purchase is the tenth share, after nine free ones, and it also reaches the cap of 10.
    EXPECT_EQ(Level().GetGold(), 10);
    EXPECT_FALSE(Firm(0).HasDividendSharesToBuy());
    Firm(0).AddFreeDividendShares(21);
    // Free shares go past the cap. From 10 to 31 shares the count passes 20 and 30, so two more
    // rewards of 10 gold arrive.
    EXPECT_EQ(Level().GetGold(), 30);
}

TEST_F(Companies, AVotingTradeMovesEveryOtherPriceAtOnce)
{
    SetMultiplier(0, 1);
    // With no share owned, a sale does nothing.
    Firm(0).SellVotingShare();
    EXPECT_EQ(Level().GetMoney(), 0);

    Firm(0).BuyVotingShare();
    EXPECT_FLOAT_EQ(Level().GetMoney(), -20.6f);
    EXPECT_EQ(Firm(0).GetDeltas()[0], 1);
    EXPECT_GT(Firm(5).GetData().trend.itemSum, 0) << "locked companies take part";

    Firm(0).SellVotingShare();
    // A sale returns 90 percent of the price: 20.6 paid and 18.54 received leave -2.06.
    EXPECT_NEAR(Level().GetMoney(), -2.06, 1e-5);
    Tick(25);
    EXPECT_NEAR(Firm(5).GetData().trend.itemSum, 0, 1e-6) << "the sale undoes the purchase";
}

TEST_F(Companies, AutomationCostsGoldOrComesWithAFreeShare)
{
    Firm(0).UpgradeAutoMode(true);
    EXPECT_EQ(Firm(0).GetDividendShares(), 1);
    EXPECT_EQ(Level().GetMoney(), 0);

    SetMultiplier(0, 1);
    Firm(0).UpgradeAutoMode(false);
    EXPECT_EQ(Level().GetGold(), -20);
    EXPECT_FLOAT_EQ(Level().GetMoney(), -25.75f);
    // No mode is left after the second upgrade, so this call does nothing and the diary holds two
    // entries.
    Firm(0).UpgradeAutoMode(true);
    EXPECT_THAT(TakeDiary(), ElementsAre("Upgrade 0 automation work 1 true", "Upgrade 0 automation income 2 false"));
}

TEST_F(Companies, AnUpgradeCostsMoreEachTimeAndShowsAtOnce)
{
    int refreshes = 0;
    onlookers->upgradeParameterEvent.Add(*this, [&] { ++refreshes; });
    Firm(0).UpgradeParameter(Logistic, false);
    Firm(0).UpgradeParameter(Production, false);
    // The two upgrades cost 30 platina together although both raise a level from 1 to 2: the price
    // rises with each upgrade of the company, not of the parameter.
    EXPECT_EQ(Level().GetPlatina(), -30);
    EXPECT_FLOAT_EQ(Firm(0).GetFinalIncomeTimer(), 14 / 1.5f);
    // A gauge reads own level, level in effect and maximum. Outside a holding the first two are
    // equal.
    EXPECT_THAT(WidgetOf(0).gauges, ElementsAre("production 2/2/5", "logistic 2/2/4"));
    EXPECT_THAT(
        TakeDiary(), ElementsAre("Upgrade 0 parameter logistic 2 false", "Upgrade 0 parameter production 2 false"));
    EXPECT_EQ(refreshes, 2);
}

TEST_F(Companies, AnIssueRaisesTheCapsAndRebuildsAfterTheTearDown)
{
    BuyEveryVotingShare(0);
    // The cost is read before the issue, while it is still the price about to be charged.
    const float moneyAfter = Level().GetMoney() - Firm(0).GetIssueVotingSharesMoneyCost();
    Firm(0).DoIssueVotingShares();
    EXPECT_EQ(Level().GetMoney(), moneyAfter);
    EXPECT_EQ(Level().GetPlatina(), 10);
    EXPECT_EQ(Firm(0).GetMaxDividendShares(), 30);
    EXPECT_EQ(Firm(0).GetControllingStakeAmount(), 5);
    EXPECT_THAT(TakeDiary(), ElementsAre("Fly platina", "Issued 0 1"));

    // Half a second falls within the tear-down. Buying a share then must not start an animation
    // that would scale the shrinking building back up, and the old model stays until the tear-down
    // ends.
    Wait(0.5);
    Firm(0).BuyDividendShare();
    EXPECT_LT(Firm(0).GetBuildingGO().GetTransform().GetLocalScale().y, 1) << "no bounce during the tear-down";
    EXPECT_THAT(ShownModels(0), ElementsAre("Stage0"));
    Wait(2);
    EXPECT_THAT(ShownModels(0), ElementsAre("Stage1"));
    EXPECT_EQ(Firm(0).GetDetailCameraPos(), Vec3(-3, -7, -2));
    Bounds bounds;
    EXPECT_TRUE(Firm(0).building->TryGetDetailBounds(bounds));
    EXPECT_EQ(bounds.Size(), Vec3(4, 4, 6));
}

TEST_F(Companies, AModelOfParticlesAloneLeavesTheCloseUpWhereItWas)
{
    const Vec3 before = Firm(0).GetDetailCameraPos();
    // A zero position would make the comparison below pass even if the camera had been reset.
    ASSERT_NE(before, Vec3(0));
    Firm(0).building->SetData(
        {"Sparks", [](GameObject& object) -> Component& { return object.Add<ParticleSystem>(); }});
    Bounds bounds;
    EXPECT_FALSE(Firm(0).building->TryGetDetailBounds(bounds));
    EXPECT_EQ(Firm(0).GetDetailCameraPos(), before);
}

TEST_F(Companies, OnlyEnabledCameraProfilesAreUsed)
{
    Firm(0).detailCameraProfiles = {{.yawOffset = 1}, {.enabled = true, .yawOffset = 2}};
    // Profile 0 is disabled, and stages -1 and 2 lie outside the list; these three fall back to
    // the default yaw of -9.
    for (const auto& [stage, yaw] : {std::pair{-1, -9}, {0, -9}, {1, 2}, {2, -9}})
        EXPECT_EQ(Firm(0).GetDetailCameraProfile(stage).yawOffset, yaw) << stage;
}

TEST_F(Companies, DesignToolsSwapModelsAndHideHelpers)
{
    // With two models left, index 2 has none to show for company 1, while company 0 still has its
    // Stage2.
    Firm(1).pack.models.resize(2);
    Root().Add<EditorBuildingSwitcher>().SetSize(2);
    EXPECT_THAT(ShownModels(0), ElementsAre("Stage2"));
    EXPECT_THAT(ShownModels(1), IsEmpty());
    {
        const Wiring wiring;
        auto& standIn = Root().Add<CompanyController>();
        standIn.place = Firm(0).GetBuildingGO().GetTransform();
        standIn.pack = Firm(0).pack;
        Root().Add<GOSDisabler>().objects = {Firm(2).GetObject()};
    }
    Step();
    EXPECT_THAT(ShownModels(0), ElementsAre("Stage0"));
    EXPECT_FALSE(Firm(2).GetObject().IsActiveSelf());
}

TEST_F(Companies, TheTickGoesOnWithoutARemovedCompany)
{
    Level().RemoveCompany(Firm(1));
    Wait(3);
    // A tick needs a little more than 2 seconds, so 3 seconds give exactly one.
    EXPECT_EQ(Level().levelData->GetTick(), 1);
    EXPECT_EQ(Level().GetIteratorCompanyID(0, CompanyIterator::Next), 2);
}

TEST_F(Companies, AHoldingPoolsLevelsUpToEachMaximum)
{
    Level().AddMoney(1000);
    Level().AddPlatina(30);
    SetMultiplier(0, 1);
    // The multiplier is chosen so that five times the share cost of company 1 comes to 66.
    SetMultiplier(1, 66 / (5 * Firm(1).GetBaseVotingShareCost()));
    Level().UpdateHolding(0, {1, false});
    EXPECT_NEAR(Level().GetMoney(), 1000 - 29.17, 0.005);
    EXPECT_EQ(Level().GetPlatina(), 20);
    EXPECT_THAT(WidgetOf(0).gauges, ElementsAre("production 1/5/5", "logistic 1/1/4"));
    EXPECT_FLOAT_EQ(Firm(0).GetTotalDividendShareIncome(), 4);

    // Joining an existing holding costs the remaining 20 platina, and the upgrade that follows is
    // free because of its true flag.
    Level().UpdateHolding(2, {0, true});
    Firm(2).UpgradeParameter(Logistic, true);
    EXPECT_EQ(Level().GetPlatina(), 0);
    // The level in effect is the sum over the members, held to the maximum: logistic 1 here and 3
    // in company 2 give 4.
    EXPECT_THAT(WidgetOf(0).gauges, ElementsAre("production 1/5/5", "logistic 1/4/4"));
    EXPECT_THAT(WidgetOf(2).gauges, ElementsAre("marketing 1/1/3", "logistic 3/4/4"));

    // Company 0 founded the holding, so its leaving disbands it. All three members are charged,
    // company 0 twice, and the balance has to be read before the call.
    const float moneyAfter =
        Level().GetMoney() - 2 * Firm(0).GetHoldingMoneyCost() - 12 - Firm(2).GetHoldingMoneyCost();
    Level().UpdateHolding(0, {0, true});
    EXPECT_NEAR(Level().GetMoney(), moneyAfter, 0.001);
    EXPECT_THAT(WidgetOf(0).gauges, ElementsAre("production 1/1/5", "logistic 1/1/4"));
    EXPECT_EQ(WidgetOf(0).holdingColor, Transparent);
    EXPECT_EQ(Level().GetCompanyHoldingID(1), -1);
    EXPECT_THAT(
        TakeDiary(), IsSupersetOf({"Holding created 0 2", "Holding company_added 2 3", "Holding disbanded 0 3"}));
}

TEST_F(Companies, HoldingCandidatesAreUnlockedAndHaveRoom)
{
    Level().AddMoney(1e6);
    Level().AddPlatina(100);
    // Company 3 is missing because its area is still locked.
    EXPECT_EQ(Candidates(1), "c0c2");
    Level().UpdateHolding(0, {1, false});
    Level().UpdateHolding(0, {0, true});
    Level().UpdateHolding(0, {1, false});
    EXPECT_EQ(Candidates(0), "h1") << "ids are not reused";
    Level().UnlockArea(1);
    EXPECT_EQ(Candidates(3), "h1c2c4");
    // This makes three members, which fills holding 1. It and company 2 drop out of the
    // candidates.
    Level().UpdateHolding(2, {1, true});
    EXPECT_EQ(Candidates(3), "c4");
}

TEST_F(Companies, AHoldingChangeThatCannotBeMadeCostsNothing)
{
    Level().UnlockArea(1);
    Level().AddMoney(1e6);
    Level().AddPlatina(29);
    Level().UpdateHolding(0, {1, false});
    const auto expectRefused = [&](int id, HoldingIteratorItem item, const char* why) {
        const float money = Level().GetMoney();
        // Clears earlier entries, so the diary afterwards shows the refused call alone.
        TakeDiary();
        Level().UpdateHolding(id, item);
        EXPECT_EQ(Level().GetMoney(), money) << why;
        EXPECT_THAT(TakeDiary(), IsEmpty()) << why;
    };
    // Founding took 10 of the 29 platina; joining needs 20 and 19 are left.
    expectRefused(2, {0, true}, "too little platina");
    expectRefused(0, {1, false}, "founded already");
    expectRefused(2, {7, true}, "no such holding");
    Level().AddPlatina(100);
    Level().UpdateHolding(2, {0, true});
    expectRefused(3, {0, true}, "full");
}

TEST_F(Companies, UnlockingAnAreaChargesItsPriceAndOpensWhatIsInIt)
{
    EXPECT_EQ(onlookers->Widget("Area1").amount, 250);
    EXPECT_EQ(onlookers->Widget("Area2").amount, 5e9f);
    // Area 0 is open already, and area 2 has to wait for area 1.
    EXPECT_FALSE(Level().CanUnlockArea(0) || Level().CanUnlockArea(2));
    EXPECT_FALSE(WidgetOf(3).IsShown() || onlookers->Widget("Startup").IsShown());
    // Neither index belongs to an area. Both calls must leave diary and wallet untouched, which
    // the checks after the next unlock show.
    Level().UnlockArea(3);
    Level().UnlockArea(-1);

    Level().UnlockArea(1);
    EXPECT_THAT(TakeDiary(), ElementsAre("AreaUnlocked 1", "View 1"));
    EXPECT_EQ(Level().GetMoney(), -250.5f);
    EXPECT_EQ(Level().GetGold(), -5);
    EXPECT_TRUE(Level().CanUnlockArea(2) && WidgetOf(3).IsShown() && onlookers->Widget("Startup").IsShown());
    EXPECT_FALSE(onlookers->Widget("Area1").IsShown() || Firm(5).Unlocked());
    Wait(1.5);
    EXPECT_EQ(Firm(3).GetBuildingGO().GetTransform().GetLocalScale(), Vec3(1));
}

TEST_F(Companies, NavigationWrapsRoundTheUnlockedAreas)
{
    using enum CompanyIterator;
    // Company 4 is locked, so Next and Previous lead from it to the ends of the unlocked range 0
    // to 2, while Exact returns it unchanged.
    for (const auto& [from, direction, to] :
        {std::tuple{0, Next, 1}, {2, Next, 0}, {0, Previous, 2}, {4, Next, 0}, {4, Previous, 2}, {4, Exact, 4}})
        EXPECT_EQ(Level().GetIteratorCompanyID(from, direction), to) << from;
}

TEST_F(Companies, StartupItemsGetDearerUntilNoneIsLeft)
{
    Startup().Buy(false);
    Startup().Buy(true);
    EXPECT_EQ(Startup().GetNextCost(), 200);
    Startup().Buy(false);
    Startup().Buy(false);
    // The paid items cost 100 and 200, the one in between is free, and the fourth call finds
    // nothing left to buy.
    EXPECT_EQ(Level().GetMoney(), -300);
    EXPECT_FALSE(Startup().HasItemToBuy());
    Wait(0.2);
    EXPECT_THAT(TakeDiary(),
        ElementsAre("Item stands 1 false", "Item stands 2 true", "Item stands 3 false", "Focus First", "Focus Second",
            "Focus Third"));
}

TEST_F(Companies, StartupItemsEarnWhileShownAndWaitToBeCollected)
{
    Startup().Buy(true);
    // The item stands in a locked area, so it earns nothing however long the wait is.
    Wait(35);
    EXPECT_EQ(Startup().GetGeneratedIncome(), 0);
    EXPECT_EQ(Level().GetTotalPlayerIncomePerTick(), 0);

    Level().UnlockArea(1);
    EXPECT_EQ(Level().GetTotalPlayerIncomePerTick(), 1);
    Level().SetIncomeMultiplyerEndTime();
    // Stops at the first payment, because the label with the amount is shown for a short time and
    // is gone by the later check.
    ASSERT_TRUE(WaitUntil([] { return Startup().GetGeneratedIncome() > 0; }, 31));
    EXPECT_EQ(Startup().itemsParent->GetInChildren<WorldText>()->GetText(), "$30");
    Wait(34);
    EXPECT_EQ(Startup().itemsParent->GetInChildren<WorldText>(), nullptr);
    EXPECT_EQ(onlookers->Widget("Startup").amount, 60);

    Startup().CollenctIncome();
    EXPECT_EQ(Level().GetMoney(), 60 - 250.5f);
    EXPECT_EQ(Level().walletData->totalMoneyIncome, 60);
    EXPECT_EQ(onlookers->Widget("Startup").amount, 0);
}

TEST_F(Companies, AStartupItemsTimerRunsBeforeItIsBought)
{
    // The longest head start is 20 s, so only the wait can bring a timer past 20 s.
    Startup().itemPeriod = 100;
    Wait(25);
    Level().UnlockArea(1);
    while (Startup().HasItemToBuy())
        Startup().Buy(true);
    // By now each timer stands between 25 and about 45 seconds, short of the period of 100.
    // Lowering the period to 24 makes all three due in the next frame, at 15 each.
    Startup().itemPeriod = 24;
    Step();
    EXPECT_EQ(Startup().GetGeneratedIncome(), 3 * 15);
}
