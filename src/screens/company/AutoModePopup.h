#pragma once

#include "engine/math/Color.h"
#include "engine/resources/Sprite.h"
#include "screens/common/PopupController.h"
#include "simulation/companies/CompanyEnums.h"

class Button;
class Company;
class Graphic;
class Image;
class TextGraphic;

/// Offers a company's next step of automation, for money and gold or for a video.
class AutoModePopup : public PopupController {
public:
    Ref<Graphic> titleText;
    Ref<Image> icon;
    Ref<Graphic> description;
    Ref<Button> actionButton;
    Ref<Graphic> actionButtonText;
    Ref<TextGraphic> moneyCostText;
    Ref<TextGraphic> goldCostText;
    Sprite autoWorkSprite;
    Sprite autoIncomeSprite;
    Color successColor;
    Color failColor;
    Ref<Button> adsButton;

    /// `onUpgraded` may be empty.
    void SetData(Company& shown, Callback<> onUpgraded);
    /// Takes and shows the price that would be charged now; it moves with the share price.
    void UpdateMoneyCost();
    void UpdateLabels() override;
    void ActionButtonClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void WatchAd();

    Callback<> action;
    Ref<Company> company;
    float moneyCost = 0;
    int goldCost = 0;
    /// The mode before the step on offer.
    AutoMode autoMode = AutoMode::Empty;
};
