/*
 * Lays out the places where the player is offered a reward for watching a video: a tab at the left
 * edge, bubbles that follow a car and a plane, a button for free dividend shares, and the popup
 * that presents the reward. Each layout receives its component, fills the component's references
 * through Into and routes taps to its methods. The component then decides when to show itself, so
 * the tab and the free shares start hidden.
 */
#include "scenes/screens/ads/AdsLayouts.h"

#include "engine/text/RichText.h"
#include "engine/text/TextLabel.h"
#include "scenes/city/City.h"
#include "scenes/screens/notices/NoticeLayouts.h"
#include "scenes/ui/Dialog.h"
#include "screens/ads/AddDividendSharesAdsButton.h"
#include "screens/ads/AdsIncomeMultiplierButton.h"
#include "screens/ads/AdsIntegration.h"
#include "screens/ads/AdsMovingWidget.h"
#include "screens/ads/AdsPopup.h"
#include "screens/notices/CurrItem.h"

using Theme::Step;

namespace {

constexpr Vec2 TabSize{204, 174};
constexpr float BubbleSize = 132;

/// In seconds.
struct Rhythm {
    float first;
    float shown;
    float pause;
};

// Staggered, so that offers seldom compete for the eye.
constexpr Rhythm BoostRhythm{60, 60, 90};
// Taken at full length, showing and pausing add up to 150 seconds for the tab, 155 for the car and
// 245 for the plane, so the three do not repeat in step with each other.
constexpr Rhythm CarRhythm{100, 25, 130};
constexpr Rhythm PlaneRhythm{180, 25, 220};

void Keep(AdsController& offer, Rhythm rhythm)
{
    offer.startDelay = rhythm.first;
    offer.showTimeMax = rhythm.shown;
    offer.delayMax = rhythm.pause;
}

/// A disc with a picture in it and the sign of a video on its rim.
Element Bubble(Element picture)
{
    Element mark = Row(Glyph("play-fill", 36)).Fill(Theme::Video, FullyRound).Border(4, White);
    return Row(std::move(picture), std::move(mark).Pin({1, 1}, Vec2(Step), Vec2(60)))
        .Fill(White, FullyRound)
        .Border(8, Theme::Video)
        .Shadowed()
        .Size(BubbleSize, BubbleSize);
}

Element BoostTabLayout(AdsIncomeMultiplierButton& tab)
{
    Keep(tab, BoostRhythm);
    Element badge = Number(Theme::Strong, "×2").Outlined().Tint(Theme::Gold).Pin({1, 0}, {0, -Step / 2});
    Element face = Column(Row(Icon("hud/boost", 102).Into(tab.wiggleObject), std::move(badge)),
        Number(Theme::Small).Named("Timer").Tint(White).Into(tab.timer).Hidden());
    return LeftTab(TabButton(Theme::Video, std::move(face))
                       .OnClick(tab, &AdsIncomeMultiplierButton::Click)
                       .Into(tab.button)
                       .Hidden(),
        190);
}

Element MovingOffer(std::string name, MovingObjectType type, const Ref<GameObject>& vehicle, Rhythm rhythm)
{
    // The lambda copies the vehicle's reference and the rhythm, so it does not depend on the
    // arguments once this function has returned.
    return View<AdsMovingWidget>(std::move(name), [=](AdsMovingWidget& offer) {
        Keep(offer, rhythm);
        offer.type = type;
        offer.movingObject = vehicle;
        // The tail hangs from the bottom of the bubble and comes first in the stack, so the disc
        // covers its upper end.
        Element tail = Glyph("caret-down-fill", 66, Theme::Video).Pin({0.5f, 0}, {0, -42}, Vec2(66));
        return Stack(Tappable(Stack(std::move(tail), Bubble(Icon("cases/closed", 84).Into(offer.wiggleObject))))
                         .Named("Open")
                         .OnClick(offer, &AdsMovingWidget::Click)
                         .Into(offer.button))
            .Pin({0.5f, 0.2f}, {}, Vec2(BubbleSize));
    });
}

} // namespace

Element AdsPopupLayout(AdsPopup& popup)
{
    popup.money = Sprite("currency/money");
    popup.gold = Sprite("currency/gold");
    popup.platina = Sprite("currency/platina");
    // The rewards row below is built empty; it and this template are handed to the popup, so the
    // layout fixes no number of rewards.
    popup.currencyPrefab = ViewTemplate<CurrItem>("Reward", CurrItemLayout);
    return Dialog(popup, Heading("things/video", "ads_title", Theme::Video),
        Column(Row(Rays(456), Icon("cases/open", 324)).Height(384), Text(Theme::Body, "ads_description"),
            Row().Named("Rewards").Into(popup.rewardGroup),
            Text(Theme::Title)
                .Named("Description")
                .Tint(Theme::Video)
                .MinHeight(108)
                .Into(popup.optRewardDescriptionText),
            VideoButton(ButtonText("button_watch")).Into(popup.adsButton).OnClick(popup, &AdsPopup::ShowAdsClick)));
}

Element BoostTab()
{
    return View<AdsIncomeMultiplierButton>("BoostTab", BoostTabLayout);
}

Element MovingOffers(const City& city)
{
    return Group(MovingOffer("CarOffer", MovingObjectType::Car, city.offerCar, CarRhythm),
        MovingOffer("PlaneOffer", MovingObjectType::Plane, city.plane, PlaneRhythm))
        .Named("MovingOffers")
        .Stretch();
}

Element AddDividendSharesLayout(AddDividendSharesAdsButton& offer)
{
    // The label is made from the constant, so the number shown follows it.
    Element amount = Row(Number(Theme::Small, "+" + std::to_string(AdsIntegration::FreeDividendShares)).Tint(White))
                         .Fill(Theme::Video, FullyRound)
                         .Padding(1.5f * Step, 0)
                         .Pin({0.5f, 0}, {0, -Step});
    // The gap to the left neighbour is padding inside the button, as the sheet's row around it has
    // no spacing. It therefore disappears together with the button.
    return Stack(Tappable(Bubble(Icon("things/dividend_share", 84).Into(offer.wiggleObject)).Child(std::move(amount)))
                     .Padding({.left = Step})
                     .Named("Open")
                     .OnClick(offer, &AddDividendSharesAdsButton::ShowClick)
                     .Into(offer.button)
                     .Hidden());
}

Element LeftTab(Element button, float top)
{
    // Shifted left by its whole width of 204, the tab's right edge just meets the screen's left
    // edge. With a top of 190, as for the boost tab, it is placed at (-204, -190).
    return Group(std::move(button).Stretch()).Pin({0, 1}, {-TabSize.x, -top}, TabSize);
}

Element TabButton(Color color, Element column)
{
    return ChunkyButton(color, std::move(column).Padding({.left = 3 * Step, .right = Step}).Spacing(0).Align(0.5f), 30)
        .Named("Open");
}
