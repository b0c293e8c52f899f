/*
 * Runs the older guide in a started level against a button built for the purpose. AddGuide builds
 * the canvas, the mask and the target, and the builder's Into calls fill the guide's references. A
 * test then assigns the items before letting time pass, and taps either the target or a point
 * beside it. Progress is checked through the guide's step, the click counter, the mask and the
 * saved preference.
 */
#include "engine/text/TextLabel.h"
#include "engine/ui/Canvas.h"
#include "platform/Preferences.h"
#include "scenes/ui/Buttons.h"
#include "simulation/ports/TutorialGates.h"
#include "support/PlayTest.h"
#include "tutorial/legacy/GuideMask.h"
#include "tutorial/legacy/TutorialManager.h"

namespace {

constexpr Vec2 Elsewhere{20, 400};

/// A level that holds the older guide, and a button for it to point at.
class GuideTest : public PlayTest {
protected:
    // No table has texts for the guide's items.
    ~GuideTest() override
    {
        // Runs before the base class is destroyed, so the base no longer finds these entries in
        // the log.
        std::erase_if(log, [](const LogEntry& entry) { return entry.text.find("tutorial_") != std::string::npos; });
    }

    // Needs a started level, since it uses the current world and company 0. A second call
    // overwrites guide and target, so keep copies of the first pair if they are still wanted.
    void AddGuide()
    {
        const Wiring wiring;
        GameObject& canvas = Canvas::Create(World::Current().GetSceneRoot(), "Guide", UiLayer::Tutorial).GetObject();
        guide = canvas.Add<TutorialManager>();
        guide->tutorialCompany = CompanyAt(0);
        const auto maskLayout = [this](GuideMask& mask) {
            return Group(Element("TargetArea").Fill(Transparent, 0).BlockTaps().Add<GuideMaskListener>([&](auto& hole) {
                hole.mask = mask;
            }),
                Element("Bounce").Into(mask.bounce), Number(Theme::Body).Into(guide->description))
                .Stretch();
        };
        Group(PrimaryButton()
                  .Named("Target")
                  .Pin({0.7f, 0.3f}, {}, {300, 150})
                  .Into(target)
                  .OnClick(*this, [this] { ++clicks; }),
            Element("Nowhere").Into(guide->emptyRectTransform), Element("Top").Into(guide->topMentor),
            Element("Bottom").Into(guide->bottomMentor), View<GuideMask>("Mask", maskLayout).Into(guide->guideMask))
            .Stretch()
            .BuildIn(canvas);
    }

    // Steps after the tap so that the click is handled before the caller looks at the result.
    void TapTarget()
    {
        Tap(target->GetScreenRect().Center());
        Step();
    }

    bool IsMaskShown() const { return guide->guideMask->GetObject().IsActiveSelf(); }

    Ref<TutorialManager> guide;
    Ref<RectTransform> target;
    int clicks = 0;
};

TEST_F(GuideTest, WalksThroughItsItemsAndSavesThoseThatAskForIt)
{
    StartFrom(*this);
    AddGuide();
    int started = 0;
    guide->items = {{.onTop = true},
        {.savedState = true,
            .holeClickCount = 2,
            .targetObj = target,
            .actionAtStartStep = {*this, [&] { ++started; }},
            .pauseAfter = 1},
        {}};

    Wait(2.2);
    EXPECT_TRUE(guide->topMentor->IsActiveSelf());
    Tap(Elsewhere);
    Wait(0.6);
    ASSERT_EQ(guide->step, 0) << "A tap just after a message appears is ignored.";
    // The first item doesn't ask to be saved, so no key may exist yet.
    EXPECT_FALSE(Prefs().HasKey(TutorialGates::LegacyKey));

    Tap(Elsewhere);
    Wait(1);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(platform.GetStorage().values.contains(TutorialGates::LegacyKey));
    EXPECT_FALSE(CanTap("Footer/Shop"));
    // This item waits for two clicks on its target, so a tap elsewhere must neither count nor move
    // it on.
    Tap(Elsewhere);
    TapTarget();
    EXPECT_TRUE(IsMaskShown());
    TapTarget();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(IsMaskShown());

    Wait(2);
    EXPECT_EQ(guide->step, 2);
    // Clears what the end of the guide is expected to set, so the active task below can't be left
    // over from the start.
    Level().playState = false;
    Level().GetGameTask() = {};
    Tap(Elsewhere);
    Step();
    EXPECT_FALSE(guide->IsInProgress());
    EXPECT_FALSE(IsMaskShown());
    EXPECT_TRUE(Level().GetGameTask().isActive());
    // Holds the index of the last item that asked to be saved, 1, although the guide went on to
    // step 2.
    EXPECT_EQ(Prefs().GetInt(TutorialGates::LegacyKey), 1);
}

TEST_F(GuideTest, ASecondCopyLeavesTheFirstWithItsMask)
{
    StartFrom(*this);
    AddGuide();
    const Ref<TutorialManager> first = guide;
    const Ref<RectTransform> firstTarget = target;
    AddGuide();
    Step();
    // The second guide has removed itself, which empties the reference to it.
    EXPECT_FALSE(guide);

    guide = first;
    target = firstTarget;
    guide->items = {{.targetObj = target}};
    Wait(2.2);
    EXPECT_EQ(GuideMask::Self, guide->guideMask);
    EXPECT_TRUE(IsMaskShown());
    TapTarget();
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuideTest, ResumesAndAsksOnlyForTheSharesThatAreMissing)
{
    struct Case {
        int savedStep;
        MadeUpSave save;
        int shownStep;
        int clicks;
    };
    // The guide resumes one past the saved step. With 4 dividend shares, step 6 asks for 10 - 4 =
    // 6 clicks; with 10 it is skipped, and step 7 keeps its own 9. Two voting shares bring step 10
    // down to 7 clicks, and four bring step 17 down to 8.
    for (const Case& test : {Case{5, {.dividendShares = 4}, 6, 6}, Case{5, {.dividendShares = 10}, 7, 9},
             Case{9, {.votingShares = 2}, 10, 7}, Case{16, {.votingShares = 4}, 17, 8}}) {
        StartFrom(*this, test.save);
        // Saved before the guide is added, so that it finds the step when it starts.
        Prefs().SetInt(TutorialGates::LegacyKey, test.savedStep);
        AddGuide();
        // Nineteen items make indices 0 to 18 valid, enough for the highest step shown, 17.
        guide->items.assign(19, {.holeClickCount = 9, .targetObj = target});
        Wait(2.3);
        ASSERT_EQ(guide->step, test.shownStep);
        EXPECT_EQ(guide->items[guide->step].holeClickCount, test.clicks);
    }

    guide->guideMask->SkipTutorialClick();
    EXPECT_FALSE(IsMaskShown());
    // Skipping stores 100, which lies past the last item.
    EXPECT_EQ(Prefs().GetInt(TutorialGates::LegacyKey), 100);
}

} // namespace
