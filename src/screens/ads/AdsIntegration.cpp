/*
 * Connects the game to rewarded videos. Three methods pass their callback straight to the ads
 * manager, while the others fill the shared `AdsPopup` and leave the video to its button. For a
 * moving object the reward is drawn when the popup is built, and it is paid by the callback given
 * to the popup.
 */
#include "screens/ads/AdsIntegration.h"

#include "base/Random.h"
#include "engine/scene/SingleInstance.h"
#include "screens/GUIManager.h"
#include "screens/ads/AdsPopup.h"
#include "services/ads/AdsManager.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"

namespace {

constexpr int BoostMultiplier = 2;
constexpr int BoostMinutes = 5;
/// An income that would pay less than this is replaced by a drawn number of notes.
constexpr float SmallestMoneyGift = 1000;
constexpr float Note = 50;

// What a car or a plane can bring: money worth `incomeTicks` ticks of income, or the flat `gold`.
// The note counts apply when that income is too small, and both ends can be drawn.
struct Gift {
    float incomeTicks;
    int fewestNotes;
    int mostNotes;
    float gold;
};

constexpr Gift CarGift{35, 20, 29, 25};
constexpr Gift PlaneGift{50, 30, 49, 35};

AdsPopup& BuildOffer(const std::string& placement)
{
    // The same popup serves each offer, so `Build` has to come first to clear the rewards of the
    // one before.
    return GUIManager::instance->adsPopup->Build().SetPlacementTag(placement);
}

void OfferMoney(AdsPopup& popup, const Gift& gift)
{
    Logic& logic = *Logic::instance;
    float amount = logic.GetTotalPlayerIncomePerTick() * gift.incomeTicks;
    // With an income of 20 a tick, a car gives 20 * 35 = 700, which is under 1000, so 20 to 29
    // notes are drawn instead, worth 1000 to 1450. At 40 a tick the 1400 stands. The added 1 is
    // there because the upper bound is not drawn.
    if (amount < SmallestMoneyGift)
        amount = Random::Range(gift.fewestNotes, gift.mostNotes + 1) * Note;
    // `amount` is captured by value: the player is paid what was worked out when the offer was
    // built, even if the income changes during the video.
    const auto pay = [&logic, amount] {
        logic.AddMoney(amount);
        logic.AddTotalMoneyIncome(amount);
        GUIManager::instance->ShowFlyObject(FlyType::Money);
    };
    popup.AddMoney(amount).AddRewardCallback({logic, pay});
}

void OfferGold(AdsPopup& popup, const Gift& gift)
{
    Logic& logic = *Logic::instance;
    popup.AddGold(gift.gold).AddRewardCallback({logic, [&logic, gold = gift.gold] { logic.AddGold(gold); }});
}

} // namespace

void AdsIntegration::ShowAutoAndShare(Callback<> callback)
{
    AdsManager::instance->ShowRewardedAd(AdsManager::AutomationPlacement, std::move(callback));
}

void AdsIntegration::ShowStartupFreeItem(Callback<> callback)
{
    AdsManager::instance->ShowRewardedAd(AdsManager::StartupItemPlacement, std::move(callback));
}

void AdsIntegration::ShowParameterUpgrade(Callback<> callback)
{
    AdsManager::instance->ShowRewardedAd(AdsManager::ParameterUpgradePlacement, std::move(callback));
}

void AdsIntegration::ShowMultiplyerAds(Callback<> callback)
{
    // The two numbers only fill in the text. The boost itself is whatever `callback` starts, so
    // changing them here does not change it.
    BuildOffer(AdsManager::IncomeMultiplierPlacement)
        .AddLocalizedOptReward("ads_income_multiplyer", {BoostMultiplier, BoostMinutes})
        .AddRewardCallback(std::move(callback))
        .Show();
}

void AdsIntegration::ShowMovingObjectAds(MovingObjectType type)
{
    const Gift& gift = type == MovingObjectType::Car ? CarGift : PlaneGift;
    AdsPopup& popup = BuildOffer(AdsManager::MovingObjectPlacement);
    if (Random::Range(0, 3) != 0)
        OfferMoney(popup, gift);
    else
        OfferGold(popup, gift);
    popup.Show();
}

void AdsIntegration::ShowAddDivSharesAds(Company& company)
{
    // The text and the gift use the same constant, so the number promised is the number added.
    BuildOffer("plus_div_shares")
        .AddLocalizedOptReward("ads_add_divivend_shares", {FreeDividendShares})
        .AddRewardCallback({company, [&company] { company.AddFreeDividendShares(FreeDividendShares); }})
        .Show();
}

void AdsIntegration::Awake()
{
    // Only the object that claims `instance` is kept across scenes.
    if (ClaimInstance(instance, *this))
        GetObject().KeepAcrossScenes();
}
