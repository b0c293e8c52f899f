/*
 * Checks the tasks the game sets its player: which targets and rewards Tasker picks, when Logic
 * offers a task, how progress is counted and how completion pays. The fixture shortens the route
 * to a task. Target and Rewards ask the tasker directly, while Offer places a chosen task in the
 * level and lets the tasker fill in its starting count. Random choices are drawn many times and
 * judged by the set or share of results.
 */
#include "simulation/SmallLevelTest.h"

using namespace testing;
using enum CompanyEventType;

namespace {

class Tasks : public SmallLevelTest {
protected:
    // Throws away the entries from opening the level, so that a test sees only its own.
    Tasks() { TakeDiary(); }

    static GameTask& Task() { return Level().GetGameTask(); }

    /// Gives each of the three unlocked companies that count, so that it does not matter which is drawn.
    static void GiveEach(int CompanyData::*field, int count)
    {
        for (const int id : {0, 1, 2})
            Firm(id).GetData().*field = count;
    }

    /// 0 when no task results.
    static float Target(CompanyEventType kind)
    {
        return Level().tasker->TryToMakeTask(kind, 1).value_or(GameTask()).needCount;
    }

    static std::set<std::string> Rewards(CompanyEventType kind, float moneyPerTick)
    {
        std::set<std::string> rewards;
        // Repeated so that a rarer reward is very likely to turn up at least once.
        for (int draw = 0; draw < 40; ++draw) {
            const GameTask task = Level().tasker->TryToMakeTask(kind, moneyPerTick).value();
            // The set sorts these as text and not by number, so "11 gold" comes before "30 money"
            // in the expectations.
            rewards.insert(fmt::format("{:g} {}", task.reward, Logic::GetAnalyticsRewardType(task.rewardCurrency)));
        }
        return rewards;
    }

    static void Offer(CompanyEventType kind, int companyID, float target)
    {
        Task().SetData(kind, companyID, target, 7.9f, Curr::Platina);
        // Sets the count from what the player already holds, for the kinds that include it.
        Level().tasker->UpdateCounter(Task());
    }
};

} // namespace

TEST_F(Tasks, TargetsGrowWithWhatThePlayerHolds)
{
    const auto dividends = &CompanyData::dividendShares;
    const auto votes = &CompanyData::votingShares;
    const auto issues = &CompanyData::issueVotingShareCount;
    const auto upgrades = &CompanyData::parameterUpgradeCount;
    // Each row gives what every unlocked company holds and the target that follows. At 35 dividend
    // shares, 40 voting shares or 3 issues there is no further step, so no task results.
    for (const auto& [kind, field, held, target] : {std::tuple{DividendBuyCompany, dividends, 30, 35},
             {DividendBuyCompany, dividends, 35, 0}, {VotingBuyCompany, votes, 0, 3}, {VotingBuyCompany, votes, 20, 40},
             {VotingBuyCompany, votes, 40, 0}, {EmissionCompany, issues, 2, 1}, {EmissionCompany, issues, 3, 0}}) {
        GiveEach(field, held);
        EXPECT_EQ(Target(kind), target) << NameOf(kind) << " with " << held;
        GiveEach(field, 0);
    }
    // These kinds add up all companies, locked ones included. A target is the next step above the
    // sum: 19 voting shares ask for 20, but exactly 20 already ask for 25.
    for (const auto& [kind, field, held, target] : {std::tuple{DividendBuyCount, dividends, 24, 5},
             {DividendBuyCount, dividends, 25, 10}, {DividendBuyTotal, dividends, 0, 25},
             {DividendBuyTotal, dividends, 200, 250}, {DividendBuyTotal, dividends, 1999, 2000},
             {DividendBuyTotal, dividends, 2000, 0}, {VotingBuyTotal, votes, 19, 20}, {VotingBuyTotal, votes, 20, 25},
             {VotingBuyTotal, votes, 50, 100}, {VotingBuyTotal, votes, 300, 400}, {EmissionTotal, issues, 14, 15},
             {EmissionTotal, issues, 15, 0}, {ParameterTotal, upgrades, 14, 15}, {ParameterTotal, upgrades, 15, 0}}) {
        Firm(5).GetData().*field = held;
        EXPECT_EQ(Target(kind), target) << NameOf(kind) << " with " << held << " in a locked company";
        // Put back to 0, as the next row may use another field and would otherwise count this one
        // too.
        Firm(5).GetData().*field = 0;
    }
}

