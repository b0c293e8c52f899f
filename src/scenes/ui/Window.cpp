/*
 * Dresses containers that callers pass in as the frame, plate and title bar of a window.
 */
#include "scenes/ui/Window.h"

using Theme::Step;

Element WindowFrame(Element container)
{
    // The top inset of 132 is outside the container that blocks taps, so the currencies there stay
    // usable.
    return InSafeArea(Group(std::move(container).Stretch({.top = Theme::TopBarHeight}).BlockTaps()))
        .Named("Content")
        .Hidden();
}

Element NamePlate(Element row)
{
    return std::move(row)
        .Named("NamePlate")
        .Spacing(1.5f * Step)
        .Padding({.left = Step, .right = 2.5f * Step, .top = Step, .bottom = Step})
        .Fill(Theme::Card, 2.5f * Step)
        .Shadowed();
}

Element WindowTitleBar(Element row)
{
    return std::move(row)
        .Named("TitleBar")
        .Spacing(2 * Step)
        .Band(1, 108, {.left = 2 * Step, .right = 2 * Step, .top = Step});
}
