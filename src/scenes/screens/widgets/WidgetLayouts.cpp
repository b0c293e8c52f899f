/*
 * Builds the signs that float over the city's plots: for companies, the ingots factory, startups
 * and locked areas. WorldWidgets hands a template of each kind to the GUIManager, and a layout
 * here runs for each widget made from one, filling that widget's fields. Most signs are one tall
 * button, a card on top of an invisible plot, so that a tap on the building counts as well. The
 * plot's height is worked out from the building's height and the camera's pitch, which keeps the
 * card just above the roof.
 */
#include "scenes/screens/widgets/WidgetLayouts.h"

#include "engine/render/MeshRenderer.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/effects/UiParticles.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "engine/ui/layout/LayoutElement.h"
#include "scenes/city/CityViews.h"
#include "scenes/screens/parameters/GaugeLayout.h"
#include "scenes/ui/Buttons.h"
#include "screens/GUIManager.h"
#include "screens/hud/BounceUIObject.h"
#include "screens/parameters/ParameterWidgetView.h"
#include "screens/widgets/FloatAway.h"
#include "screens/widgets/IngotsFactoryWidget.h"
#include "screens/widgets/StartupCompanyWidget.h"
#include "screens/widgets/UnlockAreaWidget.h"
#include "screens/widgets/WidgetController.h"
#include "screens/widgets/WidgetCrowd.h"
#include "screens/widgets/WidgetPart.h"
#include "simulation/buildings/BuildingView.h"
#include "simulation/companies/Company.h"

#include <cmath>

using Theme::Step;

// A widget's own rectangle is a point, its anchor: the middle of a plot, on the ground.
namespace {

constexpr Theme::TextRole Name{30, true, Theme::Ink};
constexpr Theme::TextRole Figure{Theme::MinTextSize, true, Theme::MutedInk};
constexpr float CardCorner = 2 * Step;
constexpr float CardWidth = 330;
constexpr float LogoSize = 66;
constexpr float GaugeSize = 54;
// Gauges stand on a card's upper edge and overlap it by Step; the rest of them sticks out.
constexpr float GaugeOverhang = GaugeSize - Step;
/// How far the part of a plot that takes taps reaches in front of the anchor.
constexpr float PlotFront = 66;
/// In world units.
constexpr float FactoryHeight = 9;
constexpr float StartupHeight = 2;
/// Keeps a startup's low card clear of the income button on the plot behind it.
constexpr float StartupShift = -66;
constexpr Color Earning = Color::Hex(0x22B455);

/// From the front of a plot to just over the roof of a building of that height, as the city view shows them.
float SpanOfPlot(float buildingHeight)
{
    constexpr float RoofDepth = 5;
    // A card may touch the tip of a mast or a roof sign; any higher, and it would reach the plot behind.
    constexpr float SolidShare = 0.76f;
    const float pitch = Radians(CityViews::CityPitch);
    // Seen from a camera tilted by `pitch`, upright lengths shrink by the cosine and lengths along
    // the ground by the sine. For a height of 9 and a pitch of 30 degrees that is 6.84 * 0.87 + 5
    // * 0.5, or about 8.4 world units. A height of 0 still leaves the part for the roof's depth.
    const float roof = SolidShare * buildingHeight * std::cos(pitch) + RoofDepth * std::sin(pitch);
    // The last factor turns world units into canvas units, as the canvas is as wide as CityWidth
    // units of the city.
    return PlotFront + roof * Canvas::GetSize().x / CityViews::CityWidth;
}

/// The room under a company's card, which grows with the building.
class GrowingPlot : public UiComponent {
    void Start() override
    {
        // The component sits on the plot, deep inside the widget, so it has to look for the
        // CompanyWidget among its parents.
        widget = GetObject().GetInParents<CompanyWidget>();
        room = GetObject().Get<LayoutElement>();
    }

    void Update() override
    {
        // The height is read anew each frame, so a new model moves the card without any message.
        // While there is no model the plot counts as flat. The widget needs its company and
        // building by the first Update.
        const Ref<MeshRenderer> model = widget->company->building->GetRenderer();
        const float span = SpanOfPlot(model ? model->mesh->bounds.Max().y : 0);
        // Stores the new height and compares the old one in a single step, so the layout is redone
        // only when the height has changed.
        if (std::exchange(room->preferredHeight, span) != span)
            MarkLayoutDirty();
    }

