/*
 * Lays out a full-screen animated poster for one company and hands its changing parts to a
 * VideoSheet. The company is picked first, as it decides the logo, the name and the background
 * colour. Small functions return an Element::Step, work to be done on the GameObject, and these
 * start the tweens that pop, sway or travel without further help. What the sheet itself has to
 * drive, such as the progress bar, the status, the confetti and the ending, is stored in its
 * fields through Into.
 */
#include "scenes/screens/sheets/VideoLayout.h"

#include "base/Random.h"
#include "engine/text/RichText.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/effects/UiParticles.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "scenes/level/LevelDesign.h"
#include "scenes/ui/Buttons.h"
#include "screens/sheets/VideoSheet.h"
#include "simulation/Logic.h"

#include <cmath>

using Theme::Margin;
using Theme::Step;

namespace {

/// The colour of the skyline's lower edge.
constexpr Color Grass = Color::Hex(0x4BCB66);
constexpr float GrassHeight = 216;
constexpr float ControlsHeight = 168;
constexpr float PosterHeight = 708;
constexpr Theme::TextRole Headline{108, true, White};

// Draws an area first and then one of its companies, so a company with few neighbours comes up
// more often: with areas of 2 and 4 companies, one from the first has a chance of 1/4 and one from
// the second 1/8. Both lists need at least one entry.
CompanyDesign PickAdvertiser()
{
    // Without a Logic instance the companies of level 0 are used.
    const LevelDesign level = LevelDesign::Load(Logic::instance ? Logic::instance->levelNumber : 0);
    const auto pick = [](const auto& list) { return list.at(Random::Effects().Range(0, ToInt(list.size()))); };
    return pick(pick(level.areas).companies);
}

// OutBack carries the scale a little past 1 before it settles, which gives the pop.
Element::Step PopIn(float delay)
{
    return [delay](GameObject& object) {
        Tweens::ScaleBetween(object.GetTransform(), 0, 1, 0.5f).SetDelay(delay).SetEase(Ease::OutBack);
    };
}

Element::Step Sway(float degrees, float period)
{
    return [=](GameObject& object) {
        Transform& transform = object.GetTransform();
        // The phase runs through a full turn, so the angle goes from 0 to `degrees`, to -`degrees`
        // and back to 0, and the next loop starts without a jump.
        const auto turn = [&transform, degrees](float phase) {
            transform.SetLocalRotation(Euler({0, 0, degrees * std::sin(phase)}));
        };
        Tweens::Value(
            transform, [] { return 0.0f; }, turn, glm::radians(360.0f), period)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::Forever);
    };
}

/// Moves it steadily from where it is pinned by `way`, again and again.
Element::Step Travel(Vec2 way, float seconds)
{
    return [=](GameObject& object) {
        Tweens::AnchoredMove(*RectTransform::Of(object), way, seconds)
            .SetRelative()
            .SetEase(Ease::Linear)
            .SetLoops(Tween::Forever);
    };
}

/// Drives it across its parent, however wide, from just beyond the left edge to just beyond the right, again and
/// again. It is pinned to the left edge, and as wide as it is set there.
Element::Step Cross(float seconds)
{
    return [seconds](GameObject& object) {
        RectTransform& rect = *RectTransform::Of(object);
        // At share 0 the anchor is the parent's left edge and the offset is -width; at 1 it is the
        // right edge and the offset is 0. Anchors are shares of the parent, so its width isn't
        // needed here. The object's own width is read once, when the step runs.
        const auto place = [&rect, width = rect.GetSize().x](float share) {
            rect.SetAnchors({share, rect.GetAnchorMin().y}, {share, rect.GetAnchorMax().y});
            rect.SetAnchoredPosition({-width * (1 - share), rect.GetAnchoredPosition().y});
        };
        Tweens::Value(
            rect, [] { return 0.0f; }, place, 1, seconds)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::Forever);
    };
}

/// Shares and money that float up on both sides of the poster.
Element Fortunes()
{
    struct Fortune {
        const char* picture;
        float x;
        float size;
        float seconds;
    };
    // The times all differ, so the pictures don't rise in step.
    constexpr Fortune All[] = {{"currency/money", 0.08f, 132, 5}, {"things/dividend_share", 0.92f, 144, 6},
        {"things/trend_up", 0.16f, 108, 8}, {"currency/gold", 0.84f, 108, 4}, {"things/voting_share", 0.05f, 120, 11}};
    Elements fortunes;
    for (const auto& [picture, x, size, seconds] : All) {
        // Travel changes the position and Sway the rotation, so both can run on one object. A
        // climb holds three swings: 6 seconds up make swings of 2 seconds.
        fortunes.push_back(
            Icon(picture, size).Pin({x, 0}, {}, Vec2(size)).Do(Travel({0, 2700}, seconds)).Do(Sway(14, seconds / 3)));
    }
    return Group(std::move(fortunes)).Stretch();
}

