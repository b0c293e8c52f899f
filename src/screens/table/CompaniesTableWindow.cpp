/*
 * Lists the companies as rows and draws the history of the player's wealth above them.
 * UpdateAndShow builds the rows once, refreshes them and subscribes to the economy tick, which
 * then repeats the sorting and the chart until the window closes. The two switchers hold the
 * chosen filter and order, and every sort reads them from there. Sorting also decides which rows
 * are visible.
 */
#include "screens/table/CompaniesTableWindow.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "localization/LocalizationService.h"
#include "localization/StringExtension.h"
#include "localization/presentation/LocalizedTextView.h"
#include "screens/common/MoneyAxisValueFormatter.h"
#include "screens/table/CompanyTableInfo.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"
#include "simulation/sound/AudioManager.h"

namespace {

// Puts the top of the chart a tenth above the highest total: a peak of 200 gives an upper bound of
// 220.
constexpr float ChartHeadroom = 1.1f;

} // namespace

void CompaniesTableWindow::UpdateAndShow()
{
    if (list.empty())
        Setup();
    UpdateAll();
    // Removing first keeps a second call without a close in between from subscribing twice, which
    // would run UpdateAll twice a tick.
    Unsubscribe();
    Logic::instance->TickEvent.Add(*this, &CompaniesTableWindow::UpdateAll);

    Show();
    // Switching to the current value changes no choice; it repaints the icon and the label.
    collectionSwitcher->SwitchTo(collectionSwitcher->GetSwitcherType());
    sortSwitcher->SwitchTo(sortSwitcher->GetSwitcherType());
    anim.Restart();
    CloseEvent = {*this, &CompaniesTableWindow::Unsubscribe};
}

void CompaniesTableWindow::UpdateAll()
{
    SortAsSwitched();
    UdpateChart();
}

void CompaniesTableWindow::SortItems(CompanyInfoCollectionType collectionType, CompanyInfoSortType sortType)
{
    // Runs on every tick, so it has to be stable: rows that compare equal keep their relative
    // order instead of changing places.
    std::ranges::stable_sort(list, sortType == CompanyInfoSortType::VotingShares ? SortByVotingShares : SortByEvent);
    bool anyVisible = false;
    for (const Ref<CompanyTableInfo>& row : list) {
        const bool listed = collectionType == CompanyInfoCollectionType::All || row->HaveShares();
        // A locked company stays hidden under both filters, even when its row passes the first
        // test.
        const bool visible = listed && row->GetCompany().Unlocked();
        row->GetObject().SetParent(*itemsParent);
        row->SetVisible(visible);
        anyVisible |= visible;
    }
    // Counts visible rows, not listed ones, so the notice also appears when every listed company
    // is still locked.
    emptyNotice->SetActive(!anyVisible);
}

void CompaniesTableWindow::UdpateChart()
{
    SetLabels();
    // The two histories run in parallel, one entry per point. Shares must be at least as long as
    // balance, or the checked access below throws.
    const std::vector<float>& balance = Logic::instance->GetHistoryBalance();
    const std::vector<float>& shares = Logic::instance->GetHistoryShares();
    for (ChartDataSet& set : chart->dataSets)
        set.points.clear();

    ChartBounds bounds;
    for (std::size_t i = 0; i < balance.size(); ++i) {
        const float total = balance[i] + shares.at(i);
        chart->dataSets.at(0).points.emplace_back(i, total);
        chart->dataSets.at(1).points.emplace_back(i, shares[i]);
        bounds = {std::min(bounds.min, total), std::max(bounds.max, ChartHeadroom * total)};
    }
    chart->verticalBounds = bounds;
    chart->SetDirty();
}

void CompaniesTableWindow::SetLabels()
{
    // The language can change before the level has its record.
    if (!Logic::instance || !Logic::instance->levelData || Logic::instance->GetHistoryBalance().empty())
        return;
    const float balance = Logic::instance->GetHistoryBalance().back();
    const float shares = Logic::instance->GetHistoryShares().back();
    // The same sum as the last point of the first data set, so the legend agrees with the end of
    // the line.
    SetLegend(totalLegend, "chart_legend_total", balance + shares);
    SetLegend(balanceLegend, "chart_legend_balance", balance);
    SetLegend(sharesLegend, "chart_legend_voting_shares", shares);
}

