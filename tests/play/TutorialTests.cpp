/*
 * Plays the tutorial, whole or from a chosen step, and checks that it can be finished whatever
 * interrupts it: crashes, random taps, lost popups or a change of language. Open starts from what
 * is stored, ResumeAt builds a save standing at one step, and PlayPast lets TutorialPlayer take
 * turns until that step is left. Tests of a single situation resume there and act by hand, while
 * the long ones run from the first step to Finished. Progress is judged by comparing step numbers,
 * so these have to rise as the tutorial advances.
 */
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "localization/LocalizationService.h"
#include "localization/StringExtension.h"
#include "platform/Preferences.h"
#include "playtest/player/TutorialPlayer.h"
#include "screens/factory/IngotsFactoryPopup.h"
#include "services/ads/AdsManager.h"
#include "simulation/holdings/Holding.h"
#include "support/PlayTest.h"
#include "tutorial/Tutorial.h"

#include <fmt/core.h>

#include <random>

namespace {

constexpr int Finished = TutorialGates::CompletionStep;

class TutorialTest : public PlayTest {
protected:
    // Looks the tutorial up on each call, so no pointer outlives a restart. The result is used
    // unchecked: the current world must contain a Tutorial.
    static int CurrentStep() { return World::Current().Find<Tutorial>()->GetStep(); }

    /// Starts the game from whatever is stored.
    void Open()
    {
        Start();
        // A failed ASSERT leaves only Open; the calling test carries on after it.
        ASSERT_TRUE(WaitUntil([] { return GUIManager::IsGameplayReady(); }));
    }

    /// In a made-up save, every company of the first area has what it says.
    void ResumeAt(int step, MadeUpSave save = {})
    {
        // Replaces any editPreferences the caller put into the save; the other fields are kept.
        save.editPreferences = [step](Preferences& saved) { saved.SetInt(TutorialGates::StepKey, step); };
        StartFrom(*this, save);
    }

    /// Follows the tutorial until it has left the step.
    [[nodiscard]] bool PlayPast(int step)
    {
        // The limit turns a stuck step into a failed assertion instead of an endless loop. One
        // turn may pass several steps, as any later step ends the loop.
        for (int turns = 0; CurrentStep() <= step && turns < 1000; ++turns)
            player.TakeTurn();
        return CurrentStep() > step;
    }

    // Compared as text across a restart, so only losses in the values listed here are noticed. It
    // also explains failed assertions.
    static std::string DescribeGame()
    {
        std::string state = fmt::format("step {}: {} money, {} gold, {} platina, {} holdings", CurrentStep(),
            Level().GetMoney(), Level().GetGold(), Level().GetPlatina(), Level().holdings.size());
        for (const Company* company : {&CompanyAt(0), &CompanyAt(1)}) {
            state += fmt::format("; {}/{} voting, {} dividend, {} upgrades, event {}", company->GetVotingShares(),
                company->GetMaxVotingShares(), company->GetDividendShares(), company->GetParameterUpgradeCount(),
                company->HasEvent());
        }
        return state;
    }

    // Lower bounds stand where play may go beyond the lesson, as with dividends and upgrades; the
    // voting shares must be exactly zero because they are sold again.
    static void ExpectEveryLessonDone()
    {
        const Company& bakery = CompanyAt(0);
        EXPECT_GE(bakery.GetDividendShares(), 10);
        EXPECT_NE(bakery.GetAutoMode(), AutoMode::Empty);
        EXPECT_GE(bakery.GetIssueVotingSharesCount(), 1);
        EXPECT_GE(bakery.GetParameters()[ParameterType::Production].level, 2);
        EXPECT_EQ(bakery.GetVotingShares(), 0);
        EXPECT_TRUE(CompanyAt(1).HasControllingStake());
    }