/// On a short screen it sinks, lawn first.
Element Scenery()
{
    constexpr float CarSize = 168;
    // The lawn starts 4 above the skyline's lower edge and is 4 taller, so no gap shows between
    // them. The car stands on that edge: its top is SkylineHeight - 168 down and it is 168 high.
    return Group(
        Element("Lawn").Fill(Grass, 0).FadeTo(Grass.Darker(0.22f)).Band(1, GrassHeight + 4, {.top = SkylineHeight - 4}),
        Skyline().Band(1, SkylineHeight),
        Icon("things/car", CarSize).Pin({0, 1}, {-CarSize, CarSize - SkylineHeight}, Vec2(CarSize)).Do(Cross(3.2f)))
        .Height(SkylineHeight + GrassHeight)
        .MinHeight(SkylineHeight - 4 * Step);
}

Element Confetti(VideoSheet& sheet)
{
    const auto dress = [](UiParticles& confetti) {
        confetti.palette = {Theme::Gold, White, Color::Hex(0xFF7BAC), Color::Hex(0x7BE495), Color::Hex(0x6CD4FF)};
        confetti.burst = 70;
        confetti.size = 36;
        confetti.lifetime = 2;
        confetti.speed = 1500;
        confetti.spread = 70;
    };
    return Element("Confetti").Add<UiParticles>(dress).Stretch().Into(sheet.confetti);
}

Element Stars()
{
    Elements stars;
    // The stars follow the slogan one by one, at 1.8, 2.15, 2.5, 2.85 and 3.2 seconds.
    for (int star = 0; star < 5; ++star)
        stars.push_back(Icon("things/star", 96).Do(PopIn(1.8f + 0.35f * star)));
    return Row(std::move(stars));
}

Element Poster(const CompanyDesign& company)
{
    Element logo =
        Row(Rays(1500, White.WithAlpha(0.35f)), Icon("logos/" + company.key, 336).Do(PopIn(0)).Do(Sway(7, 1.8f)));
    return Column(std::move(logo), Number(Headline, company.name).Named("Company").Outlined().Do(PopIn(0.5f)),
        Text(Theme::Title, "ads_video_slogan").Outlined().Do(PopIn(1.1f)), Stars())
        .Padding(Margin, 0)
        .Spacing(Step)
        .Align(0.5f)
        .Height(PosterHeight)
        .GrowDown();
}

Element Controls(VideoSheet& sheet)
{
    Element label = Pill(Row(Text(Theme::Small, "ads_video_label").OneLine()));
    Element status = Pill(Row(Text(Theme::Strong).Named("Status").Tint(White).Into(sheet.statusText)))
                         .Tint(Theme::Dimming)
                         .Padding(Margin, Step);
    return Column(ProgressBar(White, 18).Tint(Theme::Dimming).Into(sheet.progress),
        Row(std::move(label), Spacer(), std::move(status),
            RoundButton("x-lg", Theme::TopBar, 90).Named("Close").OnClick(sheet, &VideoSheet::CloseClick))
            .Spacing(2 * Step))
        .Padding(Margin, 2 * Step)
        .Band(1);
}

// Covers the strip of the lawn and starts hidden; the sheet reaches it through `ending`. Claiming
// calls the same CloseClick as the close button, so that method has to serve both.
Element Ending(VideoSheet& sheet)
{
    return Row(PrimaryButton(Glyph("check-lg", 54), ButtonText("button_claim"))
                   .Named("Claim")
                   .MinWidth(540)
                   .OnClick(sheet, &VideoSheet::CloseClick))
        .Band(0, GrassHeight)
        .Into(sheet.ending)
        .Hidden();
}

} // namespace

Element VideoLayout(VideoSheet& sheet)
{
    // Picked once and kept, so that the logo, the name and the colour belong to the same company.
    const CompanyDesign company = PickAdvertiser();
    return Column(
        Fortunes(), Poster(company), Scenery(), Confetti(sheet), InSafeArea(Group(Controls(sheet), Ending(sheet))))
        .Padding({.top = ControlsHeight})
        .Spacing(0)
        .Stretch()
        .Fill(company.GetColor(), 0)
        .FadeTo(company.GetColor().Lighter(0.7f))
        .BlockTaps();
}
