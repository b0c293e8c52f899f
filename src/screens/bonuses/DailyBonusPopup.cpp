/*
 * Runs the daily bonus from the due check to the payout. SetDataAndShow restarts the wait, hides
 * the buttons and schedules the popup; a pick then draws the reward, plays the opening and brings
 * the buttons back by a routine. The drawn currency and amount stay in fields, where a watched
 * video can double them, until the claim pays them out and closes the popup. The reward is
 * therefore settled before the opening animation reveals it.
 */
#include "screens/bonuses/DailyBonusPopup.h"

#include "base/Random.h"
#include "base/format/MyUtilits.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/effects/UiParticles.h"
#include "engine/ui/graphics/Image.h"
#include "screens/bonuses/TimeMark.h"
#include "screens/common/RewardedButton.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/MyAnalytics.h"
#include "simulation/Logic.h"
#include "simulation/StoreScreenshotRuntimeMode.h"
#include "simulation/ports/RewardedAds.h"

namespace {

constexpr double HoursBetweenBonuses = 24;
/// Leaves the player time to take the offline income first.
constexpr float ShowDelay = 14;

} // namespace

bool DailyBonusPopup::IsReadyToShow() const
{
    // The tutorial is tested first because loading a missing mark also writes one: for a new
    // player the 24 hours start at the first check after the tutorial.
    return !Logic::instance->IsTutorialActive() &&
        (DateTime::Now() - TimeMark::LoadDate(MarkKey)).TotalHours() >= HoursBetweenBonuses;
}

void DailyBonusPopup::SetDataAndShow()
{
    if (StoreScreenshotRuntimeMode::IsActive() || !IsReadyToShow())
        return;
    BindRewardedButton(*adsBonusButton, AdsManager::DailyBonusPlacement);
    PlayIntro();
    adsWatched = 0;
    ShowButtons(false);
    // The wait restarts when the offer is scheduled, not when it is claimed, so an offer left
    // unclaimed uses up its turn.
    TimeMark::SaveCurrentDate(MarkKey);
    Tweens::DelayedCall(*this, ShowDelay, [this] { Show(); });
}

void DailyBonusPopup::PlayIntro()
{
    casesIntroAnim = Tweens::NewSequence(*this);
    for (const Ref<Image>& closed : GetCases())
        casesIntroAnim.Append(Tweens::ShakeRotation(closed->GetTransform(), {.strength = Vec3(30), .randomness = 50}));
    casesIntroAnim.AppendInterval(2).SetDelay(3).SetLoops(20);
}

void DailyBonusPopup::CaseClick(int caseNumber)
{
    // The exchange sets the flag and returns its old value, so a second tap can't draw another
    // reward or start a second opening.
    if (std::exchange(casePicked, true))
        return;
    SetBonus();
    // The wobble must end before the opening starts to tween the same transforms.
    casesIntroAnim.Complete();
    PlayOpening(caseNumber);
    StartRoutine(ShowButtonsCoroutine());
}

void DailyBonusPopup::PlayOpening(int caseNumber)
{
    // Case numbers start at 1 and the array at 0; at() throws for a number outside 1 to 3.
    const Ref<Image> picked = GetCases().at(caseNumber - 1);
    Transform& chosen = picked->GetTransform();
    const Sequence opening = Tweens::NewSequence(*this);
    // The middle case already stands where the opening takes place, so it skips the one-second
    // move.
    if (picked != case_2)
        opening.Append(Tweens::LocalMove(chosen, case_2->GetTransform().GetLocalPosition(), 1));
    opening.Append(Tweens::Scale(chosen, 2.0f, 1))
        .Append(Tweens::Scale(chosen, 0.0f, 0.1f).OnComplete([this] { confetti->Play(); }))
        .Append(Tweens::Fade(*caseOpened, 1, picked == case_3 ? 0.2f : 1))
        .Insert(0, Tweens::Fade(*_hint, 0, 1));
    for (const Ref<Image>& other : GetCases()) {
        if (other != picked)
            opening.Insert(0, Tweens::Fade(*other, 0, 1));
    }
    // The moment when the picked case has finished growing. A side case moves from 0 to 1 and
    // grows from 1 to 2; the middle one grows from 0 to 1. The reward follows half a second later,
    // at 2.5 or 1.5.
    const float burstTime = picked == case_2 ? 1 : 2;
    opening.Insert(burstTime, Tweens::ShakeScale(caseOpened->GetTransform(), {}));
    InsertReward(opening, burstTime + 0.5f);
}

void DailyBonusPopup::InsertReward(const Sequence& opening, float time)
{
    Transform& reward = rewardGO->GetTransform();
    const Vec3 inCase = caseOpened->GetTransform().GetLocalPosition();
    // From() turns the move round: the reward starts at the open case and ends at its own place.
    // Both positions are local, so they match only under a common parent.
    opening.Insert(time, Tweens::Scale(reward, 1.0f, 1).SetEase(Ease::OutSine))
        .Insert(time, Tweens::LocalMove(reward, inCase, 0.5f).From().SetEase(Ease::OutSine));
}

Routine DailyBonusPopup::ShowButtonsCoroutine()
{
    co_await Seconds{3};
    ShowButtons(true);
}

void DailyBonusPopup::ShowButtons(bool show)
{
    adsBonusButton->GetObject().SetActive(show);
    getButton->GetObject().SetActive(show);
}

void DailyBonusPopup::SetBonus()
{
    const auto draw = [](int min, int end) { return static_cast<float>(Random::Range(min, end)); };
    const Logic& logic = *Logic::instance;
    const int lot = Random::Range(0, 9);
    if (lot < 5)
        SetReward(Curr::Money, draw(5, 15) * 60 * logic.GetTotalPlayerIncomePerTick() / logic.trendTimerMax, money);
    else if (lot < 8)
        SetReward(Curr::Gold, draw(10, 30), gold);
    else
        SetReward(Curr::Platina, draw(5, 15), platina);
}

void DailyBonusPopup::SetReward(Curr currency, float value, const Sprite& picture)
{
    rewardType = currency;
    rewardValue = value;
    rewardDoubled = false;
    rewardImage->sprite = picture;
    rewardValueText->SetText(
        currency == Curr::Money ? MyUtilits::FormatMoney(value, true) : std::to_string(ToInt(value)));
}

void DailyBonusPopup::AdsClick()
{
    RewardedAds::current->ShowRewardedAd(AdsManager::DailyBonusPlacement, {*this, &DailyBonusPopup::DoubleReward});
}

void DailyBonusPopup::DoubleReward()
{
    // Hiding the button keeps one reward from being doubled again.
    adsBonusButton->GetObject().SetActive(false);
    // The label keeps the single amount, while the field holds the product: a reward of 20 reads
    // "20 x2" and pays 40.
    rewardValueText->SetText(rewardValueText->GetText() + " x2");
    rewardDoubled = true;
    rewardValue *= 2;
    confetti->Play();
}

void DailyBonusPopup::GetRewardButtonClick()
{
    // The amount already includes any doubling; the multiplier below only informs analytics.
    switch (rewardType) {
    case Curr::Money: Logic::instance->AddMoney(rewardValue); break;
    case Curr::Gold: Logic::instance->AddGold(rewardValue); break;
    case Curr::Platina: Logic::instance->AddPlatina(rewardValue); break;
    }
    if (MyAnalytics::Instance)
        MyAnalytics::Instance->DailyBonusClaimed(GetRewardType(), rewardValue, rewardDoubled ? 2 : 1);
    CloseClick();
}

std::string DailyBonusPopup::GetRewardType() const
{
    return Logic::GetAnalyticsRewardType(rewardType);
}
