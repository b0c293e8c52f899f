/*
 * Declares a popup that holds one offer at a time: the company, a copy of its parameter and the
 * last prices shown. The offer is set by SetData and emptied on disabling, while separate
 * references remember which objects it is subscribed to.
 */
#pragma once

#include "engine/math/Color.h"
#include "screens/common/PopupController.h"
#include "simulation/parameters/CompanyParameter.h"

#include <optional>

class Button;
class Company;
class Graphic;
class Logic;
class ParameterComplexView;
class TextGraphic;

/// Offers one more level of a parameter, for money and platina or for a video. Closing it forgets the company.
class BoostParameterPopup : public PopupController {
public:
    Ref<ParameterComplexView> parameterView;
    Ref<TextGraphic> companyNameText;
    Ref<TextGraphic> levelText;
    /// The level that the holding gives.
    Ref<TextGraphic> boostLevelText;
    Ref<TextGraphic> maxLevelText;
    Ref<TextGraphic> moneyCostText;
    Ref<TextGraphic> platinaCostText;
    Ref<Graphic> warningText;
    Ref<Button> boostButton;
    Color successColor;
    Color failColor;
    Ref<Button> adsButton;

    void SetData(Company& shown, const CompanyParameter& shownParameter);
    void UpdateMoneyCost();
    void UpdatePlatinaCost();
    void UpdateLabels() override;
    void BoostButtonClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Subscribe();
    void Unsubscribe();
    void ShowLevels();
    void WatchAd();
    // Reads the optional without a check, so call it only while a parameter is set.
    bool IsAtMaximum() const { return parameter->level >= parameter->maxLevel; }

    float moneyCost = 0;
    int platinaCost = 0;
    // Taken once in SetData; later changes of the holding don't reach it.
    bool hasStake = false;
    Ref<Company> company;
    std::optional<CompanyParameter> parameter;
    // The objects whose events are subscribed to now; null when there are none.
    Ref<Company> subscribedCompany;
    Ref<Logic> subscribedLogic;
};
