/*
 * Writes the company's figures into the window's widgets. UpdateData() is the frequent refresh
 * after trades and events; UpdateDataHard() sets the name, logo and dividend income and rebuilds
 * the parameter rows. UpdateLabels() and UpdateTradeButtons() are also event handlers in their own
 * right and test for a company themselves. The other helpers do not, so their callers must have
 * one.
 */
#include "screens/ads/AddDividendSharesAdsButton.h"
#include "screens/company/CompanyWindow.h"

#include "engine/text/RichText.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/effects/Shine.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LineChart.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "localization/LocalizationService.h"
#include "localization/StringExtension.h"
#include "localization/presentation/LocalizedTextView.h"
#include "screens/common/Labels.h"
#include "screens/company/AutoModeButton.h"
#include "screens/parameters/ParameterComplexView.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"
#include "simulation/holdings/Holding.h"

#include <fmt/format.h>

namespace {

// A chartCount of 1, 2 or 3 thus spans 60, 120 or 180 ticks.
constexpr int TicksPerRange = 60;
constexpr int SharesPerGoldReward = 10;

void GlideFill(SlicedFilledImage& bar, int part, int whole)
{
    // A glide still running from the last refresh would otherwise fight the new one over the same
    // bar.
    Tweens::Kill(bar);
    // The cast keeps the fraction: 7 of 10 glides to 0.7, where whole-number division would give
    // 0. The whole must be above zero.
    Tweens::Fill(bar, static_cast<float>(part) / whole, 1);
}

} // namespace

void CompanyWindow::UpdateData()
{
    if (!company)
        return;
    autoButton->SetData(company->GetAutoMode(), company->GetDividendShares() > 0);
    UpdateChart();
    UpdateVotingShares();
    UpdateIncome();
    UpdateDividendShares();
    UpdateMarkers();
    UpdateTradeButtons();
    UpdateLabels();
    // A refresh only ever hides the button. The offer itself is made from SetData(), so it is not
    // renewed by a trade or a tick.
    if (!CanOfferFreeShares())
        freeSharesButton->button->SetActive(false);
}

void CompanyWindow::UpdateTradeButtons()
{
    // Runs straight from the wallet's event as well as from UpdateData(), and the window can be
    // set up without a Logic.
    if (!company || !logicOwner)
        return;
    if (logicOwner->CantBuyVotingShares()) {
        buyVotingShareButton->SetInteractable(
            logicOwner->HasMoney(company->GetVotingShareBuyCost()) && company->HasVotingSharesToBuy());
    }
    if (logicOwner->CantSellVotingShares())
        sellVotingShareButton->SetInteractable(company->GetVotingShares() > 0);
    buyDividendShareButton->SetInteractable(
        logicOwner->HasMoney(company->GetDividendShareCost()) && company->HasDividendSharesToBuy());
}

void CompanyWindow::UpdateDataHard()
{
    if (!company)
        return;
    companyTitleText->SetText(company->GetCompanyName());
    companyLogo->sprite = company->GetCompanyLogo();
    ShowMoney(*dividendSharesIncomeText, company->GetTotalDividendShareIncome());
    UpdateLabels();

    // The old rows go first, or each upgrade would add a second set below them.
    parametersParent->DestroyChildren();
    for (const CompanyParameter& parameter : company->GetParameters())
        parameterPrefab.Instantiate(*parametersParent).SetData(*company, parameter);
}

void CompanyWindow::UpdateVotingShares()
{
    votingSharesAmountText->SetText(fmt::format("{}/{}", company->GetVotingShares(), company->GetMaxVotingShares()));
    GlideFill(*votingSharesAmountFillImage, company->GetVotingShares(), company->GetMaxVotingShares());
    ShowMoney(*votingShareCostText, company->GetVotingShareBuyCost());
    ShowMoney(*votingShareBuyCostText, company->GetVotingShareBuyCost());
    ShowMoney(*votingShareSellCostText, company->GetVotingShareSellCost());
    ShowMoney(*votingSharesLastCostText, company->GetVotingShareLastTradeCost());
}

