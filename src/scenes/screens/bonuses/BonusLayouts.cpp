/*
 * Lays out the two popups that hand out bonuses. In the daily one the player taps one of three
 * cases, whose number goes to CaseClick; the opened case and the reward are built along with them
 * but start out invisible, ready for the popup to bring out. The offline one shows an income and
 * two ways to take it, doubled or plain.
 */
#include "scenes/screens/bonuses/BonusLayouts.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/effects/UiParticles.h"
#include "engine/ui/graphics/Image.h"
#include "scenes/ui/Dialog.h"
#include "scenes/ui/Showcase.h"
#include "screens/bonuses/DailyBonusPopup.h"
#include "screens/bonuses/OfflineIncomePopup.h"

using Theme::Step;

namespace {

constexpr Vec2 Middle(0.5f);
constexpr float CaseSize = 252;
constexpr float CaseY = -90;

Element Case(DailyBonusPopup& popup, int number, Ref<Image>& image)
{
    // Numbers 1, 2 and 3 become -1, 0 and 1 pitches from the middle, a pitch being the case and a
    // gap of two steps. The click handler copies the number, as the parameter is gone by the time
    // of a tap.
    return Icon("cases/closed", CaseSize)
        .Named("Case" + std::to_string(number))
        .Pin(Middle, {static_cast<float>(number - 2) * (CaseSize + 2 * Step), CaseY}, Vec2(CaseSize))
        .Into(image)
        .Add<Button>()
        .OnClick(popup, [&popup, number] { popup.CaseClick(number); });
}

Element Reward(DailyBonusPopup& popup)
{
    constexpr Theme::TextRole Prize{96, true, White};
    // Scaled to zero instead of hidden: the object stays active, and nothing of it shows until the
    // popup enlarges it.
    return Column(
        Number(Prize).Named("Value").Outlined().Into(popup.rewardValueText), Icon("", 288).Into(popup.rewardImage))
        .Named("Reward")
        .Spacing(0)
        .Pin(Middle, {0, 130}, {840, 0})
        .Do([](GameObject& object) { object.GetTransform().SetLocalScale(Vec3(0)); })
        .Into(popup.rewardGO);
}

Element Confetti()
{
    return Element("Confetti").Add<UiParticles>([](UiParticles& confetti) {
        confetti.palette = {Theme::Gold, White, Color::Hex(0xFF7AB8), Color::Hex(0x5EE0FF), Color::Hex(0x7BE495)};
        confetti.burst = 60;
        confetti.size = 42;
        confetti.speed = 1500;
        confetti.lifetime = 1.6f;
    });
}

Element Cases(DailyBonusPopup& popup)
{
    // The order is the stacking: the middle case lies over its neighbours, the opened case over
    // all three, and the reward over everything. The opened case is transparent at first, not
    // hidden. Its centre is at -150, so its 420 units reach down to -360, within the group's half
    // height of 390.
    return Group(Text(Theme::Display, "daily_bonus_hint").Outlined().Pin(Middle, {0, 200}, {840, 0}).Into(popup._hint),
        Case(popup, 1, popup.case_1), Case(popup, 3, popup.case_3), Case(popup, 2, popup.case_2),
        Icon("cases/open", 420).Tint(White.WithAlpha(0)).Pin(Middle, {0, CaseY - 60}, Vec2(420)).Into(popup.caseOpened),
        Confetti().Pin(Middle, {0, CaseY}, Vec2(1)).Into(popup.confetti), Reward(popup))
        .Height(780)
        .Grow();
}

} // namespace

Element DailyBonusPopupLayout(DailyBonusPopup& popup)
{
    popup.money = Sprite("shop/money_2");
    popup.gold = Sprite("shop/gold_2");
    popup.platina = Sprite("shop/platina_2");
    // The minimum height keeps the row of buttons from collapsing while both are hidden, which
    // would move the cases above.
    return Dialog(popup, Heading("things/star", "daily_bonus_title"),
        Column(Showcase(Backdrop::Amber,
            Column(Cases(popup),
                ClaimButtons(DoubleButton(ButtonText("button_double").Into(popup.bonusButtonLabel))
                                 .Into(popup.adsBonusButton)
                                 .OnClick(popup, &DailyBonusPopup::AdsClick),
                    ClaimButton().Into(popup.getButton).OnClick(popup, &DailyBonusPopup::GetRewardButtonClick))
                    .MinHeight(Theme::ButtonHeight))
                .Padding(2 * Step)
                .Spacing(0))));
}

Element OfflineIncomePopupLayout(OfflineIncomePopup& popup)
{
    Element scene = Column(Text(Theme::Display, "offline_income_title").Named("Title").Outlined(),
        Row(Icon("things/offline", 192), Icon("shop/money_3", 336)).Align(0.5f, 1));
    return BareDialog(popup,
        Card(Column(Showcase(Backdrop::Night, std::move(scene).Padding(Theme::Margin)),
                 Text(Theme::Body, "offline_income_description"),
                 Well(Amount("currency/money", Number(Theme::Display).Named("Income").Into(popup.incomeText), 96)),
                 ClaimButtons(
                     DoubleButton().Into(popup.adsBonusButton).OnClick(popup, &OfflineIncomePopup::AdsGetIncomeClick),
                     ClaimButton().OnClick(popup, &OfflineIncomePopup::GetIncomeClick))))
            .Padding(Theme::Margin));
}
