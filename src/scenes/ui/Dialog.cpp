/*
 * Builds popups out of nested elements. Dialog() pads the body and wires a close button to the
 * popup's CloseClick(), DialogCard() puts the heading above the body, and BareDialog() wraps the
 * result in the safe area and a dimmed, hidden layer over the parent. Popups with a shape of their
 * own enter at BareDialog().
 */
#include "scenes/ui/Dialog.h"

#include "engine/ui/graphics/RoundedBox.h"
#include "screens/common/PopupController.h"

using Theme::Margin;
using Theme::Step;

namespace {

constexpr float DialogCorner = 48;

Element HeaderBar(DialogHeader header, Element closeButton)
{
    // Fill() rounds all four corners, so the change that squares the lower two must come after it.
    return Row(
        std::move(header.icon), std::move(header.title).Named("Title").Tint(White).Grow(), std::move(closeButton))
        .Named("Header")
        .Padding(Margin, 1.5f * Step)
        .MinHeight(150)
        .Fill(header.color.Lighter(0.1f), DialogCorner)
        .FadeTo(header.color.Darker(0.1f))
        .With<RoundedBox>([](RoundedBox& bar) { bar.corners.bottom = 0; });
}

} // namespace

DialogHeader Heading(std::string icon, std::string titleKey, Color color)
{
    return {Icon(std::move(icon), 108), Text(Theme::Title, std::move(titleKey)), color};
}

Element Dialog(PopupController& popup, DialogHeader header, Element body)
{
    return BareDialog(popup,
        DialogCard(std::move(header), CloseButton().OnClick(popup, &PopupController::CloseClick),
            std::move(body).Padding(Margin)));
}

Element DialogCard(DialogHeader header, Element closeButton, Element body)
{
    return Column(HeaderBar(std::move(header), std::move(closeButton)), std::move(body).Named("Body"))
        .Spacing(0)
        .Fill(Theme::Card, DialogCorner)
        .Shadowed();
}

Element BareDialog(PopupController& popup, Element window)
{
    // BlockTaps() has to follow Fill(), which turns the raycast target off.
    return Group(InSafeArea(Column(std::move(window).Named("Window").Into(popup.window)))
                     .Named("Safe")
                     .Padding({DialogSideMargin, DialogSideMargin, Theme::TopBarHeight + Step, Margin})
                     .Align(0.5f, 0.45f))
        .Stretch()
        .Fill(Theme::Dimming, 0)
        .BlockTaps()
        .Hidden();
}
