/*
 * Checks the price model without a level: how a Trend turns impulses, events and drift into a
 * price multiplier, and how CompanyData uses it for dividend and voting shares. Most tests build a
 * Trend or a company by hand, advance it and compare its fields with worked numbers. The last two
 * tests cover upgrade levels and the collections that hold parameters.
 */
#include "simulation/companies/CompanyData.h"
#include "simulation/parameters/CompanyParameterSet.h"
#include "simulation/parameters/Defaults.h"
#include "support/EngineTest.h"

using namespace testing;
using enum ParameterType;

namespace {

using Prices = EngineTest;

// A company with one parameter, production at level 1 of 3. Its list of past multipliers starts
// empty, so SetupData has to fill it.
CompanyData NewCompany(float basePrice, int id = 0)
{
    CompanyData company(id, 5, {});
    company.SetupData("Firm", basePrice, std::make_shared<ParameterMap>(ParameterMap{{Production, 1, 3}}));
    return company;
}

// Returns the multiplier after the last turn, or 0 when no turn is asked for.
float Turn(Trend& trend, int turns = 1)
{
    float multiplier = 0;
    for (int turn = 0; turn < turns; ++turn) {
        trend.DoTurn();
        // Read after each turn and not just at the end, because reading the multiplier also
        // updates the trend's globalSum.
        multiplier = trend.GetDeltaPercentValue();
    }
    return multiplier;
}

} // namespace

TEST_F(Prices, ImpulsesPayOutTheirStrengthAndThenExpire)
{
    for (const auto& [duration, total] : {std::pair{10, 0.98f}, {20, 1.00f}, {100, 1.01f}}) {
        Trend trend;
        // With a duration of 10 and a last argument of 2, the impulse is still listed after 12
        // turns and gone after the 13th.
        trend.Add(TrendType::Share, 1, duration, 2);
        EXPECT_NEAR(Turn(trend, duration + 2), 1 + total, 0.006) << duration;
        EXPECT_THAT(trend.items, SizeIs(1));
        Turn(trend);
        EXPECT_THAT(trend.items, IsEmpty());
    }
    Trend fake;
    // A fake event is listed like an impulse, but its strength goes to eventSum and leaves itemSum
    // at 0.
    fake.Add(TrendType::FakeEvent, 1, 20, 0);
    Turn(fake, 20);
    EXPECT_NEAR(fake.eventSum, 1, 0.006);
    EXPECT_EQ(fake.itemSum, 0);
}

TEST_F(Prices, AnEventOvershootsFadesAndLeavesItsLevelBehind)
{
    Trend trend;
    trend.AddEvent(true, 1, 120);
    EXPECT_EQ(trend.GetEventDurationIndex(), 3);
    // Half of the 120 turns have passed and the price is near its peak, above the 1.385 where it
    // settles.
    EXPECT_NEAR(Turn(trend, 60), 1.48, 0.005);
    EXPECT_EQ(trend.GetEventDurationIndex(), 2) << "1.5 rounds to the even number";
    EXPECT_NEAR(Turn(trend, 60), 1.385, 0.005);
    // After 120 turns the event no longer acts but is still present; it takes one more turn to
    // remove it, and the price level stays.
    EXPECT_TRUE(trend.HasEvent() && !trend.HasEventInAction());
    EXPECT_NEAR(Turn(trend), 1.385, 0.005);
    EXPECT_FALSE(trend.HasEvent());

    trend.AddEvent(false, 1, 10);
    EXPECT_EQ(trend.GetEventDurationIndex(), -3);
    // Clearing drops the falling event before it has moved the price, and does not take back the
    // 1.385 left by the first one.
    trend.Clear();
    EXPECT_NEAR(Turn(trend), 1.385, 0.005);
}

TEST_F(Prices, RandomEventsFallOnlyAfterEnoughRises)
{
    // Falls need an eventSum of at least 2; from there about half of the draws fall.
    for (const auto& [eventSum, expectedFalls] : {std::pair{1.99f, 0}, {2.0f, 500}}) {
        int falls = 0;
        int strong = 0;
        for (int draw = 0; draw < 1000; ++draw) {
            // A new trend for each draw, so that no earlier event changes the sum under test.
            Trend trend{.eventSum = eventSum};
            trend.AddEvent();
            const TrendItem& event = trend.eventItem;
            ASSERT_THAT(std::abs(event.maxValue), AllOf(Ge(6.4f), Le(16)));
            ASSERT_THAT(event.duration, AllOf(Ge(100), Le(149)));
            ASSERT_THAT(event.delayAfter, AllOf(Ge(120), Le(239)));
            falls += event.maxValue < 0;
            strong += std::abs(event.maxValue) > 9.6f;
        }
        // The division is between integers: 500 / 8 allows a deviation of 62, roughly four
        // standard deviations for 1000 even draws, and 0 / 8 allows none.
        EXPECT_NEAR(falls, expectedFalls, expectedFalls / 8);
        EXPECT_NEAR(strong, 350, 60);
    }
}

