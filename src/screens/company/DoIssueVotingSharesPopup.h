#pragma once

#include "engine/math/Color.h"
#include "screens/common/PopupController.h"

class Button;
class Company;
class Graphic;
class Logic;
class TextGraphic;

/// Shows what a share issue would bring, and makes it. Closing it forgets the company.
class DoIssueVotingSharesPopup : public PopupController {
public:
    Ref<TextGraphic> VotingSharesBeforeAmountText;
    Ref<TextGraphic> VotingSharesAfterAmountText;
    Ref<TextGraphic> DividendSharesBeforeAmountText;
    Ref<TextGraphic> DividendSharesAfterAmountText;
    Ref<TextGraphic> VotingShareCostText;
    Ref<TextGraphic> RewardAmountText;
    Ref<Button> ConfirmButton;
    Ref<Graphic> ConfirmButtonText;
    Ref<TextGraphic> IssueCostText;
    /// Shown instead of `content` and the button once the company has made its last issue.
    Ref<Graphic> MaxLevelDescription;
    Ref<GameObject> content;
    Color successColor;
    Color failColor;

    void SetData(Company& shown);
    void UpdateMoneyCost();
    void UpdateLabels() override;
    /// An issue closes every screen, so that the player sees the building grow.
    void DoIssueVotingSharesClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SetCompany(Company& shown);
    void UnsetCompany();
    void ShowTerms();
    void SetLabels();

    bool haveAllShares = false;
    Ref<Company> company;
    Ref<Logic> logicOwner;
};
