/*
 * Composes the parts of reward and goal screens from the common elements, adding names, colours
 * and order but no state.
 */
#include "scenes/ui/Showcase.h"

#include "engine/ui/RectClip.h"
#include "scenes/ui/Buttons.h"

Element Showcase(Color color, Element container, Vec2 raysCenter)
{
    constexpr float RaysSize = 1100;
    // This Pin() runs after the one in Rays() and replaces its centre.
    Element rays = Rays(RaysSize, White.WithAlpha(0.3f)).Pin(Vec2(0.5f), raysCenter, Vec2(RaysSize));
    // The clipped group comes first, so the rays lie behind the content and are cut at the field's
    // edges.
    return Stack(Group(std::move(rays)).Stretch().Add<RectClip>(), std::move(container))
        .Named("Showcase")
        .Fill(color.Darker(0.06f), Theme::Corner)
        .FadeTo(color.Lighter(0.25f));
}

Element Meter(Element bar, Element number)
{
    return std::move(bar).Child(std::move(number).Named("Count"));
}

Element DoneMark()
{
    return Row(Glyph("check-lg", 42)).Named("Done").Fill(Theme::Rising, FullyRound).Border(5, White).Hidden();
}

Element DoubleButton(Element label)
{
    return VideoButton(std::move(label));
}

Element ClaimButton()
{
    return BuyButton(ButtonText("button_claim")).Named("Claim");
}

Element ClaimButtons(Element doubleButton, Element claimButton)
{
    return Row(std::move(doubleButton).Grow(), std::move(claimButton).Grow())
        .Spacing(2 * Theme::Step)
        .StretchChildren();
}