TEST_F(Prices, TheMultiplierBendsBelowOneAndNeverReachesZero)
{
    // A straight 1 + sum would reach 0 at a sum of -1, where the curve still gives 0.25.
    for (const auto& [sum, multiplier] : {std::pair{0.5f, 1.5f}, {0, 1}, {-0.5f, 0.5f}, {-1, 0.25f}})
        EXPECT_FLOAT_EQ(Trend{.itemSum = sum}.GetDeltaPercentValue(), multiplier);
    EXPECT_GT(Trend{.itemSum = -1e6f}.GetDeltaPercentValue(), 0);
}

TEST_F(Prices, TheDriftFallsInPeriodsThatAreMultiplesOfFour)
{
    Trend trend{.baseGlobalTrend = 0.1f};
    trend.DoTurn();
    EXPECT_EQ(trend.globalPeriodMax, 1);
    trend.DoTurn();
    EXPECT_THAT(trend.globalPeriodMax, AllOf(Ge(5), Le(19)));

    // Period 10 is not a multiple of four, so the drift rises. Halfway through, 1.15 is 1 + 0.1 +
    // 0.1 * 5 / 10. The extra parentheses keep the macro from splitting its arguments at the
    // commas inside the braces.
    EXPECT_FLOAT_EQ(
        (Trend{.baseGlobalTrend = 0.1f, .globalPeriod = 5, .globalPeriodMax = 10}.GetDeltaPercentValue()), 1.15f);
    // Period 8 is a multiple of four, so the same base drift now gives a negative sum.
    Trend falling{.baseGlobalTrend = 0.1f, .globalPeriodMax = 8};
    falling.GetDeltaPercentValue();
    EXPECT_FLOAT_EQ(falling.globalSum, -0.05f);
}

TEST_F(Prices, DividendsFollowTheBasePriceAndTheNumberHeld)
{
    EXPECT_EQ(NewCompany(1).GetDividendShareIncome(), 0);
    // The cost depends on the id as well: at the same base price it is 5 for company 3 and 2 for
    // company 0.
    EXPECT_EQ(NewCompany(20.6f, 3).GetDividendShareCost(), 5);

    CompanyData company = NewCompany(20.6f);
    EXPECT_EQ(company.GetDividendShareCost(), 2);
    company.AddShare(ShareType::Dividend, 10);
    EXPECT_NEAR(company.GetDividendShareCost(), 32.38, 0.005);
    // Ten shares bought in one call leave a single impulse, not ten.
    EXPECT_THAT(company.trend.items, ElementsAre(Field(&TrendItem::duration, 100)));
    // Ten shares raised the cost from 2 to about 32, so a thousand more test that it stays within
    // the range of a float.
    company.AddShare(ShareType::Dividend, 1000);
    EXPECT_TRUE(std::isfinite(company.GetDividendShareCost()));
}

TEST_F(Prices, VotingTradesStayWithinTheCapAndSellTheOldestShareFirst)
{
    CompanyData company = NewCompany(100);
    EXPECT_THAT(company.deltas, SizeIs(200));
    // Selling with none held, buying six at once, and issuing before the cap is reached are each
    // refused and leave no impulse behind.
    company.AddShare(ShareType::Voting, -1);
    company.AddShare(ShareType::Voting, 6);
    company.DoIssueVotingShares();
    EXPECT_THAT(company.trend.items, IsEmpty());
    EXPECT_EQ(company.GetCaseProfit(), 0);

    // The three shares are bought at multipliers 1, 2 and 4. The sale removes the 1, which leaves
    // 2 and 4 in caseDeltas.
    for (const float multiplier : {1.0f, 2.0f, 4.0f}) {
        company.AddDelta(multiplier);
        company.AddShare(ShareType::Voting, 1);
    }
    company.AddShare(ShareType::Voting, -1);
    EXPECT_THAT(company.deltas, SizeIs(200));
    EXPECT_THAT(company.caseDeltas, ElementsAre(2, 4));
    // The price is 100 * 4 and 360 is nine tenths of it. The two shares left cost 300 on average,
    // and 360 / 300 - 1 is the profit of 0.2.
    EXPECT_FLOAT_EQ(company.GetVotingShareLastTradeCost(), 360);
    EXPECT_NEAR(company.GetCaseProfit(), 0.2, 1e-6);
    EXPECT_FLOAT_EQ(company.GetDiffVotingShareCostPercent(), 1);
    EXPECT_FLOAT_EQ(company.trend.items.back().maxValue, -0.1f);
}

