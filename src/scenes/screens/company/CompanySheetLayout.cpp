/*
 * Builds the lower part of the company window: a card for voting shares with a price chart, a card
 * for dividend shares with the departments, and a row of actions, all over one backdrop.
 * CompanySheet stacks them, and the helpers bind their texts, fills and buttons to the
 * CompanyWindow, whose methods answer the taps. Many heights come in pairs, a wanted one and a
 * smallest one, so that on short screens the parts shrink. CaptionWithRoom goes further and drops
 * a caption when its list gets too low.
 */
#include "scenes/screens/company/CompanyLayouts.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/effects/Shine.h"
#include "engine/ui/effects/UiParticles.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "engine/ui/layout/LayoutElement.h"
#include "scenes/screens/ads/AdsLayouts.h"
#include "scenes/screens/notices/NoticeLayouts.h"
#include "scenes/screens/parameters/ParameterLayouts.h"
#include "scenes/ui/Buttons.h"
#include "scenes/ui/Charts.h"
#include "screens/ads/AddDividendSharesAdsButton.h"
#include "screens/company/AutoModeButton.h"
#include "screens/company/CompanyWindow.h"
#include "screens/hud/BounceUIObject.h"
#include "screens/parameters/ParameterComplexView.h"

using Theme::Step;

namespace {

// Shared by the share counts in the headings and the trade buttons below them, so that they line
// up in one column at the right.
constexpr float TradeButtonWidth = 288;
constexpr float SheetCorner = 48;

/// The height of the departments' list below which their caption would squeeze their two rows too small to read.
constexpr float RoomForCaption = 18 * Step;

/// Shows its target, the caption of a list of departments, only while the list is tall enough for it. The list's well
/// gives way on a screen that has no height to spare; the caption takes nothing from the well's height, so showing it
/// cannot change the answer.
class CaptionWithRoom : public UiComponent {
public:
    // Has to be bound before the component is enabled, because OnEnable already reads it through
    // Update.
    Ref<GameObject> target;

private:
    // Decides at once, so that the caption does not wait for the first regular update.
    void OnEnable() override
    {
        UiComponent::OnEnable();
        Update();
    }

