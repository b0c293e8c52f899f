/*
 * Lays out the main screen's top bar, with its currency counters and settings button, and the
 * footer with its row of buttons. The functions return Element trees, and Into hands the created
 * labels, images and fly targets to the GUIManager, the HeaderPanelController and the
 * PlayStateButton, which reach them through those fields afterwards. Taps on the counters, the
 * settings and the footer's window buttons call GUIManager's methods. The counters' widths are not
 * settled here: CounterWidth works them out again in each LateUpdate from the width of the bar.
 */
#include "scenes/screens/hud/HudLayout.h"

#include "engine/text/RichText.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "engine/ui/layout/LayoutElement.h"
#include "scenes/screens/goals/GoalLayouts.h"
#include "scenes/ui/Buttons.h"
#include "screens/GUIManager.h"
#include "screens/goals/LevelMissionButton.h"
#include "screens/hud/HeaderPanelController.h"
#include "screens/hud/PlayStateButton.h"

#include <algorithm>
#include <utility>

using Theme::Step;

namespace {

constexpr Color Slot = Theme::TopBar.Darker(0.38f);
constexpr Color Earning = Theme::RisingOnDark;
/// More than any notch takes.
constexpr float Overscan = 400;

/// Rings of equal size, of which the upper one fills.
template <class Box>
Element Ring(std::string name)
{
    // Box has to be a RoundedBox or derive from it, since the setup takes a RoundedBox&.
    return Element(std::move(name)).Stretch().Add<Box>([](RoundedBox& ring) {
        ring.corners = Corners::Round();
        // The rings lie inside a counter that is tappable as a whole, so they leave its taps
        // alone.
        ring.raycastTarget = false;
    });
}

Element PlayStateLayout(PlayStateButton& clock)
{
    clock.playSprite = Sprite("icons/pause-fill");
    clock.pauseSprite = Sprite("icons/arrow-repeat");
    clock.playColorOne = Theme::TopBar.Lighter(0.15f);
    clock.playColorTwo = Earning;
    clock.pauseColor = Theme::Disabled;
    // Later children are drawn over earlier ones. The hub is 42 across in a clock of 54, which
    // leaves 12 of the diameter for the track and the progress on it.
    return Stack(Ring<RoundedBox>("Track").Into(clock.bgImage),
        Ring<SlicedFilledImage>("Progress")
            .With<SlicedFilledImage>([](auto& fill) { fill.fillMethod = FillMethod::Clockwise; })
            .Into(clock.progressImage),
        Element("Hub").Fill(Slot, FullyRound).Size(42, 42), Icon("", 30).Into(clock.playButtonImage))
        .Size(54, 54);
}

/// A currency's icon with a plus, and its amount. It opens the shop.
Element Counter(GUIManager& gui, std::string icon, Ref<GameObject>& flyTarget, Element amount)
{
    // A badge at the icon's lower right corner, moved 6 to the right and 3 down. It has no click
    // of its own, because the counter around it takes the tap.
    Element plus = Row(Glyph("plus-lg", 24)).Fill(Theme::Rising, FullyRound).Border(3, White);
    return Tappable(
        Row(Stack(Icon(std::move(icon), 78), std::move(plus).Pin({1, 0}, {6, -3}, {36, 36})).Into(flyTarget),
            std::move(amount).Grow())
            .Padding({Step, 1.5f * Step, 0, 0})
            .Fill(Slot, 2.5f * Step)
            .Height(102))
        .OnClick(gui, &GUIManager::ShowPurchasePopup);
}

Element Balance(Ref<TextLabel>& label, std::string placeholder)
{
    return Number(Theme::Strong, std::move(placeholder)).Named("Amount").Tint(White).Into(label);
}

Element MoneyAndIncome(GUIManager& gui, HeaderPanelController& bar)
{
    constexpr Theme::TextRole Rate{Theme::MinTextSize, true, Earning};
    // The column grows, so the clock ends up at the counter's right end whatever the length of the
    // amount.
    return Row(Column(Balance(bar.moneyLabel, "$0").Left(),
                   Text(Rate).Named("MoneyPerTick").OneLine().Left().Into(bar.moneyPerTickText))
                   .Spacing(0)
                   .Grow(),
        View<PlayStateButton>("Tick", PlayStateLayout).Into(gui.playStateButton))
        .Padding({.left = Step / 2})
        .Spacing(0);
}

/// Between the bar's left edge and the counters, and between the counters and the bar's right edge, which the
/// settings take.
constexpr Edges BarPadding{.left = 1.5f * Step, .right = Button::MinTapSize + Step};
/// The bar's width that is not the counters'. On a phone, the counters take all the rest.
constexpr float AroundCounters = BarPadding.left + BarPadding.right + 2 * Step;

/// As wide as on a phone, and on a wider bar wider in proportion, so that the counters spread across it as they do on
/// a phone. A counter that is hidden leaves its place empty there too.
class CounterWidth : public LayoutElement {
public:
    // WidthOnAPhone sets this right after the component is added. The default of 0 would give the
    // counter no width.
    float onAPhone = 0;

private:
    void LateUpdate() override
    {
        // The parent must be the bar itself, so a counter has to stay a direct child of
        // HeaderPanelLayout's row.
        const float bar = GetRectTransform().GetParentRect()->GetSize().x;
        // Padding and gaps keep their size, so they are taken off both widths before the two are
        // compared. If the remaining space is 1.5 times a phone's, a counter of 432 becomes 648
        // and one of 234 becomes 351. The lower limit of 1 keeps a narrower bar from shrinking
        // them. AroundCounters allows for two gaps, which fits three counters.
        const float width = onAPhone * std::max(1.0f, (bar - AroundCounters) / (Canvas::Width - AroundCounters));
        // The exchange stores the new width and returns the old one, so the layout is marked dirty
        // on a change and not in each frame.
        if (std::exchange(preferredWidth, width) != width)
            MarkLayoutDirty();
    }
};

Element::Step WidthOnAPhone(float width)
{
    // The width is captured by value because the step runs after this function has returned.
    return [width](GameObject& counter) { counter.Add<CounterWidth>().onAPhone = width; };
}

Element HeaderPanelLayout(GUIManager& gui, HeaderPanelController& bar)
{
    // The back reaches Overscan above the bar, so that the strip beside a notch has the bar's
    // colour too. It is stretched and the settings button is pinned, which leaves the three
    // counters to share the row. BlockTaps keeps a tap between them from reaching what lies behind
    // the bar.
    return Row(Element("Back")
                   .Fill(Theme::TopBar.Lighter(0.2f), 0)
                   .FadeTo(Theme::TopBar)
                   .Shadowed()
                   .Stretch({.top = -Overscan}),
        Counter(gui, "currency/money", gui.moneyFlyTarget, MoneyAndIncome(gui, bar))
            .Named("Money")
            .Do(WidthOnAPhone(432)),
        Counter(gui, "currency/gold", gui.goldFlyTarget, Balance(bar.goldText, "0"))
            .Named("Gold")
            .Do(WidthOnAPhone(234)),
        Counter(gui, "currency/platina", gui.platinaFlyTarget, Balance(bar.platinaText, "0"))
            .Named("Platina")
            .Do(WidthOnAPhone(234)),
        Tappable(Icon("hud/settings", 90))
            .Named("Settings")
            .Pin({1, 0.5f}, {-Step / 2, 0}, Vec2(Button::MinTapSize))
            .OnClick(gui, &GUIManager::ShowSettingsPopup))
        .Padding(BarPadding)
        .Align(0)
        .BlockTaps()
        .Band(1, Theme::TopBarHeight);
}

} // namespace

