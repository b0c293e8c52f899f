/*
 * Lays out the popup that asks for a rating, with a portrait banner over a question, five stars
 * and three buttons. Stars and buttons end in the popup's GoodClick, BadClick or LaterClick, and
 * the stars also pass their number along.
 */
#include "scenes/screens/rating/RateGameLayout.h"

#include "engine/ui/graphics/RoundedBox.h"
#include "scenes/ui/Dialog.h"
#include "screens/rating/RateGamePopup.h"
#include "services/ServiceSettings.h"

using Theme::Margin;
using Theme::Step;

namespace {

// The banner and the card share this radius, so their upper corners coincide.
constexpr float WindowCorner = 48;
constexpr int LowestGoodRating = 4;

Element Stars(RateGamePopup& popup)
{
    Elements stars;
    for (int rating = 1; rating <= 5; ++rating) {
        // The rating is captured by value, since the loop changes it before a click comes. A tap
        // on the third star calls BadClick(3), and one on the fourth calls GoodClick(4).
        const auto rate = [&popup, rating] {
            rating >= LowestGoodRating ? popup.GoodClick(rating) : popup.BadClick(rating);
        };
        stars.push_back(Tappable(Icon("things/star", 132)).Named("Star" + std::to_string(rating)).OnClick(popup, rate));
    }
    return Row(std::move(stars)).Spacing(2 * Step);
}

Element Portrait()
{
    // The banner is 348 high and the figure 420, standing on its lower edge, so the head rises 72
    // above it. The glow starts 60 lower and is 480 high, which brings it to the same top. The
    // banner's lower corners are square because the card goes on below.
    return Row(Icon("effects/glow", 480).Tint(White.WithAlpha(0.6f)).Pin({0.5f, 0}, {0, -60}, Vec2(480)),
        Icon("mentor/mentor", 420).Pin({0.5f, 0}, {}, Vec2(420)))
        .Height(348)
        .Fill(Theme::Primary.Lighter(0.1f), WindowCorner)
        .FadeTo(Theme::Primary.Lighter(0.5f))
        .With<RoundedBox>([](RoundedBox& banner) { banner.corners.bottom = 0; });
}

Element Answers(RateGamePopup& popup)
{
    // The lambdas call the methods without a rating, which a pointer to the member could not do.
    return Row(ActionButton(Theme::MutedInk, ListOf(ButtonText("rate_bad")))
                   .Named("Bad")
                   .Grow()
                   .OnClick(popup, [&popup] { popup.BadClick(); }),
        BuyButton(ButtonText("rate_good")).Named("Good").Grow().OnClick(popup, [&popup] { popup.GoodClick(); }))
        .Spacing(2 * Step)
        .StretchChildren();
}

} // namespace

Element RateGamePopupLayout(RateGamePopup& popup)
{
    popup.googleStoreRateLink = ServiceSettings::Current().rateUrl;
    Element later = Tappable(Text(Theme::Strong, "rate_later").Tint(Theme::Primary))
                        .Named("Later")
                        .Height(Button::MinTapSize)
                        .OnClick(popup, &RateGamePopup::LaterClick);
    // The padding belongs to the inner column, so the banner reaches the card's edges.
    return BareDialog(popup,
        Column(Portrait(),
            Column(Text(Theme::Title, "rate_title"), Text(Theme::Body, "rate_description"), Stars(popup),
                Column(Answers(popup), std::move(later)).Spacing(0).Padding({.top = Step}))
                .Padding({Margin, Margin, Margin, Step}))
            .Spacing(0)
            .Fill(Theme::Card, WindowCorner)
            .Shadowed());
}