TEST_F(Prices, ThereAreThreeIssuesAndEachDoublesTheCap)
{
    CompanyData company = NewCompany(100);
    for (const int cap : {10, 20, 40, 40}) {
        // An issue needs all voting shares to be held, so each round first buys up to the cap. The
        // fourth round finds no issue left and the cap stays at 40.
        company.AddShare(ShareType::Voting, company.maxVotingShares - company.votingShares);
        company.DoIssueVotingShares();
        EXPECT_EQ(company.GetMaxVotingShares(), cap);
    }
    EXPECT_EQ(company.GetIssueVotingShareCount(), 3);
}

TEST_F(Prices, SavedUpgradesAreAddedToTheDesignLevelsOnce)
{
    const auto design = std::make_shared<ParameterMap>(ParameterMap{{Production, 1, 4}, {HR, 1, 2}});
    CompanyData company;
    // Saved levels are increases over the design: production becomes 1 + 2 = 3, and HR would
    // become 10 but stops at its maximum of 2.
    company.boostedParameters = {{Production, 2, 0}, {HR, 9, 0}};
    company.deltas = {1.5f, 1.25f};
    company.SetupData("Firm", 10, design);
    // The first setup raised the levels in the shared map itself, so a second one must not add the
    // increases again.
    company.SetupData("Firm", 10, design);
    EXPECT_THAT(design->Values(), ElementsAre(CompanyParameter{Production, 3, 4}, CompanyParameter{HR, 2, 2}));
    EXPECT_THAT(company.deltas, ElementsAre(1.5f, 1.25f));

    // Production goes from 3 to its maximum of 4, so the next upgrade is refused, as is one for a
    // type the company does not have. The saved increase becomes 3.
    EXPECT_TRUE(company.UpgradeParameter(Production));
    EXPECT_FALSE(company.UpgradeParameter(Production));
    EXPECT_FALSE(company.UpgradeParameter(Legal));
    EXPECT_EQ(company.GetBoostedParameter(Production)->level, 3);
    EXPECT_EQ(company.GetParameterUpgradeCount(), 1);
}

TEST_F(Prices, ParameterCollectionsKeepOneEntryAType)
{
    EXPECT_THROW((ParameterMap{{IT, 1, 2}, {IT, 1, 3}}), std::invalid_argument);
    // Unlike the map, the set merges duplicates: the first entry keeps its place and its maximum,
    // and the higher level wins, so HR ends at 2 of 2 and not 2 of 9.
    const CompanyParameterSet set({{IT, 3, 5}, {HR, 1, 2}, {IT, 2, 9}, {HR, 2, 9}});
    EXPECT_THAT(set.GetList(), ElementsAre(CompanyParameter{IT, 3, 5}, CompanyParameter{HR, 2, 2}));

    auto& defaults = Root().Add<Defaults>();
    // Two rows for each of the first four types, with the row number as value. Looking up a type
    // finds the first of its rows, which is row 2 for marketing.
    for (int row = 0; row < 8; ++row)
        defaults.parameterDefaults.push_back({.type = static_cast<ParameterType>(row / 2), .value = row});
    EXPECT_EQ(defaults.GetParameter(Marketing)->value, 2);
    EXPECT_EQ(defaults.GetParameter(Legal), nullptr);
    // The second argument sets the length of the list. The larger of the two bounds the rows drawn
    // from, so (3, 5) stays within the first five rows and (6, 4) within the first six.
    EXPECT_THAT(defaults.GetRandomParameterList(3, 5), AllOf(SizeIs(5), Each(Field(&ParameterDefault::value, Lt(5)))));
    EXPECT_THAT(defaults.GetRandomParameterList(6, 4), AllOf(SizeIs(4), Each(Field(&ParameterDefault::value, Lt(6)))));
}
