/*
 * Builds the holding window: a header band with the title, and below it a sheet with the status,
 * the company cards, a hint and the confirm button. The cards and their gauges are not built here
 * but handed over as templates: the window gets one for cards, and each card gets one for its
 * parameters. Because their number can change, CardRow and GaugeGrid work out widths and columns
 * from the children they find. Colors for success and failure are set on the window too.
 */
#include "scenes/screens/holding/HoldingWindowLayout.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "engine/ui/layout/LayoutElement.h"
#include "scenes/screens/notices/NoticeLayouts.h"
#include "scenes/screens/parameters/GaugeLayout.h"
#include "scenes/ui/Window.h"
#include "screens/holding/HoldingCompanyView.h"
#include "screens/holding/HoldingParameterView.h"
#include "screens/holding/HoldingTreeWindow.h"
#include "screens/parameters/CompanyParametersLayoutGroup.h"
#include "screens/parameters/ParameterWidgetView.h"

#include <algorithm>

using Theme::Step;

namespace {

// Used both as the spacing of a card row and in CardRow's preferred width; the two must agree or
// the cards stop being equally wide.
constexpr float CardGap = 2 * Step;
// A square gauge of 180 takes the top, which leaves 60 below it for the percentage.
constexpr Vec2 GaugeCell{180, 240};

/// Takes the number of columns at which the gauges come out largest.
class GaugeGrid : public CompanyParametersLayoutGroup {
public:
    GaugeGrid()
    {
        horizontalSpacing = Step;
        verticalSpacing = Step / 2;
    }

