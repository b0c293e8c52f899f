/*
 * Paints one company's figures into a table row and supplies the keys that the table sorts by. The
 * row repaints on each cost update of its company, but only while it is visible. SetVisible
 * therefore repaints when it switches the row on, to catch up on what was missed.
 */
#include "screens/table/CompanyTableInfo.h"

#include "base/text/Culture.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/graphics/Image.h"
#include "screens/GUIManager.h"
#include "screens/common/Labels.h"
#include "simulation/companies/Company.h"

#include <fmt/core.h>

void CompanyTableInfo::SetData(Company& shown, Callback<> closeAction)
{
    company = shown;
    CloseAction = std::move(closeAction);
    // A new row is still invisible, so UpdateData below returns early and the name would otherwise
    // stay unset.
    companyNameText->SetText(company->companyName);
    company->UpdateCostEvent.Add(*this, &CompanyTableInfo::UpdateData);
    UpdateData();
}

void CompanyTableInfo::UpdateData()
{
    if (!isVisible)
        return;
    companyLogo->sprite = company->logo;
    companyNameText->SetText(company->companyName);
    votingSharesAmount->SetText(fmt::format("{}/{}", company->GetVotingShares(), company->GetMaxVotingShares()));
    ShowMoney(*caseText, company->GetCase());
    ShowProfit(company->GetCaseProfit());
    ShowChange(company->GetDiffVotingShareCostPercent());
    ShowEvent(company->GetEventDirection());
}

void CompanyTableInfo::SetVisible(bool visible)
{
    isVisible = visible;
    GetObject().SetActive(visible);
    UpdateData();
}

bool CompanyTableInfo::HaveShares() const
{
    return company->GetVotingShares() > 0;
}

int CompanyTableInfo::GetOrderByEvent() const
{
    return company->GetOrderByEvent();
}

int CompanyTableInfo::GetOrderByVotingShares() const
{
    // Negated ids put companies without shares after the holders, lowest id first: 3 shares give
    // 3, while ids 1 and 4 give -1 and -4.
    return HaveShares() ? company->GetVotingShares() : -company->GetID();
}

void CompanyTableInfo::ShowCompayClick()
{
    CloseAction();
    GUIManager::instance->ShowCompanyWindow(*company);
}

void CompanyTableInfo::ShowCompanyEventClick()
{
    GUIManager::instance->ShowCompanyEventPopup(company.Get());
}

void CompanyTableInfo::ShowProfit(float percent)
{
    // Zero shows as a bare "0%" and 2.5 as "+2.50%", with the culture's separator. A negative
    // number brings its own minus.
    const std::string amount = percent == 0 ? "0" : Culture::Current().Format(percent, "0.00");
    caseProfitText->SetText((percent > 0 ? "+" : "") + amount + "%");
    caseProfitText->color = percent > 0 ? raiseColor : percent < 0 ? fallColor : White;
}

void CompanyTableInfo::ShowChange(float change)
{
    // This format scales by 100, so it takes a fraction: 0.05 becomes "+5.00%".
    deltaPercentText->SetText((change >= 0 ? "+" : "") + Culture::Current().Format(change, "0.00%"));
    deltaPercentText->color = change > 0 ? raiseColor : fallColor;
}

void CompanyTableInfo::ShowEvent(int direction)
{
    shevronIcon->GetTransform().SetLocalRotation(Euler({0, 0, direction > 0 ? 0 : 180}));
    shevronIcon->color = direction > 0 ? raiseColor : fallColor;
    eventButton->GetObject().SetActive(direction != 0);
    // Strengths 1 to 3 map to indexes 0 to 2, so -2 uses the second sprite, turned upside down
    // above. Zero has no sprite.
    if (direction != 0)
        shevronIcon->sprite = shevrons.at(std::abs(direction) - 1);
}
