#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Template.h"
#include "screens/common/UIWindowController.h"
#include "simulation/holdings/HoldingIterator.h"
#include "simulation/parameters/ParameterMap.h"
#include "simulation/ports/WarningType.h"

class Button;
class Company;
class Graphic;
class HoldingCompanyView;
class SlicedFilledImage;
class TextGraphic;

/// Shows a company beside one candidate at a time, and founds, joins or disbands a holding with it.
class HoldingTreeWindow : public UIWindowController {
public:
    using Companies = std::vector<Ref<Company>>;

    Ref<GameObject> changeCompanyButtons;
    Ref<GameObject> mainCompanyParent;
    Ref<GameObject> otherCompaniesParent;
    Template<HoldingCompanyView> viewPrefab;
    Ref<Button> confirmButton;
    Ref<Graphic> confirmButtonText;
    Ref<GameObject> noCompaniesText;
    Ref<Graphic> statusText;
    Ref<TextGraphic> numCompaniesText;
    Ref<SlicedFilledImage> numCompaniesFill;
    Ref<TextGraphic> moneyCostText;
    Ref<TextGraphic> platinaCostText;
    /// Holds `platinaCostText` and its icon; hidden while the action takes no platina.
    Ref<GameObject> platinaPrice;
    Ref<GameObject> holdingFullText;
    Ref<Graphic> warningText;
    Color successColor;
    Color failColor;

    /// Rebuilds the cards for the candidate under the cursor. Follows the wallet and the language until it closes.
    void SetData(Company& company, HoldingIterator candidates);
    void ClearData();
    void SetLabels();
    void UpdateButtonMoney();
    void UpdateButtonPlatina();

    /// A refusal is a warning, and changes nothing. Disbanding asks first.
    void ConfirmClick();
    void ShowNextHolding();
    void ShowPreviousHolding();
    void CloseAndShowCompany();

    /// The sum of the own levels of each type. The main company counts once, whether or not it is listed.
    static ParameterMap GetSumParameters(const Company& mainCompany, const Companies& companies);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ReadCandidate();
    void CheckStake(const Company& company);
    void BuildCards();
    void ShowCount();
    void Subscribe();
    void Unsubscribe();
    void HandleClose();
    void Present(const Ref<Graphic>& renderer, std::string_view fieldName, std::string_view localizationKey);

    std::optional<WarningType> FindRefusal() const;
    /// Announces only what has happened: the price may have risen beyond the wallet since it was shown.
    bool TryUpdateHolding();
    void ShowCandidate(void (HoldingIterator::*move)());
    void SwitchToCompany(Company& company);

    HoldingIterator iterator{0};
    float moneyCost = 0;
    int platinaCost = 0;
    /// The player controls every company of the action.
    bool hasStake = false;
    bool isHolding = false;
    /// The candidate is the main company's own holding, so the action is to disband it.
    bool companyInHolding = false;
    bool holdingNotFull = true;
    bool noCompanies = true;
    Ref<Company> mainCompany;
    Companies othersList;
    std::string noStakeCompanyName;
};
