#pragma once

#include "base/Event.h"
#include "engine/math/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Company;
class Image;
class TextGraphic;

/// One company's row in the companies table. While it is visible it follows every price change.
class CompanyTableInfo : public Component {
public:
    Ref<Image> companyLogo;
    Ref<TextGraphic> companyNameText;
    Ref<TextGraphic> deltaPercentText;
    Ref<Button> eventButton;
    Ref<Image> shevronIcon;
    Ref<TextGraphic> votingSharesAmount;
    Ref<TextGraphic> caseText;
    Ref<TextGraphic> caseProfitText;
    Color raiseColor;
    Color fallColor;
    /// Pointing up, by the strength of the event.
    std::array<Sprite, 3> shevrons;

    /// `closeAction` closes the table.
    void SetData(Company& shown, Callback<> closeAction);
    void UpdateData();
    void SetVisible(bool visible);

    Company& GetCompany() const { return *company; }
    bool HaveShares() const;
    /// Lowest first: running events by their turn, then the other companies by id.
    int GetOrderByEvent() const;
    /// Highest first: holders by their shares, then the other companies by id.
    int GetOrderByVotingShares() const;

    void ShowCompayClick();
    /// The table stays open.
    void ShowCompanyEventClick();

private:
    void ShowProfit(float percent);
    void ShowChange(float change);
    void ShowEvent(int direction);

    Ref<Company> company;
    Callback<> CloseAction;
    bool isVisible = false;
};
