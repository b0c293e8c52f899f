#pragma once

#include "screens/common/PopupController.h"

#include <string>

class Button;
class Company;
class ParameterBlock;
class RectTransform;

/// Breaks a dividend share's income and period down into the company's parameters. It grows downwards with them.
class DividendSharesInfoPopup : public PopupController {
public:
    /// Both hang by their centres from the top of their parent.
    Ref<ParameterBlock> incomeBlock;
    Ref<ParameterBlock> speedBlock;
    /// While the tutorial runs, each fill hands it the last parameter's button.
    Callback<Button&> setTutorialParameterButton;

    /// From now on, any parameter upgrade runs `onUpgraded`, which may be empty, and closes the popup.
    void SetData(Company& shown, Callback<> onUpgraded);
    void UpdateParameterCallback();
    void UpdateLabels() override;

    static std::string FormatSpeed(float speed);
    std::string GetBaseSpeedText() const;
    std::string GetTotalSpeedText() const;

private:
    void OnDestroy() override;
    void FillBlocks();
    void MeasureOnce();
    void ApplyLayout();

    Ref<Company> company;
    Callback<> updateCompanyWindowAction;
    Ref<Button> lastParamButton;
    Ref<RectTransform> windowRectTransform;
    Ref<RectTransform> incomeRectTransform;
    Ref<RectTransform> speedRectTransform;
    float regularWindowHeight = 0;
    float regularWindowPositionY = 0;
    float regularIncomeHeight = 0;
    float regularSpeedHeight = 0;
    float blocksTopInset = 0;
    float blocksSpacing = 0;
    bool layoutInitialized = false;
};