    // The component sits on the list, not on the caption: on the caption it would switch itself
    // off and never run again to bring it back. A height of exactly 18 steps still counts as room.
    void Update() override { target->SetActive(GetRect().height >= RoomForCaption); }
};

Element Section(std::string name, Element column)
{
    return Card(std::move(column)).Named(std::move(name)).Padding(1.5f * Step).Spacing(Step);
}

/// A kind of share, its help, and how many of them the player holds.
Element SharesHeading(const std::string& icon, const std::string& kind, Element held)
{
    // The kind completes two translation keys: voting_shares gives company_voting_shares and
    // help_voting_shares. The spacer pushes the held count to the right edge.
    return Row(Icon(icon, 66), Text(Theme::Strong, "company_" + kind).OneLine(), Help(icon, "help_" + kind), Spacer(),
        std::move(held).Width(TradeButtonWidth))
        .Named("Heading")
        .Height(84)
        .MinHeight(66);
}

Element HeldBar(Color color, Ref<SlicedFilledImage>& fill, Ref<TextGraphic>& text)
{
    return ProgressBar(color, 54).Into(fill).Child(Number(Theme::Small).Named("Held").Into(text));
}

Element TradeButton(Color color, std::string key, Ref<TextGraphic>& price)
{
    // Wants 156 units, accepts 132 and grows if there is more, so the buttons beside the chart can
    // follow its height. The caption keeps at least 45 of it, so the price cannot squeeze it out.
    return ChunkyButton(color,
        Column(ButtonText(std::move(key)).OneLine().MinHeight(45),
            Price("currency/money", Number(Theme::Small).Into(price)).Padding(Step, 0))
            .Spacing(Step / 3)
            .Padding({.left = Step, .right = Step, .top = Step / 4, .bottom = Step})
            .Align(0.5f))
        .Height(156)
        .MinHeight(132)
        .GrowDown();
}

Element RangeButton(CompanyWindow& window)
{
    return Tappable(Pill(Row(Glyph("zoom-in", 33, Theme::Primary),
                             Number(Theme::Small).Tint(Theme::Primary).Into(window.votingSharesPeriodText)))
                        .Padding(1.5f * Step, Step))
        .Named("Range")
        .OnClick(window, &CompanyWindow::ChangeChartCountClick);
}

Element PriceChart(CompanyWindow& window)
{
    const auto figure = [](std::string key, Element value) {
        return Figure(std::move(key), std::move(value).Left()).Left();
    };
    // The chart is what gives way in this card: it wants 312 units and can go down to 156. The
    // spacer keeps the range button at the right end of the figures.
    return Column(
        Row(figure("company_share_price", Number(Theme::Strong).Named("Price").Into(window.votingShareCostText)),
            figure("company_last_trade",
                Number(Theme::Strong).Named("LastTrade").Tint(Theme::MutedInk).Into(window.votingSharesLastCostText)),
            Spacer(), RangeButton(window))
            .Spacing(2.5f * Step)
            .Padding({.left = Step, .right = Step}),
        MoneyChart({{.color = Theme::Primary, .markerRadius = 9}}, 3)
            .Height(312)
            .MinHeight(156)
            .GrowDown()
            .Into(window.chart))
        .Spacing(Step / 2);
}

/// With every share bought, the way to the share issue takes the buy button's place.
Element BuyOrIssue(CompanyWindow& window)
{
    // Both buttons are built in the same spot and bound apart, so the window has to show one of
    // them at a time. The second one does the same as the Issue door in Actions.
    return Stack(TradeButton(Theme::Rising, "button_buy", window.votingShareBuyCostText)
                     .Named("BuyVoting")
                     .Into(window.buyVotingShareButton)
                     .OnClick(window, &CompanyWindow::BuyVotingShareClick),
        ChunkyButton(Theme::Gold,
            Column(
                Icon("things/issue", 66).Add<BounceUIObject>(), Text(Theme::Strong, "company_button_issue").OneLine())
                .Spacing(0)
                .Padding(Step, Step / 2)
                .Align(0.5f))
            .Named("IssueNow")
            .Into(window.doSplitButtonSecond)
            .OnClick(window, &CompanyWindow::ShowDoIssueVotingSharesButtonClick));
}

Element VotingShares(CompanyWindow& window)
{
    // Buying and selling divide the chart's height between them: the row stretches this column to
    // the chart, and both parts grow downwards.
    Element trades = Column(BuyOrIssue(window).GrowDown(),
        TradeButton(Theme::Falling, "button_sell", window.votingShareSellCostText)
            .Named("SellVoting")
            .Into(window.sellVotingShareButton)
            .OnClick(window, &CompanyWindow::SellVotingShareClick));
    return Section("Voting",
        Column(SharesHeading("things/voting_share", "voting_shares",
                   HeldBar(Theme::Primary.Lighter(0.5f), window.votingSharesAmountFillImage,
                       window.votingSharesAmountText)),
            Row(PriceChart(window).Grow(), std::move(trades).Spacing(Step).Width(TradeButtonWidth)).StretchChildren()));
}

Element DividendFigures(CompanyWindow& window)
{
    return Tappable(
        Well(Row(Figure("company_share_price",
                     Number(Theme::Strong).Named("Price").Into(window.dividendSharesMainCostText))
                     .Grow(),
                 Figure("company_income_per_share",
                     Number(Theme::Strong).Named("PerShare").Tint(Theme::Rising).Into(window.dividendSharesIncomeText))
                     .Grow(),
                 Figure("company_period",
                     Text(Theme::Strong).Named("Period").OneLine().Into(window.dividendSharesIncomeTimerText))
                     .Grow()))
            .Padding(Step))
        .Named("Breakdown")
        .OnClick(window, &CompanyWindow::ShowDividendSharesInfoPopupClick);
}

Element DepartmentList(CompanyWindow& window, CaptionWithRoom& caption)
{
    // The grid is built empty; the window gets it together with the template for its entries.
    window.parameterPrefab = ParameterTemplate();
    return Column(Text(Theme::Fine, "company_parameters").OneLine().Height(42).Into(caption.target),
        ParameterGrid().GrowDown().Into(window.parametersParent))
        .Spacing(0);
}

Element Departments(CompanyWindow& window)
{
    // A view's layout receives only its own component, so the lambda brings the window along. The
    // component lands on the list itself, whose height it measures.
    const auto list = [&window](CaptionWithRoom& caption) { return DepartmentList(window, caption); };
    // Half a step of padding above and below makes the list one step lower than the well, so the
    // caption appears from a well of 19 steps.
    return Tappable(
        Well(Row(View<CaptionWithRoom>("List", list).Grow().GrowDown(), Glyph("chevron-right", 42, Theme::Primary)))
            .Padding(Step, Step / 2))
        .Named("Departments")
        .Height(288)
        .MinHeight(174)
        .OnClick(window, &CompanyWindow::ShowDividendSharesInfoPopupClick);
}

Element DividendShares(CompanyWindow& window)
{
    Element held = HeldBar(Theme::Gold, window.dividendSharesAmountFill, window.dividendSharesAmountText)
                       .Child(Icon("currency/gold", 66).Pin({1, 0.5f}, {6, 0}, Vec2(66)));
    // The last row has no spacing, because the free shares bring their gap with them; while they
    // are hidden the departments can take the whole width.
    return Section("Dividends",
        Column(SharesHeading("things/dividend_share", "dividend_shares", std::move(held)),
            Row(DividendFigures(window).Grow(),
                TradeButton(Theme::Rising, "button_buy", window.dividendSharesCostText)
                    .Named("BuyDividend")
                    .Width(TradeButtonWidth)
                    .Into(window.buyDividendShareButton)
                    .OnClick(window, &CompanyWindow::BuyDividendShare))
                .StretchChildren(),
            Row(Departments(window).Grow(),
                View<AddDividendSharesAdsButton>("FreeShares", AddDividendSharesLayout).Into(window.freeSharesButton))
                .Spacing(0)));
}

/// Marks a button behind which something can be done.
Element UpMarker()
{
    return Row(Glyph("caret-up-fill", 30))
        .Named("Up")
        .Fill(Theme::Rising, FullyRound)
        .Border(4, White)
        .Pin({1, 1}, {9, 9}, Vec2(54));
}

Element Door(Element icon, std::string key, Ref<GameObject>& marker)
{
    return ChunkyButton(Theme::Card,
        Column(std::move(icon), Text(Theme::Small, std::move(key)).OneLine())
            .Spacing(0)
            .Padding(Step, Step / 2)
            .Align(0.5f))
        .MinWidth(156)
        .Child(UpMarker().Into(marker));
}

Element AutoDoor(AutoModeButton& button)
{
    button.emptySprite = Sprite("things/automation");
    button.autoWorkSprite = Sprite("things/auto_work");
    button.autoIncomeSprite = Sprite("things/auto_income");
    button.color = White;
    return Door(Icon("", 84).Into(button.icon), "company_button_auto", button.upIcon).Into(button.button);
}

Element IncomeButton(CompanyWindow& window)
{
    const auto dress = [](SlicedFilledImage& fill) {
        // The fill is inset by 9 units on every side, so its corner radius is 9 less than
        // Theme::Corner, which keeps the two curves parallel. It takes no taps of its own, leaving
        // them to the button.
        fill.color = Theme::Rising.Lighter(0.15f);
        fill.bottomColor = Theme::Rising;
        fill.corners = Corners::All(Theme::Corner - 9);
        fill.raycastTarget = false;
    };
    Element face =
        Row(Element("Fill").Add<SlicedFilledImage>(dress).Stretch(Edges::All(9)).Into(window.playerIncomeFillImage),
            Icon("currency/money", 96),
            Column(Text(Theme::Small).Named("Title").Tint(White).OneLine().Into(window.playerIncomeButtonTitle),
                Number(Theme::Title).Named("Value").Tint(White).Into(window.playerIncomeButtonValueText))
                .Spacing(0));
    return ChunkyButton(Theme::TopBar, std::move(face).Padding(1.5f * Step, Step))
        .Named("Income")
        .Add<Shine>([](Shine& shine) { shine.brightness = 0.3f; })
        .Into(window.shiny)
        .Child(Icon("things/star", 66)
                   .Named("Waiting")
                   .Pin({1, 1}, {12, 27}, Vec2(66))
                   .Add<BounceUIObject>()
                   .Into(window.incomeBounceObject))
        .Child(Element("Coins")
                   .Add<UiParticles>([](UiParticles& coins) {
                       coins.sprite = Sprite("currency/money");
                       coins.size = 96;
                   })
                   .Stretch()
                   .Into(window.moneyPS))
        .OnClick(window, &CompanyWindow::IncomeButtonClick);
}

Element Actions(CompanyWindow& window)
{
    // Only the income button is given a flexible width, so it takes what the three doors leave;
    // each door keeps at least 156 units.
    return Row(
        View<AutoModeButton>("Auto", AutoDoor).Into(window.autoButton).OnClick(window, &CompanyWindow::AutoButtonCLick),
        Door(Icon("things/issue", 84), "company_button_issue", window.upDoSplit)
            .Named("Issue")
            .Into(window.doSplitButton)
            .OnClick(window, &CompanyWindow::ShowDoIssueVotingSharesButtonClick),
        Door(Icon("things/holding", 84), "company_button_holding", window.upDoHolding)
            .Named("Holding")
            .Into(window.holdingButton)
            .OnClick(window, &CompanyWindow::ShowHolding),
        IncomeButton(window).Add<LayoutElement>([](LayoutElement& size) { size.flexibleWidth = 1; }))
        .Named("Actions")
        .Spacing(1.5f * Step)
        .StretchChildren()
        .Height(192)
        .MinHeight(150);
}

/// It runs on below the safe area, to the screen's edge.
Element Backdrop()
{
    // The negative bottom inset extends it downwards by the top bar's height. It blocks taps so
    // that those between the cards do not fall through to what lies behind the sheet.
    return Element("Backdrop").Fill(Theme::Track, SheetCorner).Stretch({.bottom = -Theme::TopBarHeight}).BlockTaps();
}

} // namespace

Element CompanySheet(CompanyWindow& window)
{
    // The backdrop has to come first to lie beneath the cards. It stretches over the sheet and
    // takes no row of its own.
    return Column(Backdrop(), VotingShares(window), DividendShares(window), Actions(window))
        .Named("Sheet")
        .Spacing(1.5f * Step)
        .Padding(1.5f * Step);
}