void CompaniesTableWindow::SetLegend(const Ref<Graphic>& renderer, std::string_view localizationKey, float value)
{
    // The caption goes on the first line and the amount on the second. The amount is marked
    // left-to-right so that its sign and digits keep their order inside right-to-left text.
    LocalizedTextView::FormatAndPresent(renderer, this, localizationKey, "{0}\n{1}",
        LocalizedTextDirectionPolicy::Locale,
        {LocalizedTextSegment::Localized(Translate(localizationKey)),
            LocalizedTextSegment::LeftToRight(MyUtilits::FormatMoney(value, true))});
}

void CompaniesTableWindow::CollectionTypeSwitchClick()
{
    AudioManager::PlaySound("switch");
    collectionSwitcher->SwitchTo(IterateByEnum(collectionSwitcher->GetSwitcherType()));
    // Only the rows depend on the switchers, so the chart is left alone.
    SortAsSwitched();
}

void CompaniesTableWindow::SortTypeSwitchClick()
{
    AudioManager::PlaySound("switch");
    sortSwitcher->SwitchTo(IterateByEnum(sortSwitcher->GetSwitcherType()));
    SortAsSwitched();
}

CompanyInfoCollectionType CompaniesTableWindow::IterateByEnum(CompanyInfoCollectionType type)
{
    using enum CompanyInfoCollectionType;
    return type == All ? HaveShares : All;
}

CompanyInfoSortType CompaniesTableWindow::IterateByEnum(CompanyInfoSortType type)
{
    return type == CompanyInfoSortType::Event ? CompanyInfoSortType::VotingShares : CompanyInfoSortType::Event;
}

bool CompaniesTableWindow::SortByEvent(const Ref<CompanyTableInfo>& a, const Ref<CompanyTableInfo>& b)
{
    // Must stay a strict comparison: the sort requires that equal rows do not each come before the
    // other.
    return a->GetOrderByEvent() < b->GetOrderByEvent();
}

bool CompaniesTableWindow::SortByVotingShares(const Ref<CompanyTableInfo>& a, const Ref<CompanyTableInfo>& b)
{
    // Reversed, so that the largest value comes first.
    return a->GetOrderByVotingShares() > b->GetOrderByVotingShares();
}

void CompaniesTableWindow::Awake()
{
    itemsParent->DestroyChildren();
}

void CompaniesTableWindow::Start()
{
    UIWindowController::Start();
    chart->verticalFormatter = std::make_unique<MoneyAxisValueFormatter>();
    LocalizationService::Instance()->OnChangeLocalization.Add(*this, &CompaniesTableWindow::SetLabels);
    // Brings the layout up to date first, since the slide distance is the panel's height, read on
    // the next line.
    Canvas::ForceUpdate();
    // The offset is the starting point, not the target: a panel 800 high starts at -800 and rises
    // to its place. The tween is kept so that each opening can restart it.
    anim = Tweens::LocalMoveY(*content, -content->GetSize().y, 0.5f).From().SetEase(Ease::OutExpo).Keep();
}

void CompaniesTableWindow::OnDestroy()
{
    if (LocalizationService::IsLive())
        LocalizationService::Instance()->OnChangeLocalization.Remove(*this, &CompaniesTableWindow::SetLabels);
    LocalizedTextView::Release({totalLegend, balanceLegend, sharesLegend});
}

void CompaniesTableWindow::Setup()
{
    for (const Ref<Company>& company : Logic::instance->companies) {
        CompanyTableInfo& row = companyInfoPrefab.Instantiate(*itemsParent);
        // The row gets the means to close this window, which it uses before it opens a company's
        // own window.
        row.SetData(*company, {*this, &CompaniesTableWindow::CloseWindow});
        list.emplace_back(row);
    }
    collectionSwitcher->SwitchTo(CompanyInfoCollectionType::All);
    sortSwitcher->SwitchTo(CompanyInfoSortType::Event);
}

void CompaniesTableWindow::SortAsSwitched()
{
    SortItems(collectionSwitcher->GetSwitcherType(), sortSwitcher->GetSwitcherType());
}

void CompaniesTableWindow::Unsubscribe()
{
    Logic::instance->TickEvent.Remove(*this, &CompaniesTableWindow::UpdateAll);
}
