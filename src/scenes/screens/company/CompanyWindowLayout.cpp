/*
 * Builds the company window as a tree of elements: a header that can shrink, a sheet below it, and
 * a swipe detector around both. CompanyWindowLayout is the entry; it creates a
 * CompanyWindowAnimator view and fills it through WindowContent, which calls the smaller builders.
 * Along the way Into ties elements to fields of the window or of its animator, so the code that
 * runs later works on the parts made here. The arrows, the close button and the swipes all end in
 * the same CompanyWindow methods.
 */
#include "scenes/screens/company/CompanyLayouts.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "scenes/ui/Window.h"
#include "screens/camera/SwipeDetector.h"
#include "screens/company/CompanyWindow.h"
#include "screens/company/CompanyWindowAnimator.h"
#include "screens/hud/BounceUIObject.h"

#include <algorithm>
#include <utility>

using Theme::Step;

namespace {

// The header asks for this height and may be squeezed down to MinHeaderHeight, a third of it.
constexpr float HeaderHeight = 756;
constexpr float MinHeaderHeight = 252;
constexpr float Edge = 2 * Step;

/// On a phone, the widest that a company's name may be.
constexpr float NameWidth = 216;

/// Lets the name take half of the width that the screen has beyond a phone's as well. The building stands in the
/// middle of the header, so the name ends as far from it as on a phone.
class NameBesideTheBuilding : public LayoutElement {
    // Reads the canvas size anew on every call, so a change of screen size is picked up without an
    // event.
    void LateUpdate() override
    {
        // With a canvas 300 units wider than Canvas::Width the limit is 216 + 150 = 366. On a
        // narrower canvas max gives 0, so the limit stays at 216.
        const float width = NameWidth + std::max(0.0f, Canvas::GetSize().x - Canvas::Width) / 2;
        // exchange stores the new width and returns the old one, so the layout is marked dirty
        // only when the limit really changes, not on every update.
        if (std::exchange(maxWidth, width) != width)
            MarkLayoutDirty();
    }
};

/// A long name takes two lines, to keep clear of the building.
Element CompanyName(CompanyWindow& window)
{
    const auto wrap = [](TextGraphic& name) { name.SetWordWrap(true); };
    return NamePlate(Row(Icon("", 84).Named("Logo").Into(window.companyLogo),
        Number(Theme::Strong)
            .Named("Name")
            .With<TextGraphic>(wrap)
            .Left()
            .Add<NameBesideTheBuilding>()
            .Height(84)
            .Into(window.companyTitleText),
        Icon("things/stake_crown", 72).Named("Stake").Pin({1, 1}, {42, 12}, Vec2(72)).Into(window.controlStake)));
}

Element NewsButton(CompanyWindow& window)
{
    return ChunkyButton(Theme::Gold, Row(Icon("things/news", 66).Add<BounceUIObject>()), FullyRound)
        .Named("News")
        .Size(108, 102)
        .Into(window.eventButton)
        .OnClick(window, &CompanyWindow::ShowEventPopup);
}

Element TitleBar(CompanyWindow& window)
{
    return WindowTitleBar(Row(CompanyName(window), Spacer(), NewsButton(window),
                              CloseButton().OnClick(window, &CompanyWindow::CloseWindow)))
        .Spacing(2.5f * Step);
}

Element Switcher(CompanyWindow& window)
{
    // The side becomes part of the icon's name: "left" gives "chevron-left".
    const auto arrow = [](const std::string& side) { return RoundButton("chevron-" + side, Theme::TopBar, 90); };
    return Row(arrow("left").Named("Previous").OnClick(window, &CompanyWindow::PreviousCompanyClick), Spacer(),
        arrow("right").Named("Next").OnClick(window, &CompanyWindow::NextCompanyClick))
        .Named("Switcher")
        .Stretch({.left = Edge, .right = Edge, .top = 11 * Step})
        .Into(window._switchCompanyGO);
}

Element WindowContent(CompanyWindow& window, CompanyWindowAnimator& animator)
{
    Element header = Group(Switcher(window), TitleBar(window))
                         .Named("Header")
                         .Height(HeaderHeight)
                         .MinHeight(MinHeaderHeight)
                         .GrowDown()
                         .Into(animator.header);
    // The slot keeps the sheet's place while it slides.
    Element slot = Stack(CompanySheet(window).Into(animator.content)).Named("Slot");
    return WindowFrame(Column(std::move(header), std::move(slot)).Spacing(0));
}

// Wires three swipes to the window. The handlers hold the window by reference, so it has to
// outlive any call to them.
void BindSwipes(CompanyWindow& window, SwipeDetector& swipes)
{
    // TakesSwipe is asked when a swipe arrives, not when it is bound, so the window can refuse
    // swipes for a while and accept them again. The action is captured by copy, because the
    // parameter is gone by the time the handler runs.
    const auto bind = [&window](Event<>& swipe, void (CompanyWindow::*action)()) {
        swipe.Add(window, [&window, action] {
            if (window.TakesSwipe())
                (window.*action)();
        });
    };
    // The content follows the finger: a swipe to the left brings the next company, as the right
    // arrow does.
    bind(swipes.left, &CompanyWindow::NextCompanyClick);
    bind(swipes.right, &CompanyWindow::PreviousCompanyClick);
    bind(swipes.down, &CompanyWindow::CloseWindow);
}

} // namespace

Element CompanyWindowLayout(CompanyWindow& window)
{
    // The view's callback receives only the animator, so the window is passed along by capture.
    const auto content = [&window](CompanyWindowAnimator& animator) { return WindowContent(window, animator); };
    return Group(View<CompanyWindowAnimator>("Content", content).Into(window.windowGO))
        .Stretch()
        .Add<SwipeDetector>([&window](SwipeDetector& swipes) { BindSwipes(window, swipes); });
}

Element Figure(std::string captionKey, Element value)
{
    return Column(Text(Theme::Fine, std::move(captionKey)), std::move(value)).Named("Figure").Spacing(0).Align(0.5f);
}