TEST_F(Tasks, NothingIsAskedThatIsAlreadyDone)
{
    // Shows that these kinds can be had at first, so the zeros below come from the changes in
    // between.
    EXPECT_TRUE(Target(AutomationCompany) == 1 && Target(ParameterCompany) == 1 && Target(ParameterCount) >= 1);
    for (Company* company : Level().GetLoadedCompanies()) {
        company->GetData().autoMode = AutoMode::Income;
        for (CompanyParameter& parameter : *company->defaultParameters)
            parameter.level = parameter.maxLevel;
    }
    // Leaves a single upgrade open, production of company 0 at 4 of 5, which is still too little
    // for a parameter task.
    --Firm(0).defaultParameters->begin()->level;
    for (const CompanyEventType kind : {AutomationCompany, ParameterCompany, ParameterCount, MoneyCollect})
        EXPECT_EQ(Target(kind), 0) << NameOf(kind);

    for (const int id : {0, 1, 2})
        Level().RemoveCompany(Firm(id));
    // Lets the removal take effect before the tasker looks for companies.
    Step();
    EXPECT_EQ(Target(DividendBuyCount), 0) << "no company is unlocked";
}

TEST_F(Tasks, RewardsAreIncomeOrSometimesARarerCurrency)
{
    // Without income the money reward is a fixed 200. It is no lower limit, since an income of 2
    // pays 20 or 30 below, which is 10 or 15 ticks' worth.
    EXPECT_THAT(Rewards(DividendBuyCount, 0), ElementsAre("200 money", "6 gold"));
    EXPECT_THAT(Rewards(DividendBuyCompany, 2), ElementsAre("20 money"));
    EXPECT_THAT(Rewards(DividendBuyTotal, 2), ElementsAre("30 money", "5 certificates"));
    EXPECT_THAT(Rewards(VotingBuyCompany, 2), ElementsAre("30 money", "7 gold"));
    EXPECT_THAT(Rewards(VotingBuyTotal, 2), ElementsAre("30 money", "6 certificates"));
    EXPECT_THAT(Rewards(ParameterTotal, 2), ElementsAre("30 money", "5 gold"));
    EXPECT_THAT(Rewards(EmissionTotal, 2), ElementsAre("11 gold", "30 money"));
    EXPECT_THAT(Rewards(AutomationCompany, 2), ElementsAre("30 money"));
}

TEST_F(Tasks, BasicKindsNeverRepeatAndIncomeBringsTheOthers)
{
    std::set<CompanyEventType> kinds;
    CompanyEventType previous = DividendBuyTotal;
    for (int draw = 0; draw < 100; ++draw) {
        const CompanyEventType kind = Level().tasker->GetNewTask(true).value().type;
        // exchange returns the previous kind and stores the new one, so each draw is compared with
        // the one before it.
        ASSERT_NE(kind, std::exchange(previous, kind));
        kinds.insert(kind);
    }
    EXPECT_THAT(kinds, SizeIs(5));

    Level().trendTimerMax = 1e4;
    // The share gives the player an income, and only then do the other kinds appear. The set is
    // kept from the first loop, so 11 counts both groups together.
    Firm(0).AddFreeDividendShares(1);
    for (int draw = 0; draw < 200; ++draw)
        kinds.insert(Level().tasker->GetNewTask(true).value().type);
    EXPECT_THAT(kinds, SizeIs(11));
}

