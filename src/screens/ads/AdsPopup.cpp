/*
 * Shows one offer at a time and starts its video. Callers chain the setup: `Build` clears the last
 * offer, then come the placement, the rewards and the callback, and showing it is last. The popup
 * only displays rewards; paying them is up to the callback, which is handed to the ads manager
 * when the button is tapped.
 */
#include "screens/ads/AdsPopup.h"

#include "engine/ui/Button.h"
#include "localization/StringExtension.h"
#include "localization/presentation/LocalizedTextView.h"
#include "screens/common/RewardedButton.h"
#include "screens/notices/CurrItem.h"
#include "services/ads/AdsManager.h"

// Clears the reward icons and the text, but not the placement or the callback. Those keep their
// old values until set, so each offer has to set both.
AdsPopup& AdsPopup::Build()
{
    rewardGroup->DestroyChildren();
    rewardGroup->SetActive(false);
    optRewardLocalizationKey.clear();
    optRewardLocalizationArguments.clear();
    optRewardDescriptionText->GetObject().SetActive(false);
    return *this;
}

AdsPopup& AdsPopup::SetPlacementTag(std::string tag)
{
    placementTag = std::move(tag);
    BindRewardedButton(*adsButton, placementTag);
    return *this;
}

AdsPopup& AdsPopup::AddMoney(float amount)
{
    return AddCurrency(Curr::Money, amount);
}

AdsPopup& AdsPopup::AddGold(float amount)
{
    return AddCurrency(Curr::Gold, amount);
}

AdsPopup& AdsPopup::AddLocalizedOptReward(std::string key, std::vector<LocalizedTextValue> arguments)
{
    // The key and arguments are stored, not just the finished text, so that `UpdateLabels` can
    // build it again without the caller.
    optRewardLocalizationKey = std::move(key);
    optRewardLocalizationArguments = std::move(arguments);
    UpdateLabels();
    optRewardDescriptionText->GetObject().SetActive(true);
    return *this;
}

AdsPopup& AdsPopup::AddRewardCallback(Callback<> callback)
{
    // There is one callback per offer, and a second call replaces the first. An offer with several
    // rewards has to pay them all in one.
    rewardCallback = std::move(callback);
    return *this;
}

void AdsPopup::ShowAdsClick()
{
    // The callback is not moved from, so the popup still holds it after the tap.
    AdsManager::instance->ShowRewardedAd(placementTag, rewardCallback);
    CloseClick();
}

void AdsPopup::UpdateLabels()
{
    // An offer with icons alone has no key, and its text stays hidden.
    if (optRewardLocalizationKey.empty())
        return;
    constexpr std::string_view field = "optRewardDescriptionText";
    const std::string text = Translate(optRewardLocalizationKey);
    std::vector<LocalizedTextSegment> segments;
    segments.reserve(optRewardLocalizationArguments.size());
    // Arguments are marked as left to right one by one, while the sentence around them follows the
    // locale's direction.
    for (const LocalizedTextValue& argument : optRewardLocalizationArguments)
        segments.push_back(LocalizedTextSegment::LeftToRight(argument));

    // Text without arguments is presented as it is and skips formatting. The income boost passes
    // two, so it takes the other branch.
    if (segments.empty())
        LocalizedTextView::Present(optRewardDescriptionText, this, field, text);
    else
        LocalizedTextView::FormatAndPresent(
            optRewardDescriptionText, this, field, text, LocalizedTextDirectionPolicy::Locale, segments);
}

void AdsPopup::OnDestroy()
{
    // The label is released while this popup still exists, before the base class tears down its
    // own part.
    LocalizedTextView::Release({optRewardDescriptionText});
    PopupController::OnDestroy();
}

AdsPopup& AdsPopup::AddCurrency(Curr currency, float amount)
{
    const Sprite& icon = currency == Curr::Platina ? platina : currency == Curr::Gold ? gold : money;
    // Only the display is cut to a whole number: 1234.7 appears as 1234, while the callback keeps
    // its own amount.
    currencyPrefab.Instantiate(*rewardGroup).SetData(std::trunc(amount), currency, icon);
    // `Build` left the group hidden, so it appears with the first currency and stays hidden for
    // offers that have only text.
    rewardGroup->SetActive(true);
    return *this;
}
