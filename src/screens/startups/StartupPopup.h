#pragma once

#include "engine/math/Color.h"
#include "screens/common/PopupController.h"

class Button;
class Graphic;
class Image;
class StartupCompany;
class TextGraphic;

/// Shows what a startup earns, collects it, and sells its next item for money or a video. A purchase closes it.
class StartupPopup : public PopupController {
public:
    Ref<Graphic> companyName;
    Ref<Image> logo;
    Ref<Image> itemImage;
    Ref<Graphic> itemName;
    Ref<TextGraphic> buyCount;
    Ref<TextGraphic> costText;
    Ref<Button> buyButton;
    Ref<Button> incomeButton;
    Ref<TextGraphic> incomeButtonText;
    /// Each of these three is a direct child of its row, which is turned round with the label's alignment.
    Ref<TextGraphic> itemIncomeLabel;
    Ref<TextGraphic> itemPeriodLabel;
    Ref<TextGraphic> totalIncomeLabel;
    Ref<TextGraphic> period;
    Ref<TextGraphic> income;
    Ref<TextGraphic> totalIncome;
    Color successColor;
    Color failColor;
    Ref<Button> adsButton;

    /// Fills and shows it. It follows the language, the wallet and the startup's income until it closes.
    void SetData(StartupCompany& startup);
    void SetLabels();
    void UpdateCollectButton();
    void ChangeMoneyEvent();
    void ApplyColumnAlignments();

    void BuyClick();
    void AdsClick();
    void CollectButtonCLick();

protected:
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();

    Ref<StartupCompany> startupCompany;
};