TEST_F(Tasks, OffersAreCertainOnEarlyEvenTicksAndLikelyOnEveryThird)
{
    // Tick 498 is even and early, so it is certain, although it is also a multiple of three. Tick
    // 500 is even but too late, and 504 is left with the chance of a multiple of three.
    for (const auto& [tick, percent] : {std::pair{498, 100}, {499, 0}, {500, 0}, {501, 70}, {504, 70}, {3, 70}}) {
        int offers = 0;
        for (int draw = 0; draw < 200; ++draw) {
            // An active task blocks a new offer, so it is cleared before each draw.
            Task().SetInactive();
            // Set one lower because Tick advances the counter before the offer is decided.
            Level().levelData->SetTick(tick - 1);
            Level().Tick();
            offers += Task().isActive();
        }
        // 200 draws halved give a percentage. The likely case may be off by 10 points, about three
        // standard deviations, and the certain ones not at all.
        EXPECT_NEAR(offers / 2.0, percent, percent == 70 ? 10 : 0) << tick;
    }
    Offer(EmissionCompany, 1, 99);
    Level().AddGameTask(true);
    EXPECT_EQ(Task().needCount, 99) << "an active task is not replaced";
}

TEST_F(Tasks, EachKindCountsItsOwnActions)
{
    // One round for companies 0 and 1, each gaining two dividend shares and, after the sale, one
    // voting share.
    const auto act = [] {
        for (const int id : {0, 1}) {
            Firm(id).AddFreeDividendShares(2);
            Firm(id).BuyVotingShare();
            Firm(id).BuyVotingShare();
            Firm(id).SellVotingShare();
            Firm(id).UpgradeAutoMode(false);
            Firm(id).UpgradeParameter(ParameterType::Logistic, true);
            Firm(id).DoIssueVotingShares();
        }
    };
    // `before` is the count when the task arrives after one round, and `after` the count one round
    // later. DividendBuyCount starts at 0 and gains 2 * 2 = 4, while DividendBuyTotal starts with
    // the 4 shares already held and reaches 8.
    for (const auto& [kind, before, after] :
        {std::tuple{DividendBuyCount, 0, 4}, {DividendBuyCompany, 2, 4}, {DividendBuyTotal, 4, 8},
            {VotingBuyCompany, 1, 2}, {VotingBuyTotal, 2, 4}, {AutomationCompany, 0, 1}, {ParameterCount, 0, 2},
            {ParameterCompany, 0, 1}, {ParameterTotal, 1, 2}, {EmissionCompany, 0, 1}, {EmissionTotal, 0, 0}}) {
        // Opens the level again, so that no kind sees the shares and upgrades of the one before.
        Open();
        act();
        // A company id of -1 goes with the kinds that concern all companies. The target of 99 is
        // out of reach, so the task cannot complete while it counts.
        Offer(kind, Tasker::IsAboutOneCompany(kind) ? 0 : -1, 99);
        EXPECT_EQ(Task().GetCount(), before) << NameOf(kind);
        act();
        EXPECT_EQ(Task().GetCount(), after) << NameOf(kind);
    }
}

TEST_F(Tasks, ACompleteTaskIsAnnouncedOnceStaysCompleteAndPaysOnce)
{
    Offer(VotingBuyCompany, 0, 1);
    Firm(0).BuyVotingShare();
    // The sale brings the holding back to 0, but a task that has been completed stays complete.
    Firm(0).SellVotingShare();
    EXPECT_TRUE(Task().isComplete());
    Level().FinishTask();
    Level().FinishTask();
    // The reward of 7.9 is paid once and as whole platina, while the analytics entry below reports
    // the full 7.9.
    EXPECT_EQ(Level().GetPlatina(), 7);
    EXPECT_THAT(TakeDiary(),
        ElementsAre("TaskDone", "Warning 17", "Fly platina", "Quest task finished VotingBuyCompany certificates 7.9"));

    // 5e9 does not fit a 32-bit int, but a float holds it exactly, so the total can be compared
    // with EXPECT_EQ.
    Task().SetData(EmissionTotal, -1, 3, 5e9f, Curr::Money);
    Level().FinishTask();
    EXPECT_EQ(Level().walletData->totalMoneyIncome, 5e9f);
    EXPECT_THAT(TakeDiary(), Contains("Fly money"));
}