    /// A tap on any button or spot, a drag or a key.
    void Fumble(std::minstd_rand& chance)
    {
        // Whole percents from 0 to 99, so a spot never lies on the far edge. The braces fix the
        // order of the two draws, which keeps a seeded run repeatable.
        const auto anywhere = [&] { return Screen::GetSize() * Vec2{chance() % 100, chance() % 100} / 100.0f; };
        std::vector<ShownUi::Button> buttons = ShownUi::ListButtons();
        std::erase_if(buttons, [](const ShownUi::Button& button) { return !button.reachable; });
        const Vec2 spot = anywhere();
        // Of ten rolls, 0 drags, 1 presses a key, 2 and 3 tap the bare spot and 4 to 9 tap a
        // reachable button. The test for an empty list comes first, as the remainder by a size of
        // zero is undefined.
        if (const auto roll = chance() % 10; roll == 0)
            Drag(spot, anywhere(), 0.1);
        else if (roll == 1)
            PressKey(Key::Right);
        else
            Tap(roll < 4 || buttons.empty() ? spot : buttons[chance() % buttons.size()].rect.Center());
        Step(0.3);
    }

    TutorialPlayer player{*this};
};

TEST_F(TutorialTest, HoldsTheGameBackUntilItIsFinishedAndThenLetsEverythingBegin)
{
    Open();
    // Kept to show that this price stands still during the tutorial and moves again once it is
    // over.
    const float price = CompanyAt(1).GetVotingShareBuyCost();
    ASSERT_TRUE(PlayPast(14));
    // One event for each finished step: 0 to 14 make 15.
    EXPECT_THAT(ReadEvents("quest"), testing::SizeIs(15));
    EXPECT_FALSE(AdsManager::instance->IsRewardedReady("automation"));
    ASSERT_TRUE(PlayPast(55));
    // Dividing by sellDelta makes the last trade comparable with the buying price read after the
    // news, which then has to be more than a tenth lower.
    const float priceBeforeNews = CompanyAt(0).GetVotingShareLastTradeCost() / CompanyData::sellDelta;
    ASSERT_TRUE(PlayPast(56));
    EXPECT_LT(CompanyAt(0).GetVotingShareBuyCost(), 0.9f * priceBeforeNews);
    EXPECT_EQ(CompanyAt(1).GetVotingShareBuyCost(), price);
    EXPECT_FALSE(FindButton("TaskButton/Task"));
    EXPECT_FALSE(CanTap("BoostTab/Open"));

    PlayTutorial(*this, 1);
    ExpectEveryLessonDone();
    EXPECT_EQ(CompanyAt(1).GetHolding(), CompanyAt(0).GetHolding());
    EXPECT_THAT(Level().holdings, testing::SizeIs(1));
    EXPECT_THAT(ReadEvents("quest"), testing::SizeIs(58));
    for (const char* button : {"Footer/Companies", "Footer/Map", "Footer/Mission", "Footer/Shop", "TopBar/Money",
             "TopBar/Gold", "TopBar/Platina", "TopBar/Settings"})
        EXPECT_TRUE(CanTap(button)) << button;
    EXPECT_TRUE(AdsManager::instance->IsRewardedReady("automation"));
    // Plays on for up to 120 seconds and stops as soon as the tab takes a tap.
    for (int seconds = 0; seconds < 120 && !CanTap("BoostTab/Open"); seconds += 2)
        Wait(2, 0.25);
    EXPECT_TRUE(CanTap("BoostTab/Open"));
    EXPECT_TRUE(CanTap("TaskButton/Task"));
    EXPECT_NE(CompanyAt(1).GetVotingShareBuyCost(), price);

    TapButton("CompanyWidget_0/Open");
    Wait(1);
    for (const char* name : {"Close", "Next", "BuyVoting", "Departments", "Auto", "Issue", "Holding"})
        EXPECT_TRUE(CanTap(std::string("CompanyWindow/") + name)) << name;

    // In the next session the mentor has to stay silent, and the offers come after a minute of
    // play.
    Close();
    Open();
    Wait(3);
    EXPECT_FALSE(FindText("Mentor/Speech"));
    Wait(62, 0.25);
    EXPECT_TRUE(FindButton("PurchaseOfferPopup/Buy"));
}

TEST_F(TutorialTest, AGameThatDiesAtTheStartOfEveryStepLosesNothingAndFinishes)
{
    Open();
    while (CurrentStep() != Finished) {
        const int step = CurrentStep();
        const std::string before = DescribeGame();
        // Every fifth time the player closes the game; otherwise it crashes.
        if (step % 5 == 4)
            Close();
        Open();
        // Compared before any turn is taken, so a step that pays or charges again when it is
        // re-entered shows up here.
        ASSERT_EQ(DescribeGame(), before);
        // Nothing has been tapped since the start, so the table has to open by itself.
        if (step == 48) {
            EXPECT_TRUE(WaitUntil([this] { return FindButton("CompaniesTableWindow/Sort").has_value(); }, 1));
        }
        ASSERT_TRUE(PlayPast(step)) << before;
    }
    ExpectEveryLessonDone();
    Open();
    EXPECT_EQ(CurrentStep(), Finished);
}

TEST_F(TutorialTest, APlayerWhoTapsAtRandomAndCrashesNowAndThenCanAlwaysGoOn)
{
    // A fixed seed repeats the same choices in each run, so a failure can be replayed.
    std::minstd_rand chance(7);
    Open();
    while (CurrentStep() != Finished) {
        const int step = CurrentStep();
        // Fumbling may complete the step by accident; PlayPast below then returns true without
        // taking a turn.
        for (int actions = 0; actions < 60 && CurrentStep() == step; ++actions)
            Fumble(chance);
        if (chance() % 8 == 0)
            Open();
        ASSERT_TRUE(PlayPast(step)) << DescribeGame();
    }
    ExpectEveryLessonDone();
}

TEST_F(TutorialTest, AStepWhoseGoalIsMetBeforeItsTargetIsSetEnds)
{
    // Eight shares and two purchases make ten, which meets the goal while the step is still being
    // set up. The help opened on top has to be gone when step 13 begins.
    ResumeAt(12, {.money = 300, .dividendShares = 8});
    TapButton("Mentor/Reply");
    const Vec2 buy = FindButton("CompanyWindow/BuyDividend")->rect.Center();
    Tap(buy);
    Tap(buy);
    TapButton("Dividends/Help");
    ASSERT_EQ(CompanyAt(0).GetDividendShares(), 10);
    Wait(1.5);
    EXPECT_EQ(CurrentStep(), 13);
    EXPECT_FALSE(FindButton("HelpPopup/Ok"));
}

TEST_F(TutorialTest, AStepGoesOnWhenTheGameThatBelongsToItWasLost)
{
    // The save holds the step number but not the windows or actions that led to it, so each of
    // these steps has to restore what it needs.
    for (const int step : {3, 5, 8, 12, 15, 21, 23, 32, 38, 43, 55, 56}) {
        ResumeAt(step);
        EXPECT_TRUE(PlayPast(step)) << DescribeGame();
    }
}

TEST_F(TutorialTest, EarningsTowardsAGoalSurviveARestartAndWhatWasLeftOpenCloses)
{
    ResumeAt(27, {.dividendShares = 1});
    // These 300 must not be enough alone. The 200 added after the restart complete the goal only
    // if the earlier earnings still count.
    Level().AddMoney(300);
    Close();
    Open();
    Wait(1.5);
    ASSERT_EQ(CurrentStep(), 27);

    Gui().ShowIngotsFactoryPopup();
    Level().AddMoney(200);
    Wait(1.1);
    EXPECT_EQ(CurrentStep(), 28);
    EXPECT_FALSE(Gui().ingotsFactoryPopup->IsOpen());
}

TEST_F(TutorialTest, OnlyTheTargetTakesTapsAndOneThatGetsBuriedComesBack)
{
    ResumeAt(19, {.dividendShares = 1});
    Wait(1.5);
    EXPECT_TRUE(CanTap("CompanyWidget_0/Open"));
    EXPECT_FALSE(CanTap("CompanyWidget_2/Open"));
    EXPECT_FALSE(CanTap("TopBar/Settings"));

    // Turns the camera to another building; the tutorial has to bring its target back, with the
    // frame within one unit of the button's centre.
    Gui().SetCameraFocus(CompanyAt(2).GetBuildingGO());
    Wait(1);
    const Rect hole = ShownUi::FindGraphic("Tutorial/Hole/Frame").value();
    EXPECT_LT(glm::distance(hole.Center(), FindButton("CompanyWidget_0/Open")->rect.Center()), 1);

    // This window buries the target, so the tap below succeeds only if the tutorial clears the
    // way.
    Gui().ShowCompanyWindow(CompanyAt(1));
    TapButton("CompanyWidget_0/Open");
    EXPECT_EQ(CurrentStep(), 20);
}

TEST_F(TutorialTest, KeysDoNotChangeTheHoldingThatTheMentorPaysFor)
{
    ResumeAt(43, {.money = 1000, .platina = 10, .votingShares = 3});
    PressKey(Key::Right);
    TapButton("HoldingTreeWindow/Confirm");
    EXPECT_TRUE(CompanyAt(0).GetHolding());
}

TEST_F(TutorialTest, ALanguageChangeRunsTheStepAgainInTheNewLanguageWithoutDoublingWhatItWaitsFor)
{
    const auto changeLanguage = [] { LocalizationService::Instance()->Localization("German"); };
    ResumeAt(31, {.votingShares = 5});
    const std::optional<std::string> english = FindText("Hint/Text");
    ASSERT_EQ(english, Translate("tutorial_step_35"));
    changeLanguage();
    Wait(1);
    // Translate now answers in the new language. Equality shows that the hint was renewed, and the
    // comparison with the kept English text that the language really changed.
    EXPECT_EQ(FindText("Hint/Text"), Translate("tutorial_step_35"));
    EXPECT_NE(FindText("Hint/Text"), english);
    TapButton("DividendSharesInfoPopup/Production");
    Wait(3);
    EXPECT_EQ(CurrentStep(), 32);
    EXPECT_TRUE(CanTap("BoostParameterPopup/Upgrade"));

    const auto breakNews = [](LevelData& level) { level.companies[0]->AddEvent(false, 1, 5); };
    ResumeAt(56, {.editLevel = breakNews});
    const std::string englishEnd = Translate("tutorial_step_60");
    changeLanguage();
    Wait(10);
    EXPECT_EQ(CurrentStep(), 57);
    EXPECT_EQ(FindText("Mentor/Speech"), Translate("tutorial_step_60"));
    EXPECT_NE(FindText("Mentor/Speech"), englishEnd);
}

TEST_F(TutorialTest, TheOlderGuidesKeyCountsAsFinishedAndLaterLevelsHaveNoTutorial)
{
    // The old key is stored as 0 and still counts as finished: its presence matters, not its
    // value.
    const auto leaveOnlyOldKey = [](Preferences& saved) {
        Tutorial::ClearSavedData();
        saved.SetInt(TutorialGates::LegacyKey, 0);
    };
    const auto forgetTutorial = [](Preferences&) { Tutorial::ClearSavedData(); };
    for (const MadeUpSave& save :
        {MadeUpSave{.editPreferences = leaveOnlyOldKey}, MadeUpSave{.level = 1, .editPreferences = forgetTutorial}}) {
        StartFrom(*this, save);
        EXPECT_FALSE(Level().IsTutorialActive());
        EXPECT_TRUE(Level().CanShowDynamicAdOffers());
        EXPECT_TRUE(CanTap("Footer/Shop"));
        // A step key would mean that a tutorial had begun after all.
        EXPECT_FALSE(Prefs().HasKey(TutorialGates::StepKey));
    }
}

} // namespace