Element TopBar(GUIManager& gui)
{
    // A View gives its layout the component alone, so the lambda brings gui along. It holds a
    // reference, and gui must still exist when the element is built.
    return View<HeaderPanelController>("TopBar", [&gui](auto& bar) {
        return HeaderPanelLayout(gui, bar);
    }).Into(gui._headerPanel);
}

Element Footer(GUIManager& gui)
{
    Element buttons = Row(FooterButton("hud/companies", "hud_companies")
                              .Named("Companies")
                              .OnClick(gui, &GUIManager::ShowCompaniesTableWindow),
        FooterButton("hud/map", "hud_map").Named("Map").OnClick(gui, &GUIManager::SwitchToCosmosCamera),
        View<LevelMissionButton>("Mission", LevelMissionButtonLayout).Into(gui.levelMissionButton),
        FooterButton("hud/shop", "hud_shop").Named("Shop").OnClick(gui, &GUIManager::ShowPurchasePopup));
    // The outer row spans the screen's width and shows nothing, while the inner group carries the
    // fill and blocks taps. The band's height and its bottom margin add up to Theme::FooterHeight.
    return Row(std::move(buttons)
                   .Named("ButtonsGroup")
                   .Padding(Step, 0)
                   .Spacing(0)
                   .Fill(Theme::TopBar.Lighter(0.08f), 4 * Step)
                   .FadeTo(Theme::TopBar)
                   .Shadowed()
                   .BlockTaps())
        .Named("Footer")
        .Band(0, Theme::FooterHeight - 1.5f * Step, {.bottom = 1.5f * Step});
}

Element FooterButton(std::string icon, std::string captionKey)
{
    constexpr Theme::TextRole Caption{32, true, White};
    // The button's height repeats the expression for Footer's band, so the two have to change
    // together.
    return Tappable(Column(Icon(std::move(icon), 108), Text(Caption, std::move(captionKey)).OneLine())
                        .Padding(Step / 2, Step)
                        .Spacing(0)
                        .Align(0.5f))
        .Size(252, Theme::FooterHeight - 1.5f * Step);
}