    Ref<CompanyWidget> widget;
    Ref<LayoutElement> room;
};

// The content goes into a container below the widget's own object, so the widget can act on what
// is shown and leave its anchor alone.
Element Anchored(CanvasWidget& widget, Element content)
{
    return Group(std::move(content).Named("Container").Into(widget.container));
}

/// Lets a button or a badge fade away where a nearer widget would cover it.
Element GivingWay(Element part)
{
    return std::move(part).Add<CanvasGroup>().Add<WidgetPart>();
}

/// A white card with a tail that points down.
Element Bubble(Element container)
{
    const auto turn = [](GameObject& tail) { tail.GetTransform().SetLocalRotation(Euler({0, 0, 45})); };
    // A square of 24 turned by 45 degrees is about 34 from corner to corner. Its middle lies on
    // the card's lower edge, so some 17 stick out as the tail, and the upper half merges with the
    // card of the same colour.
    Element tail = Group(Element("Point").Fill(Theme::Card, 4).Pin(Vec2(0.5f), {}, {24, 24}).Do(turn));
    return Stack(
        std::move(tail).Named("Tail").Pin({0.5f, 0}, {}, {1, 1}), std::move(container).Padding(Step, 0.75f * Step))
        .Named("Card")
        .Fill(Theme::Card, CardCorner)
        .Shadowed();
}

Element Plot(float buildingHeight)
{
    // Has a height but no fill, so it takes up room without being seen. The height is worked out
    // once, here; only a GrowingPlot changes it later.
    return Element("Plot").Height(SpanOfPlot(buildingHeight));
}

/// One button, named "Open", of a card and the plot below it.
Element Signboard(const Element& card, const Element& plot, float shift = 0)
{
    // The layout holds copies of the card and the plot. They are const inside the lambda, so the
    // card is copied once more before Into can work on it.
    const auto layout = [=](WidgetPart& part) {
        return Tappable(Column(Element(card).Into(part.face), plot).Spacing(0)).Add<CanvasGroup>();
    };
    // The button starts PlotFront below the anchor, and SpanOfPlot includes that same PlotFront,
    // so the two cancel out and the card's lower edge ends up at the height of the roof above the
    // anchor.
    return View<WidgetPart>("Open", layout).Pin({0.5f, 0}, {shift, -PlotFront}, {CardWidth, 0});
}

Element Lines(Element first, Element second)
{
    return Column(std::move(first), std::move(second)).Spacing(0).Grow();
}

// The bar lies under the whole row, logo included, and is stored as `fillImage` for the widget to
// fill.
Element Quote(CompanyWidget& widget)
{
    return Column(Row(Icon("", LogoSize).Into(widget.companyLogo),
                      Lines(Number(Name).Named("Name").Left().Into(widget.companyName),
                          Row(Number(Figure).Named("Price").Left().Grow().Into(widget.votingShareCostText),
                              Number(Figure).Named("Change").Into(widget.diffVotingShareCostText))
                              .Spacing(0)))
                      .Spacing(0.75f * Step),
        ProgressBar(Earning, Step).Into(widget.fillImage))
        .Spacing(Step / 2);
}

Element CompanyCard(CompanyWidget& widget)
{
    constexpr float Rim = 8;
    // The rim comes first and so lies behind the card. Negative edges let it stick out by 8 on
    // each side, and its corner radius is larger by the same 8, which keeps the rim evenly wide
    // round the corners.
    return Stack(
        Element("Holding").Fill(White, CardCorner + Rim).Stretch(Edges::All(-Rim)).Into(widget.holdingIndicator),
        Bubble(Quote(widget)),
        Row().Named("Parameters").Spacing(0).Pin({0, 1}, {Step / 2, GaugeOverhang}).Into(widget.parametersParent),
        Element("News")
            .Fill(Theme::Card, 1.5f * Step)
            .Border(3, Theme::Track)
            .Pin({1, 1}, {18, GaugeOverhang}, {60, 60})
            .Add<Image>()
            .Into(widget.raiseImage));
}

// A sibling of the signboard and not a part of it. It lies over the front of the plot, where its
// own tap collects the income while the rest of the plot opens the company's window.
Element IncomeButton(CompanyWidget& widget)
{
    return ChunkyButton(Theme::Gold,
        Row(Icon("currency/money", 48).Into(widget.wiggleObject),
            Number(Theme::Small).Named("Amount").Into(widget.incometext))
            .Padding({Step, 1.5f * Step, Step / 2, Step / 2})
            .Spacing(Step / 2),
        CardCorner)
        .Named("Collect")
        .Pin({0.5f, 0}, {0, -PlotFront})
        .OnClick(widget, &CompanyWidget::IncomeButtonClick)
        .Into(widget.incomeButton);
}

Element Banknotes()
{
    // Only describes a burst of five notes; nothing here sets it off, and the widget gets it as
    // `moneyParticles`.
    return Element("Banknotes").Add<UiParticles>([](UiParticles& particles) {
        particles.sprite = Sprite("currency/money");
        particles.burst = 5;
        particles.size = 48;
        particles.speed = 620;
        particles.lifetime = 0.7f;
    });
}

Element CompanyWidgetLayout(CompanyWidget& widget)
{
    widget.parameterWidgetPrefab = GaugeTemplate(GaugeSize);
    widget.raise = Sprite("things/trend_up");
    widget.fall = Sprite("things/trend_down");
    widget.raiseColor = Theme::Rising;
    widget.fallColor = Theme::Falling;
    // Later children lie over earlier ones, so the income button must follow the signboard whose
    // plot it covers. The plot starts out as if the building were flat, and GrowingPlot corrects
    // that. The overhang tells the WidgetPart how far the gauges stick out above the card.
    return Anchored(widget,
        Group(Signboard(CompanyCard(widget), Plot(0).Add<GrowingPlot>())
                  .With<WidgetPart>([](WidgetPart& part) { part.overhang = GaugeOverhang; })
                  .OnClick(widget, &CompanyWidget::ShowCompanyWindow)
                  .Into(widget.mainButton),
            GivingWay(IncomeButton(widget)), Banknotes().Into(widget.moneyParticles),
            Number(Theme::Small)
                .Named("Earned")
                .Outlined()
                .Pin(Vec2(0.5f), {}, {CardWidth, 54})
                .Add<FloatAway>()
                .Into(widget.incomeNotifyText)));
}

Element FactoryWidgetLayout(IngotsFactoryWidget& widget)
{
    Element card = Row(Icon("currency/gold", LogoSize), Number(Theme::Strong).Named("Count").Into(widget.countText),
        Lines(Number(Figure).Named("Timer").Into(widget.timerText),
            ProgressBar(Theme::Gold, 1.5f * Step).Into(widget.timerProgress))
            .Spacing(Step / 2))
                       .Spacing(0.75f * Step);
    // Sits halfway between the anchor and the front of the plot, so it lies over the ground before
    // the building and clear of the card above.
    Element ready = Row(Icon("currency/gold", 72))
                        .Named("Ready")
                        .Fill(Theme::Rising, FullyRound)
                        .Border(6, White)
                        .Shadowed()
                        .Pin(Vec2(0.5f), {0, -PlotFront / 2}, {108, 108})
                        .Add<BounceUIObject>()
                        .Into(widget.bounceUIObject);
    // No click is set here; the widget holds the button as `mainButton`.
    return Anchored(widget,
        Group(Signboard(Bubble(std::move(card)), Plot(FactoryHeight)).Into(widget.mainButton),
            GivingWay(std::move(ready))));
}

Element StartupWidgetLayout(StartupCompanyWidget& widget)
{
    // The income's icon and number are stored together as `incomeBlock`, so the widget can treat
    // the line as one.
    Element card = Row(Icon("", LogoSize).Into(widget.logo),
        Lines(Text(Name).Named("Name").Left().Into(widget.companyName),
            Amount("currency/money", Number(Figure).Named("Income").Tint(Theme::Rising).Into(widget.incomeText), 36)
                .Spacing(Step / 2)
                .Align(0)
                .Into(widget.incomeBlock)))
                       .Spacing(0.75f * Step);
    // The shift moves the whole button to the left, its plot along with the card.
    return Anchored(widget,
        Group(Signboard(Bubble(std::move(card)), Plot(StartupHeight), StartupShift)
                  .OnClick(widget, &StartupCompanyWidget::ShowCompanyClick)));
}

Element UnlockWidgetLayout(UnlockAreaWidget& widget)
{
    widget.normal = Theme::Rising;
    widget.bad = Theme::Falling;
    Element title = Row(Icon("things/lock", 54), Text(Theme::Small, "area_title").OneLine().Tint(White),
        Number(Theme::Small).Named("Number").Tint(White).Into(widget.areaNumberText));
    // Both prices are laid out, one below the other, and their texts are stored for the widget to
    // fill in.
    Element face = Column(std::move(title).InReadingOrder().Spacing(0.75f * Step),
        Price("currency/money", Number(Theme::Small).Named("Money").Into(widget.moneyCostText)),
        Price("currency/gold", Number(Theme::Small).Named("Gold").Into(widget.goldCostText)))
                       .Padding(Step)
                       .Spacing(Step / 2);
    // Its area shows it once the save says that the area is locked.
    return Anchored(widget,
        Group(GivingWay(ChunkyButton(Theme::Primary, face))
                  .Named("Unlock")
                  .Pin(Vec2(0.5f))
                  .OnClick(widget, &UnlockAreaWidget::UnlockAreaCLick)))
        .Hidden();
}

} // namespace

Element WorldWidgets(GUIManager& gui)
{
    // These only store how to build each kind of widget. They are set before the group below is
    // returned, so the GUIManager has its templates as soon as it has a parent to put the widgets
    // under.
    gui.widgetPrefab = ViewTemplate<CompanyWidget>("CompanyWidget", CompanyWidgetLayout);
    gui.startupCompanyWidget = ViewTemplate<StartupCompanyWidget>("StartupCompanyWidget", StartupWidgetLayout);
    gui.unlockAreaWidgetPrefab = ViewTemplate<UnlockAreaWidget>("UnlockAreaWidget", UnlockWidgetLayout);
    gui.ingotsFactoryWidgetPrefab = ViewTemplate<IngotsFactoryWidget>("IngotsFactoryWidget", FactoryWidgetLayout);
    // WidgetCrowd is told how much of the screen the top bar and the footer cover, so it can take
    // them into account when widgets come near.
    return Group()
        .Named("World")
        .Stretch()
        .Add<WidgetController>()
        .Add<WidgetCrowd>(
            [](WidgetCrowd& crowd) { crowd.bars = {.top = Theme::TopBarHeight, .bottom = Theme::FooterHeight}; })
        .Into(gui.widgetsParent);
}
