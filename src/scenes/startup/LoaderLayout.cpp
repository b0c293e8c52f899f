/*
 * Composes the loading picture: rays and logo, the skyline, and a lawn that carries the progress
 * bar, all over a fading sky. The caller reaches the bar through `progress` once the element is
 * built.
 */
#include "scenes/startup/LoaderLayout.h"

#include "engine/ui/graphics/SlicedFilledImage.h"
#include "scenes/ui/Elements.h"

namespace {

constexpr Color HighSky = Color::Hex(0x2F7BF0);
constexpr Color LowSky = Color::Hex(0xBFEBFF);
/// The colour of the skyline's lower edge.
constexpr Color Grass = Color::Hex(0x4BCB66);
constexpr float GrassHeight = 300;

Element Lawn(Ref<SlicedFilledImage>& progress)
{
    return Column(
        ProgressBar(Theme::Gold, 54).Tint(Theme::TopBar).Into(progress), Text(Theme::Strong, "loading").Outlined())
        .Padding(150, 0)
        .Align(0.5f, 0.45f)
        .Fill(Grass, 0)
        .FadeTo(Grass.Darker(0.22f))
        .Band(0, GrassHeight);
}

} // namespace

Element LoaderLayout(Ref<SlicedFilledImage>& progress)
{
    // The logo's area ends 780 above the bottom, which is 300 of lawn and 480 more. The skyline
    // starts at 296, so it overlaps the lawn by 4 and leaves no gap.
    return Group(Stack(Rays(1500, White.WithAlpha(0.3f)), Picture("brand/logo", 900, 480))
                     .Stretch({.top = 60, .bottom = GrassHeight + 480}),
        Skyline().Band(0, SkylineHeight, {.bottom = GrassHeight - 4}), Lawn(progress))
        .Named("Loader")
        .Fill(HighSky, 0)
        .FadeTo(LowSky)
        .Stretch();
}
