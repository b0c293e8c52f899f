#pragma once

#include "engine/resources/Sprite.h"
#include "engine/scene/Template.h"
#include "localization/formatting/LocalizedTextSegment.h"
#include "screens/common/PopupController.h"
#include "simulation/wallet/Curr.h"

class Button;
class CurrItem;
class Graphic;

/// Offers a reward for watching a video. Start with Build(), chain the rest, and end with Show().
class AdsPopup : public PopupController {
public:
    Ref<GameObject> rewardGroup;
    Template<CurrItem> currencyPrefab;
    Ref<Graphic> optRewardDescriptionText;
    Ref<Button> adsButton;
    Sprite money;
    Sprite gold;
    Sprite platina;

    /// Forgets the rewards of the last offer.
    AdsPopup& Build();
    AdsPopup& SetPlacementTag(std::string tag);
    AdsPopup& AddMoney(float amount);
    AdsPopup& AddGold(float amount);
    /// Describes a reward that is no currency.
    AdsPopup& AddLocalizedOptReward(std::string key, std::vector<LocalizedTextValue> arguments);
    AdsPopup& AddRewardCallback(Callback<> callback);

    /// Asks for the video and closes, whether or not it is shown.
    void ShowAdsClick();
    void UpdateLabels() override;

protected:
    void OnDestroy() override;

private:
    AdsPopup& AddCurrency(Curr currency, float amount);

    Callback<> rewardCallback;
    std::string placementTag;
    std::string optRewardLocalizationKey;
    std::vector<LocalizedTextValue> optRewardLocalizationArguments;
};