    // The number of columns has to be set before the base class arranges the children, and it is
    // chosen again for each axis, so it follows changes in size and in the number of gauges.
    void Arrange(Axis axis) override
    {
        // On a tie max returns the first of the equals, so the order of this list is a ranking:
        // when every choice reaches the full scale, two columns win.
        maxColumns = std::ranges::max({2, 1, 3, 4}, {}, [this](int columns) { return GetScaleWith(columns); });
        CompanyParametersLayoutGroup::Arrange(axis);
    }

private:
    // Returns the scale at which all gauges would fit with the given number of columns, leaving
    // the spacing out of the sum.
    float GetScaleWith(int columns) const
    {
        // The cast comes before the division, so five gauges in two columns give 2.5 and ceil
        // makes that three rows; whole-number division would lose the last row.
        const float rows = std::ceil(static_cast<float>(GetLayoutChildren().size()) / columns);
        // For five gauges in 540 by 480, two columns need three rows and give min(1.5, 0.67) =
        // 0.67, while three columns need two rows and give 1, so three win. At least one row is
        // counted, which avoids a division by zero when there are no gauges.
        const Vec2 scale = GetRectTransform().GetSize() / (GaugeCell * Vec2(columns, std::max(rows, 1.0f)));
        // The cap of 1 keeps a gauge from counting as larger than its cell, however much room
        // there is.
        return std::min({scale.x, scale.y, 1.0f});
    }
};

Element GaugeLayout(HoldingParameterView& view)
{
    return Group(Gauge(GaugeCell.x).Pin({0.5f, 1}, {}, Vec2(GaugeCell.x)).Into(view.widget),
        Number(Theme::Title)
            .Named("Plus")
            .Tint(Theme::Rising)
            .Band(0, GaugeCell.y - GaugeCell.x)
            .Into(view.plusPercentText))
        .Size(GaugeCell.x, GaugeCell.y);
}

// Runs for the card template. The whole card is the button that shows the company, and the gauges'
// parent starts empty, to be filled from parameterPrefab.
Element CardLayout(HoldingCompanyView& card)
{
    card.parameterPrefab = ViewTemplate<HoldingParameterView>("Parameter", GaugeLayout);
    return Card(Column(Icon("", 168).Named("Logo").MinHeight(84).MinWidth(84).Into(card.companyLogo),
                    Number(Theme::Strong).Named("Name").Into(card.companyName),
                    Element("Parameters")
                        .Add<GaugeGrid>()
                        .Padding({Step / 2, Step / 2, Step, 0})
                        .Fill(Theme::Panel, 2 * Step)
                        .Height(540)
                        .MinHeight(228)
                        .Into(card.parametersParent),
                    Icon("things/stake_crown", 66)
                        .Named("Stake")
                        .Pin({1, 1}, Vec2(-Step / 2), Vec2(66))
                        .Into(card.controlStakeImage)))
        .Padding({Step, Step, 2 * Step, Step})
        .Spacing(Step)
        .Grow()
        .Add<Button>()
        .Into(card.showCompanyButton);
}

/// A row that shares the width of its parent with the other by their numbers of cards, so all are equally wide.
class CardRow : public LayoutElement {
    // The preferred width covers only the gaps, and the space left is shared by number of cards.
    // With one card on the left and three on the right, the rows ask for 0 and 2 gaps and split
    // the rest 1 to 3, so every card gets the same share. Without the gaps, cards in the fuller
    // row would be narrower.
    void LateUpdate() override
    {
        const auto cards = static_cast<float>(GetObject().GetAllInChildren<HoldingCompanyView>().size());
        // exchange stores the new count while comparing it with the old one, so the layout is
        // redone only when a card comes or goes.
        if (std::exchange(flexibleWidth, cards) != cards) {
            preferredWidth = CardGap * (cards - 1);
            MarkLayoutDirty();
        }
    }
};

Element Cards(HoldingTreeWindow& window)
{
    const auto cardRow = [](std::string name) {
        return Row().Named(std::move(name)).Spacing(CardGap).StretchChildren().Add<CardRow>();
    };
    // The whole box with lock and caption is what noCompaniesText is tied to, not just the
    // caption.
    Element vacancy = Column(Icon("things/lock", 132), Text(Theme::Caption, "holding_no_companies"))
                          .Named("NoCompanies")
                          .Padding(2 * Step)
                          .Align(0.5f)
                          .Fill(Theme::Track.Lighter(0.3f), Theme::Corner)
                          .Grow();
    return Row(cardRow("Main").Into(window.mainCompanyParent), Glyph("plus-circle-fill", 48, Theme::Primary),
        cardRow("Others").Into(window.otherCompaniesParent), std::move(vacancy).Into(window.noCompaniesText))
        .Named("Cards")
        .Spacing(Step / 2)
        .StretchChildren();
}

Element Status(HoldingTreeWindow& window)
{
    // Both arrows sit in one row tied to changeCompanyButtons, so they can be shown or hidden
    // together.
    Element arrows =
        Row(RoundButton("chevron-left").Named("Previous").OnClick(window, &HoldingTreeWindow::ShowPreviousHolding),
            Spacer(), RoundButton("chevron-right").Named("Next").OnClick(window, &HoldingTreeWindow::ShowNextHolding));
    Element seats = Row(ProgressBar(Theme::Primary, 24).Width(180).Into(window.numCompaniesFill),
        Number(Theme::Small).Named("Count").Into(window.numCompaniesText),
        Text(Theme::Caption, "holding_full").OneLine().Into(window.holdingFullText));
    return Column(Text(Theme::Title).Named("Status").OneLine().Height(66).Into(window.statusText),
        std::move(seats).Spacing(1.5f * Step),
        std::move(arrows).Named("Candidates").Stretch().Into(window.changeCompanyButtons))
        .Padding(10 * Step, 0)
        .Spacing(Step);
}

/// Its face is light, because its label and its prices are green or red.
Element ConfirmButton(HoldingTreeWindow& window)
{
    // The platina price is tied both as a whole and by its text, so icon and number can go
    // together; for money only the text is tied.
    return ChunkyButton(Theme::Gold,
        Row(Pill(Row(Text(Theme::Title).Named("Action").OneLine().Into(window.confirmButtonText))).Grow(),
            Price("currency/money", Number(Theme::Strong).Named("MoneyCost").Into(window.moneyCostText)),
            Price("currency/platina", Number(Theme::Strong).Named("PlatinaCost").Into(window.platinaCostText))
                .Into(window.platinaPrice))
            .Padding(2 * Step)
            .StretchChildren())
        .Named("Confirm")
        .Into(window.confirmButton)
        .OnClick(window, &HoldingTreeWindow::ConfirmClick);
}

/// As wide as on a phone at most: across a tablet, one long line would leave no room beside the button below it.
void KeepsAPhonesMeasure(LayoutElement& room)
{
    // A minimum of 0 lets the hint shrink on narrow screens, and no flexible width keeps it from
    // taking a tablet's extra room. The 4 * Step are the sheet's own padding of 2 * Step on either
    // side.
    room.minWidth = 0;
    room.preferredWidth = Canvas::Width - 4 * Step;
    room.flexibleWidth = 0;
}

Element Sheet(HoldingTreeWindow& window)
{
    // The sheet's bottom corners are set square, so only the upper ones stay round.
    return Column(Status(window), Cards(window),
        Stack(Text(Theme::Caption).Named("Hint").Into(window.warningText))
            .Padding(8 * Step, 0)
            .MinHeight(7 * Step)
            .With<LayoutElement>(KeepsAPhonesMeasure),
        ConfirmButton(window))
        .Named("Sheet")
        .Padding(2 * Step)
        .Fill(Theme::Panel, 4 * Step)
        .Shadowed()
        .With<RoundedBox>([](RoundedBox& sheet) { sheet.corners.bottom = 0; });
}

Element TitleBar(HoldingTreeWindow& window)
{
    return WindowTitleBar(Row(NamePlate(Row(Icon("things/holding", 84), Text(Theme::Title, "holding_title").OneLine(),
                                  Help("things/holding", "help_holding"))),
        Spacer(), CloseButton().OnClick(window, &HoldingTreeWindow::CloseAndShowCompany)));
}

} // namespace

Element HoldingWindowLayout(HoldingTreeWindow& window)
{
    // The card template has to be on the window before it makes its first card; Cards below builds
    // only the empty rows.
    window.viewPrefab = ViewTemplate<HoldingCompanyView>("Card", CardLayout);
    window.successColor = Theme::Rising;
    window.failColor = Theme::Falling;
    // The band may shrink from 756 to 300 when the sheet needs the height.
    Element band = Group(TitleBar(window)).Named("Header").Height(756).MinHeight(300).GrowDown();
    return Group(WindowFrame(Column(std::move(band), Sheet(window)).Spacing(0)).Into(window.windowGO)).Stretch();
}