void CompanyWindow::UpdateIncome()
{
    incomeBounceObject->SetActive(company->HasIncome());
    // Waiting income takes precedence. With none waiting, a player without dividend shares sees
    // the income of a dividend share, and a holder sees the player's own income.
    if (company->HasIncome()) {
        ShowMoney(*playerIncomeButtonValueText, company->GetIncomeAccumulation());
        shiny->Play();
    } else if (company->GetDividendShares() == 0) {
        ShowMoney(*playerIncomeButtonValueText, company->GetTotalDividendShareIncome());
    } else {
        ShowMoney(*playerIncomeButtonValueText, company->GetPlayerIncomeValue());
    }
}

void CompanyWindow::UpdateDividendShares()
{
    const int held = company->GetDividendShares();
    ShowMoney(*dividendSharesMainCostText, company->GetDividendShareCost());
    ShowMoney(*dividendSharesCostText, company->GetDividendShareCost());
    dividendSharesAmountText->SetText(fmt::format("{} / {}", held, company->GetMaxDividendShares()));
    // Holding 37 with more on sale fills 7 of 10; at 40 the bar starts again from empty. Once none
    // are left to buy it stays full, where the remainder of 40 would show it empty.
    const int towardsGold = company->HasDividendSharesToBuy() ? held % SharesPerGoldReward : SharesPerGoldReward;
    GlideFill(*dividendSharesAmountFill, towardsGold, SharesPerGoldReward);
}

void CompanyWindow::UpdateMarkers()
{
    // Both markers need every voting share bought and the company's consent to an issue.
    const bool canIssue = !company->HasVotingSharesToBuy() && company->CanDoIssueVotingShares();
    upDoSplit->SetActive(canIssue);
    doSplitButtonSecond->GetObject().SetActive(canIssue);

    const Ref<Holding> holding = company->GetHolding();
    // A controlling stake calls for attention while the company has no holding yet, or has one
    // that can still be added to.
    upDoHolding->SetActive(company->HasControllingStake() && (!holding || holding->CanAddToHolding()));
    eventButton->GetObject().SetActive(company->HasEventInAction());
    controlStake->SetActive(company->HasControllingStake());
}

void CompanyWindow::UpdateLabels()
{
    if (!company || !LocalizationService::IsLive())
        return;
    PresentPeriod(dividendSharesIncomeTimerText, this, "dividendSharesIncomeTimerText", company->GetFinalIncomeTimer());
    // The title depends on waiting income as well as on the language, which is why UpdateData()
    // comes through here too.
    LocalizedTextView::Present(playerIncomeButtonTitle, this, "player income title",
        Translate(company->HasIncome() ? "collect_button" : "income_button"));
}

void CompanyWindow::UpdateChart()
{
    const std::vector<float>& deltas = company->GetDeltas();
    const int span = chartCount * TicksPerRange;
    std::vector<Vec2>& points = chart->dataSets.front().points;
    points.clear();
    // Index 0 is drawn at the right edge and higher indices further left. With a span of 180,
    // index 0 lands at x = 180 and index 180 at x = 0, up to 181 points in all. A history of 50
    // covers just 131 to 180 and leaves the left side empty. Each delta is a factor on the base
    // cost: 1.2 on a base of 50 plots 60.
    for (int age = 0; age <= span && age < std::ssize(deltas); ++age)
        points.emplace_back(span - age, deltas[age] * company->GetBaseVotingShareCost());

    const auto [low, high] = std::ranges::minmax(points, {}, [](Vec2 point) { return point.y; });
    const bool isFlat = high.y - low.y < deltas.front() / 100;
    // A flat line gets one percent of room on either side, so a constant 200 is drawn between 198
    // and 202 and the bounds do not coincide.
    chart->verticalBounds = isFlat ? ChartBounds{low.y * 0.99f, high.y * 1.01f} : ChartBounds{low.y, high.y};
    chart->SetDirty();
    // The label is a zoom factor and runs against the range: 180 ticks read x1, 60 ticks read x3.
    votingSharesPeriodText->SetText(fmt::format("x{}", LongestRange + 1 - chartCount));
}
