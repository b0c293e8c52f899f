/*
 * Lays out the window that lists companies: a title bar, a card with the wealth chart, two toggles
 * and a scrolling table under its headings. The rows are not built here; the window gets a
 * template for them, and an empty column to hold them. Each row's layout then fills the fields of
 * its own CompanyTableInfo. The headings stand outside the scrolling part and line up with the
 * rows only through the shared widths, so those have to change together.
 */
#include "scenes/screens/table/CompaniesTableLayout.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/graphics/Image.h"
#include "scenes/screens/notices/NoticeLayouts.h"
#include "scenes/ui/Charts.h"
#include "scenes/ui/Window.h"
#include "screens/table/CompaniesTableWindow.h"
#include "screens/table/CompanyTableInfo.h"

using Theme::Margin;
using Theme::Step;

namespace {

// The board is darker than the title bar's colour and the rows are slightly lighter, which sets
// the rows off from what lies behind them.
constexpr Color Board = Theme::TopBar.Darker(0.3f);
constexpr Color BoardRow = Theme::TopBar.Lighter(0.06f);
constexpr Color TotalLine = Theme::Primary;
constexpr Color SharesLine = Color::Hex(0xF08A1C);

// The rows and their headings share these.
constexpr float LogoSize = 102;
constexpr float SharesWidth = 156;
constexpr float ValueWidth = 222;
constexpr float EventWidth = 126;
constexpr float RowInset = 2 * Step;

// Only the upper text is made white; the lower one keeps whatever colour it is given elsewhere.
Element Cell(Element upper, Element lower)
{
    return Column(std::move(upper).Tint(White), std::move(lower)).Spacing(Step / 2);
}

Element Figures(CompanyTableInfo& row)
{
    // The inset belongs to this part and not to the whole row, so the button around it reaches the
    // row's left, upper and lower edges.
    return Row(Icon("", LogoSize).Into(row.companyLogo),
        Cell(Number(Theme::Strong).Named("Name").Left().Into(row.companyNameText),
            Number(Theme::Small).Named("Change").Left().Into(row.deltaPercentText))
            .Padding({.left = Step / 2})
            .Grow(),
        Number(Theme::Small).Named("Shares").Tint(White).Width(SharesWidth).Into(row.votingSharesAmount),
        Cell(Number(Theme::Strong).Named("Value").Right().Into(row.caseText),
            Number(Theme::Small).Named("Profit").Right().Into(row.caseProfitText))
            .Width(ValueWidth))
        .Padding({.left = RowInset, .top = RowInset, .bottom = RowInset});
}

Element RowLayout(CompanyTableInfo& row)
{
    // The row lies on a dark ground, so it takes the variants of the two colours made for that.
    row.raiseColor = Theme::RisingOnDark;
    row.fallColor = Theme::FallingOnDark;
    row.shevrons = {Sprite("gauges/chevrons_1"), Sprite("gauges/chevrons_2"), Sprite("gauges/chevrons_3")};
    // The visible chip is 90 by 102, but it sits in a stack of EventWidth by MinTapSize, which
    // keeps its column as wide as the headings expect.
    Element event = Tappable(Row(Row(Icon("", 66).Into(row.shevronIcon)).Fill(Board, 2 * Step).Size(90, 102)))
                        .Named("Event")
                        .Into(row.eventButton)
                        .OnClick(row, &CompanyTableInfo::ShowCompanyEventClick);
    // The two buttons stand side by side, not one inside the other, so a tap opens either the
    // company or its event. With no spacing there is no dead strip between them.
    return Row(Tappable(Figures(row)).Named("Open").Grow().OnClick(row, &CompanyTableInfo::ShowCompayClick),
        Stack(std::move(event)).Size(EventWidth, Button::MinTapSize))
        .Spacing(0)
        .Fill(BoardRow, 2.5f * Step);
}

Element Headings()
{
    const auto heading = [](std::string key) { return Text(Theme::Fine, std::move(key)).Tint(Theme::Platina); };
    // These widths add up to 378 + 2 * Step, while the row's two cells take 378 without the gaps
    // around them. The headings have no spacing, so the widths have to make up for those gaps. The
    // left padding skips the row's inset, the logo and the space before the name; the right one
    // skips the event button.
    return Row(heading("table_price_change").Left().Grow(), heading("table_shares").Width(SharesWidth + 4 * Step),
        heading("table_value").Right().Width(ValueWidth - 2 * Step))
        .Named("Headings")
        .Spacing(0)
        .Padding({.left = RowInset + LogoSize + 1.5f * Step, .right = EventWidth});
}

/// `mark` shows which line of the chart it belongs to.
Element Legend(std::string name, std::string icon, Color mark, Ref<Graphic>& text)
{
    // The mark is a thin bar under the text, in the colour passed in; it explains the chart only
    // while the caller uses the same constant for the line.
    return Column(Row(Icon(std::move(icon), 66), Text(Theme::Small).Named(std::move(name)).OneLine().Into(text)),
        Element("Mark").Fill(mark, FullyRound).Height(9))
        .Spacing(Step / 2)
        .Padding(Step)
        .Fill(Theme::Panel, 2 * Step)
        .Grow();
}

Element WealthCard(CompaniesTableWindow& window)
{
    // Total and shares each have a line in the chart and share its colour constant. The balance
    // has no line of its own, so its mark takes the neutral track colour.
    return Card(Column(Row(Legend("Total", "things/trophy", TotalLine, window.totalLegend),
                           Legend("InShares", "things/voting_share", SharesLine, window.sharesLegend),
                           Legend("Balance", "currency/money", Theme::Track, window.balanceLegend)),
                    MoneyChart({{.color = TotalLine, .markerRadius = 9}, {.color = SharesLine, .markerRadius = 9}}, 4)
                        .Height(400)
                        .MinHeight(200)
                        .Into(window.chart)))
        .Named("Wealth")
        .Spacing(Step);
}

// Serves both switchers, through the fields of their common base. The icon and the label start out
// empty, and both buttons grow, so they share the row.
Element Toggle(TableSwitcher& switcher)
{
    return PrimaryButton(Icon("", 54).Into(switcher.icon), ButtonText().Named("Label").Into(switcher.buttonNameText))
        .MinHeight(114)
        .Grow();
}

Element CollectionToggle(CollectionSwitcher& switcher)
{
    // The switcher gets its sprites before the button is built around it, so it has both at hand
    // when it first has to show its state.
    switcher.allCompanies = Sprite("icons/buildings-fill");
    switcher.haveShares = Sprite("icons/briefcase-fill");
    return Toggle(switcher);
}

Element SortToggle(SortSwitcher& switcher)
{
    switcher.byEvent = Sprite("icons/newspaper");
    switcher.byVotingShares = Sprite("icons/pie-chart-fill");
    return Toggle(switcher);
}

Element Toggles(CompaniesTableWindow& window)
{
    // The clicks go to the window, not to the switchers, as the choice affects the whole table.
    return Row(View<CollectionSwitcher>("Filter", CollectionToggle)
                   .Into(window.collectionSwitcher)
                   .OnClick(window, &CompaniesTableWindow::CollectionTypeSwitchClick),
        View<SortSwitcher>("Sort", SortToggle)
            .Into(window.sortSwitcher)
            .OnClick(window, &CompaniesTableWindow::SortTypeSwitchClick))
        .Spacing(2 * Step);
}

Element Rows(CompaniesTableWindow& window)
{
    Element empty = Column(Icon("things/voting_share", 168), Text(Theme::Body, "table_empty").Tint(Theme::Platina))
                        .Named("Empty")
                        .Align(0.5f, 0.4f)
                        .Stretch();
    // The notice is a child of the scrolling view and not of "Rows", so it stays out of the column
    // that holds the companies and is not laid out as one of them.
    return Scrolling(Column().Named("Rows").Spacing(Step).Padding({.bottom = Margin}).Into(window.itemsParent))
        .Child(std::move(empty).Into(window.emptyNotice))
        .Height(900)
        .MinHeight(420)
        .GrowDown();
}

// The spacer takes the room left over and so keeps the close button at the far end.
Element TitleBar(CompaniesTableWindow& window)
{
    return WindowTitleBar(Row(NamePlate(Row(Icon("hud/companies", 84), Text(Theme::Title, "table_title").OneLine(),
                                  Help("hud/companies", "help_companies_table"))),
        Spacer(), CloseButton().OnClick(window, &CompaniesTableWindow::CloseWindow)));
}

} // namespace

Element CompaniesTableLayout(CompaniesTableWindow& window)
{
    // RowLayout runs for each row made from this template, so every row has its own buttons and
    // texts.
    window.companyInfoPrefab = ViewTemplate<CompanyTableInfo>("Company", RowLayout);
    Element board = Column(TitleBar(window), WealthCard(window), Toggles(window),
        Column(Headings(), Rows(window)).Spacing(Step).GrowDown())
                        .Named("Board")
                        .Padding({2 * Step, 2 * Step, 12 * Step, 0})
                        .Fill(Board, 0)
                        .Stretch();
    // The window holds the frame and the content inside it separately, while the outer group stays
    // as the root that fills the screen.
    return Group(WindowFrame(Group(std::move(board).Into(window.content))).Into(window.windowGO)).Stretch();
}
