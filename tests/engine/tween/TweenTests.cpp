/*
 * Checks eases and tweens by waiting a chosen time and comparing the position, scale or call count
 * that is left behind. The fixture's mover starts at height 0, which the relative and returning
 * moves rely on.
 */
#include "base/time/Clock.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

class TweenTest : public EngineTest {
protected:
    GameObject& object = Root().AddChild("Mover");
    Transform& mover = object.GetTransform();

    float Y() const { return mover.GetLocalPosition().y; }
};

TEST(Ease, CurvesAreContinuousFromStartToEnd)
{
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutElastic); ++ease) {
        // With steps of a thousandth, a jump anywhere in a curve shows up as a difference above
        // 0.02.
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Evaluate(Ease(ease), i / 1000.0f), Evaluate(Ease(ease), (i + 1) / 1000.0f), 0.02) << ease;
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly)
{
    int completions = 0;
    const Tween tween =
        Tweens::LocalMoveY(mover, 0.3f, 1).SetDelay(1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Wait(0.5);
    // Moved during the delay, so the tween must start from 10.3; at half its duration it is
    // halfway to 0.3, at 5.3.
    mover.SetLocalPosition({0, 10.3f, 0});
    Wait(1);
    EXPECT_NEAR(Y(), 5.3f, 1e-3);
    Wait(0.5);
    EXPECT_EQ(Y(), 0.3f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, FromJumpsAtOnceAndReturns)
{
    Tweens::LocalMoveY(mover, -100, 0.5f).From();
    EXPECT_EQ(Y(), -100);
    Wait(0.5);
    EXPECT_EQ(Y(), 0);
}

TEST_F(TweenTest, KeptSequenceRestartsFromItsFirstPlace)
{
    const Tween slide = Tweens::NewSequence(mover)
                            .Append(Tweens::LocalMoveY(mover, -100, 0.5f).SetRelative())
                            .Append(Tweens::LocalMoveY(mover, 100, 0.5f).SetRelative().SetDelay(1.5f))
                            .Keep()
                            .Pause();
    Wait(1);
    EXPECT_EQ(Y(), 0);
    // A run takes 0.5 down, 1.5 of delay and 0.5 up, so the first two runs are cut off during the
    // delay and 0.2 into the return, and the last one finishes.
    for (const double interruptAfter : {1.0, 2.2, 3.0}) {
        slide.Restart();
        EXPECT_EQ(Y(), 0);
        Wait(1);
        EXPECT_EQ(Y(), -100);
        Wait(interruptAfter - 1);
    }
    EXPECT_EQ(Y(), 0);
    EXPECT_FALSE(slide.IsPlaying());
}

TEST_F(TweenTest, EndlessLoopsNeitherDriftNorResistCompletion)
{
    const Tween bob = Tweens::NewSequence(mover)
                          .Append(Tweens::LocalMoveY(mover, 100, 1).SetRelative().SetEase(Ease::Linear))
                          .Append(Tweens::LocalMoveY(mover, -100, 0.3f).SetRelative())
                          .SetLoops(Tween::Forever);
    Tweens::ShakeScale(mover, {}).SetLoops(3);
    // Each loop lasts 1.3, so 13.5 is ten loops and 0.5 of the linear rise, at 50.
    Wait(13.5);
    EXPECT_NEAR(Y(), 50, 0.1);
    EXPECT_EQ(mover.GetLocalScale(), Vec3(1));
    bob.Complete();
    EXPECT_EQ(Y(), 0);
}

TEST_F(TweenTest, DiesWithItsTargetOrWhenKilled)
{
    int calls = 0;
    Tweens::DelayedCall(object, 1, [&] { ++calls; });
    Tweens::DelayedCall(*this, 1, [&] { ++calls; }).SetId(7);
    Tweens::Scale(mover, 2, 1).OnComplete([&] { ++calls; });
    Tweens::KillById(7);
    // Ends the first call and the scaling, which are tied to this object; the second call is tied
    // to the test and needed its id.
    object.Destroy();
    Wait(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, DelayedCallsIgnoreTheTimeScaleAndEachOthersFailures)
{
    Clock::SetTimeScale(0);
    bool called = false;
    Tweens::DelayedCall(object, 1, [] { throw std::runtime_error("first"); });
    Tweens::DelayedCall(object, 1, [&] { called = true; });
    // Unlike the delayed calls, this move obeys the time scale of 0 and stays put.
    Tweens::LocalMoveY(mover, 5, 0.5f);
    Wait(1);
    EXPECT_TRUE(called);
    EXPECT_EQ(Y(), 0);
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre(HasSubstr("first")));
}
