#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "screens/common/UIWindowController.h"
#include "simulation/companies/CompanyEnums.h"

class AddDividendSharesAdsButton;
class AutoModeButton;
class Button;
class Company;
class Graphic;
class GUIManager;
class Image;
class LineChart;
class Logic;
class ParameterComplexView;
class Shine;
class SlicedFilledImage;
class TextGraphic;
class UiParticles;

namespace Localization {
class LocalizationService;
}

/// One company's trading screen. It follows the company, the wallet and the language from SetData() until it closes.
class CompanyWindow : public UIWindowController {
public:
    Ref<TextGraphic> companyTitleText;
    Ref<Image> companyLogo;
    Ref<TextGraphic> votingSharesAmountText;
    Ref<TextGraphic> votingSharesLastCostText;
    Ref<TextGraphic> votingSharesPeriodText;
    Ref<TextGraphic> votingShareCostText;
    Ref<TextGraphic> votingShareBuyCostText;
    Ref<TextGraphic> votingShareSellCostText;
    Ref<SlicedFilledImage> votingSharesAmountFillImage;
    Ref<Button> buyVotingShareButton;
    Ref<Button> sellVotingShareButton;
    Ref<Button> buyDividendShareButton;
    Ref<TextGraphic> dividendSharesAmountText;
    /// The way to the next tenth share, which pays gold.
    Ref<SlicedFilledImage> dividendSharesAmountFill;
    Ref<TextGraphic> dividendSharesMainCostText;
    Ref<TextGraphic> dividendSharesCostText;
    Ref<Graphic> dividendSharesIncomeTimerText;
    Ref<TextGraphic> dividendSharesIncomeText;
    Ref<GameObject> parametersParent;
    Template<ParameterComplexView> parameterPrefab;
    Ref<Button> holdingButton;
    Ref<Graphic> playerIncomeButtonTitle;
    Ref<TextGraphic> playerIncomeButtonValueText;
    Ref<SlicedFilledImage> playerIncomeFillImage;
    Ref<GameObject> incomeBounceObject;
    Ref<Shine> shiny;
    Ref<LineChart> chart;
    Ref<AutoModeButton> autoButton;
    Ref<Button> doSplitButton;
    /// Shown only while an issue is possible.
    Ref<Button> doSplitButtonSecond;
    Ref<Button> eventButton;
    Ref<UiParticles> moneyPS;
    Ref<GameObject> controlStake;
    /// Keys and swipes switch companies only while this is on.
    Ref<GameObject> _switchCompanyGO;
    Ref<GameObject> upDoSplit;
    Ref<GameObject> upDoHolding;
    Ref<AddDividendSharesAdsButton> freeSharesButton;

    void SetData(Company& newCompany);
    /// Refreshes everything that trades and ticks change.
    void UpdateData();
    /// Leaves alone a voting-share button that the tutorial has taken over.
    void UpdateTradeButtons();
    /// The share of the screen that the header leaves free for the building, whatever the header's scale.
    bool TryGetDetailCameraViewport(Rect& viewport) const;
    /// Takes effect with the next refresh.
    void SetChartCountToLow() { chartCount = ShortestRange; }

    // The trades test neither funds nor caps: their buttons are disabled instead.
    void BuyVotingShareClick();
    void SellVotingShareClick();
    void BuyDividendShare();
    /// Collects what waits, and hurries the income timer in any case.
    void IncomeButtonClick();
    void AutoButtonCLick();
    void ShowDoIssueVotingSharesButtonClick();
    void ShowDividendSharesInfoPopupClick();
    void ShowEventPopup();
    void ChangeChartCountClick();
    void ShowHolding();
    void NextCompanyClick();
    void PreviousCompanyClick();
    /// Whether a swipe that ends now is meant for the window: not for a button, a popup over it, or the tutorial.
    bool TakesSwipe() const;

private:
    static constexpr int ShortestRange = 1;
    static constexpr int LongestRange = 3;

    void Update() override;
    void OnDestroy() override;
    void SetCompany(Company& newCompany);
    void UnsetCompany();
    void OfferFreeShares();
    bool CanOfferFreeShares() const;
    void Trade(void (Company::*trade)());
    void SwitchCompany(CompanyIterator direction);
    bool CanSwitch() const;

    // What it shows: CompanyWindowDisplay.cpp.
    void UpdateDataHard();
    void UpdateVotingShares();
    void UpdateIncome();
    void UpdateDividendShares();
    void UpdateMarkers();
    void UpdateLabels();
    void UpdateChart();

    Ref<Company> company;
    Ref<Localization::LocalizationService> localizationOwner;
    Ref<Logic> logicOwner;
    Ref<GUIManager> guiOwner;
    /// The chart's range, in sixties of ticks.
    int chartCount = LongestRange;
};
