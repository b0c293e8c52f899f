#pragma once

#include "engine/math/Math.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Template.h"
#include "screens/common/CanvasWidget.h"
#include "simulation/ports/WidgetViews.h"

class Button;
class Graphic;
class Image;
class ParameterWidgetView;
class SlicedFilledImage;
class TextLabel;
class UiParticles;

/// The card over a company's building, with its price, parameters and income.
class CompanyWidget : public CanvasWidget, public CompanyView {
public:
    Ref<GameObject> parametersParent;
    Template<ParameterWidgetView> parameterWidgetPrefab;
    Ref<Company> company;
    Ref<Button> incomeButton;
    /// Opens the company window.
    Ref<Button> mainButton;
    Ref<TextLabel> incometext;
    Ref<TextLabel> companyName;
    Ref<Image> companyLogo;
    Ref<TextLabel> votingShareCostText;
    Ref<TextLabel> diffVotingShareCostText;
    /// The arrow that shows while the company is in the news.
    Ref<Image> raiseImage;
    Ref<GameObject> wiggleObject;
    /// The income timer.
    Ref<SlicedFilledImage> fillImage;
    Sprite raise;
    Sprite fall;
    /// Of the price change.
    Color raiseColor;
    Color fallColor;
    Ref<UiParticles> moneyParticles;
    /// Animates whenever its object is switched on.
    Ref<TextLabel> incomeNotifyText;
    Ref<Graphic> holdingIndicator;

    void SetData(Company& value) override;
    void SetHolding(Color holdingColor) override;
    void UpdateLabels() override;
    /// Announces `income` unless it is 0, and offers `accumulation` on the income button if `show` is set.
    void SetIncome(float income, float accumulation, bool show) override;
    void AddParameterWidget(ParameterType type, int level, int holdingLevel, int maxLevel) override;
    void ClearParameterWidgets() override;
    void UpdateButtons() override {}

    void IncomeButtonClick();
    void ShowCompanyWindow();
    void BuyShareClick();
    void SellShareClick();

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    Vec3 initialScale{1};
};
