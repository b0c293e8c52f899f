#include "scenes/screens/holding/HoldingWindowLayout.h"

#include "engine/text/TextGraphic.h"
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

using Theme::Step;

namespace {

constexpr float CardGap = 2 * Step;

Element GaugeLayout(HoldingParameterView& view)
{
    return Group(Gauge(156).Pin({0.5f, 1}, {}, Vec2(156)).Into(view.widget),
        Number(Theme::Strong).Named("Plus").Tint(Theme::Rising).Band(0, 51).Into(view.plusPercentText))
        .Size(156, 210);
}

Element CardLayout(HoldingCompanyView& card)
{
    card.parameterPrefab = ViewTemplate<HoldingParameterView>("Parameter", GaugeLayout);
    const auto fitGauges = [](CompanyParametersLayoutGroup& grid) {
        grid.horizontalSpacing = Step;
        grid.verticalSpacing = Step / 2;
    };
    return Card(Column(Icon("", 192).Named("Logo").MinHeight(84).MinWidth(84).Into(card.companyLogo),
                    Number(Theme::Strong).Named("Name").Into(card.companyName),
                    Element("Parameters")
                        .Add<CompanyParametersLayoutGroup>(fitGauges)
                        .Height(400)
                        .MinHeight(190)
                        .Into(card.parametersParent),
                    Icon("things/stake_crown", 72)
                        .Named("Stake")
                        .Pin({1, 1}, Vec2(-Step), Vec2(72))
                        .Into(card.controlStakeImage)))
        .Padding({Step, Step, 2 * Step, Step})
        .Spacing(Step)
        .Grow()
        .Add<Button>()
        .Into(card.showCompanyButton);
}

/// A row that shares the width of its parent with the other by their numbers of cards, so all are equally wide.
class CardRow : public LayoutElement {
    void LateUpdate() override
    {
        const auto cards = static_cast<float>(GetObject().GetAllInChildren<HoldingCompanyView>().size());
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
    Element vacancy = Column(Icon("things/lock", 132), Text(Theme::Caption, "holding_no_companies"))
                          .Named("NoCompanies")
                          .Padding(2 * Step)
                          .Align(0.5f)
                          .Fill(Theme::Track.Lighter(0.3f), Theme::Corner)
                          .Grow();
    return Row(cardRow("Main").Into(window.mainCompanyParent), cardRow("Others").Into(window.otherCompaniesParent),
        std::move(vacancy).Into(window.noCompaniesText))
        .Named("Cards")
        .Spacing(CardGap)
        .StretchChildren();
}

Element Status(HoldingTreeWindow& window)
{
    Element arrows =
        Row(RoundButton("chevron-left").Named("Previous").OnClick(window, &HoldingTreeWindow::ShowPreviousHolding),
            Spacer(), RoundButton("chevron-right").Named("Next").OnClick(window, &HoldingTreeWindow::ShowNextHolding));
    Element seats = Row(ProgressBar(Theme::Primary, 24).Width(180).Into(window.numCompaniesFill),
        Number(Theme::Small).Named("Count").Into(window.numCompaniesText),
        Text(Theme::Caption, "holding_full").OneLine().Into(window.holdingFullText));
    return Column(Text(Theme::Title).Named("Status").OneLine().Into(window.statusText),
        std::move(seats).Spacing(1.5f * Step),
        std::move(arrows).Named("Candidates").Stretch().Into(window.changeCompanyButtons))
        .Padding(10 * Step, 0)
        .Spacing(Step / 2);
}

/// Its face is light, because its label and its prices are green or red.
Element ConfirmButton(HoldingTreeWindow& window)
{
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

Element Sheet(HoldingTreeWindow& window)
{
    return Column(Status(window), Cards(window),
        Text(Theme::Caption).Named("Hint").MinHeight(7 * Step).Into(window.warningText), ConfirmButton(window))
        .Named("Sheet")
        .Padding(Theme::Margin)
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
    window.viewPrefab = ViewTemplate<HoldingCompanyView>("Card", CardLayout);
    window.successColor = Theme::Rising;
    window.failColor = Theme::Falling;
    Element band = Group(TitleBar(window)).Named("Header").Height(756).MinHeight(330).GrowDown();
    return Group(WindowFrame(Column(std::move(band), Sheet(window)).Spacing(0)).Into(window.windowGO)).Stretch();
}
