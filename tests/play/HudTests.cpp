/*
 * Checks what surrounds the game screens: the top bar, the footer, toasts, flying reward icons,
 * popups and a few single widgets. The fixture's constructor starts a save with a known wallet, so
 * each test begins in running gameplay. Whole screens are opened through the GUI manager or a tap,
 * while single widgets are built over the screen with `Place`. Time is moved on by explicit waits,
 * because counters, toasts, icons and layouts change over several frames.
 */
#include "base/format/MyUtilits.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Canvas.h"
#include "localization/LocalizationService.h"
#include "platform/Display.h"
#include "scenes/screens/notices/NoticeLayouts.h"
#include "scenes/ui/Buttons.h"
#include "screens/bonuses/OfflineIncomePopup.h"
#include "screens/company/CompanyWindow.h"
#include "screens/hud/ContentSizeFitterMaxWidth.h"
#include "screens/hud/DisabledButtonClickHandler.h"
#include "screens/hud/HeaderPanelController.h"
#include "screens/notices/CurrItem.h"
#include "screens/notices/FlyObject.h"
#include "screens/notices/HelpPopup.h"
#include "screens/notices/WarningPopup.h"
#include "support/PlayTest.h"

using testing::HasSubstr;
using testing::Not;
using testing::Optional;

namespace {

class HudTest : public PlayTest {
protected:
    HudTest() { StartFrom(*this, {.money = 1250, .gold = 1500, .platina = 7, .dividendShares = 2}); }

    /// Puts an element in the middle of the screen, over everything.
    GameObject& Place(Element element)
    {
        GameObject& object = std::move(element).Pin(Vec2(0.5f)).BuildIn(Gui().GetObject());
        // The new element needs a moment to be laid out before a test can measure or tap it.
        Wait(0.1);
        return object;
    }
};

TEST_F(HudTest, TheTopBarFollowsTheWalletAndTheIncome)
{
    EXPECT_EQ(FindText("TopBar/Money/Amount"), "$1,250");
    EXPECT_EQ(FindText("TopBar/Gold/Amount"), "1500");
    EXPECT_EQ(FindText("TopBar/Platina/Amount"), "7");

    // The second change comes while the counter still rolls to the first.
    Level().AddMoney(2e6f);
    // The step lets the roll towards $2,001,250 begin, so the second change has to turn a moving
    // counter round instead of cancelling out unseen.
    Step();
    Level().AddMoney(-2e6f);
    Level().AddGold(-500);
    Wait(0.2);
    EXPECT_EQ(FindText("TopBar/Money/Amount"), "$1,250");
    EXPECT_EQ(FindText("TopBar/Gold/Amount"), "1000");

    CompanyAt(0).AddFreeDividendShares(5);
    // The bar shows income per minute, which is thirty ticks.
    const float perMinute = Level().GetTotalPlayerIncomePerTick() * 30;
    // Buying the shares raises the income at once, but the header takes up the new figure only
    // with the next tick. Asking both before and after `Tick` pins that order.
    EXPECT_FALSE(Gui()._headerPanel->IsIncomePerMinuteReady(perMinute));
    Level().Tick();
    EXPECT_TRUE(Gui()._headerPanel->IsIncomePerMinuteReady(perMinute));
    EXPECT_EQ(FindText("TopBar/MoneyPerTick"), MyUtilits::FormatMoney(perMinute, true) + " / min");
}

TEST_F(HudTest, TheCountersSpreadAcrossTheTopBarOnEveryScreenAsOnAPhone)
{
    for (const PixelSize size : {PixelSize{540, 1170}, {540, 960}, {768, 1024}, {1080, 1080}}) {
        platform.GetDisplay().size = size;
        Wait(0.1);
        // The theme's spacing is in canvas units and the rectangles are in screen pixels, so it is
        // scaled anew for each screen size.
        const float step = Theme::Step * Canvas::GetScaleFactor();
        const Rect money = FindButton("TopBar/Money")->rect;
        const Rect gold = FindButton("TopBar/Gold")->rect;
        const Rect platina = FindButton("TopBar/Platina")->rect;
        const Rect settings = FindButton("TopBar/Settings")->rect;
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        EXPECT_NEAR(gold.x - money.Max().x, step, 1);
        EXPECT_NEAR(platina.x - gold.Max().x, step, 1);
        EXPECT_NEAR(settings.x - platina.Max().x, step / 2, 1);
        // Money is the wide counter and the other two share one width: 234 to 432 is about 0.54,
        // so a money counter 200 pixels wide goes with gold of about 108. The ratio has to hold on
        // the square screen as well as on the tall one.
        EXPECT_NEAR(gold.width / money.width, 234.0f / 432, 0.01f);
        EXPECT_NEAR(platina.width, gold.width, 1);
    }
}

TEST_F(HudTest, EachButtonOpensItsScreen)
{
    const std::pair<std::string, std::string> ways[] = {{"TopBar/Money", "PurchasePopup"},
        {"TopBar/Gold", "PurchasePopup"}, {"TopBar/Platina", "PurchasePopup"}, {"TopBar/Settings", "SettingsPopup"},
        {"Footer/Companies", "CompaniesTableWindow"}, {"Footer/Shop", "PurchasePopup"},
        {"IngotsFactoryWidget/Open", "IngotsFactoryPopup"}};
    for (const auto& [button, screen] : ways) {
        TapButton(button);
        // The tap on the close button doubles as the check that the right screen has opened, and
        // it clears the way for the next button in the list.
        EXPECT_NO_THROW(TapButton(screen + "/Close")) << button;
    }
}

TEST_F(HudTest, TheToastShowsTheNewestWarningAndGoesAway)
{
    EXPECT_FALSE(ReadToast());
    Gui().ShowWarningPopup(WarningType::NoStakeName, "Crumb & Co");
    EXPECT_EQ(ReadToast(), "You need a controlling stake in Crumb & Co");
    const Rect first = Gui().warningPopup->rectTransform->GetScreenRect();

    // The second warning comes at one second and is read at two. It is gone half a second later,
    // so a new warning restarts the display time instead of inheriting what was left of the first.
    Wait(1);
    Gui().ShowWarningPopup(WarningType::Gold);
    Wait(1);
    EXPECT_EQ(ReadToast(), "Not enough gold");
    // The replacing toast must stand exactly where the first one stood, not drift or stack.
    EXPECT_EQ(Gui().warningPopup->rectTransform->GetScreenRect(), first);
    Wait(0.5);
    EXPECT_FALSE(ReadToast());

    // This number lies beyond the known warnings. No toast appears for it, yet the sound still
    // plays, which makes the third one counted below.
    Gui().ShowWarningPopup(static_cast<WarningType>(22));
    EXPECT_FALSE(ReadToast());
    EXPECT_EQ(CountSounds("warning"), 3);
}

TEST_F(HudTest, EveryWarningHasATextThatFitsTheToast)
{
    // The loop relies on the values running without gaps from zero to `PurchaseDeferred`. A
    // warning added after that one is not covered until the bound is moved.
    for (int type = 0; type <= static_cast<int>(WarningType::PurchaseDeferred); ++type) {
        Gui().ShowWarningPopup(static_cast<WarningType>(type), "Pelican Pictures");
        // An underscore betrays a raw localization key shown in place of its text.
        EXPECT_THAT(ReadToast(), Optional(Not(HasSubstr("_")))) << type;
        for (const ShownUi::Text& text : ShownUi::ListTexts())
            EXPECT_FALSE(text.overflows) << text.text;
    }
}

TEST_F(HudTest, IconsOfOneBurstRingHalfASecondApartAndFlyIntoTheirCounter)
{
    Wait(5);
    // Sounds are counted from here as a difference, after the start of the game has had five
    // seconds to settle.
    const long before = CountSounds("reward");
    for (int icon = 0; icon < 3; ++icon)
        Gui().ShowFlyObject(FlyType::Platina);
    const Ref<FlyObject> last = Gui().GetObject().GetAllInChildren<FlyObject>().back();
    // This offset puts the readings at 0.9, 1.4 and 1.9 seconds. Each reading must find exactly
    // one ring more than the last, so icons that rang together or too slowly would fail.
    Wait(0.4);
    for (int rung = 1; rung <= 3; ++rung) {
        Wait(0.5);
        EXPECT_EQ(CountSounds("reward") - before, rung);
    }

    Vec3 seen(0);
    // The comma expression stores the icon's position and then yields false, so the wait goes on
    // until the icon is destroyed. `seen` then holds the last place where it was alive. Testing
    // `last` first keeps the position from being read off a destroyed object.
    ASSERT_TRUE(WaitUntil([&] { return !last || (seen = last->GetTransform().GetPosition(), false); }, 1.3));
    const Vec3 counter = Gui().platinaFlyTarget->GetTransform().GetPosition();
    EXPECT_LT(glm::distance(seen, counter), 130);
    EXPECT_FALSE(Gui().GetObject().GetInChildren<FlyObject>(Search::IncludeInactive));
}

TEST_F(HudTest, OnlyTheConfirmButtonRunsTheAction)
{
    int confirmed = 0;
    // The count is never reset, so the order matters: Confirm comes last and is the only one that
    // may raise it to 1.
    for (const auto& [button, expected] : {std::pair{"Cancel", 0}, {"Close", 0}, {"Confirm", 1}}) {
        Gui().ShowConfirmPopup("confirm_holding_delete", "holding_button_delete", {*this, [&] { ++confirmed; }});
        Wait(0.6);
        // While the popup is open it must cover the footer, and every way of closing it must
        // uncover the footer again.
        EXPECT_FALSE(CanTap("Footer/Map"));
        TapButton(std::string("ConfirmPopup/") + button);
        EXPECT_EQ(confirmed, expected);
        EXPECT_TRUE(CanTap("Footer/Map"));
        EXPECT_TRUE(Gui().lastShown.empty());
    }
}

TEST_F(HudTest, AHelpButtonExplainsItsSubjectUntilEverythingIsHidden)
{
    Place(Help("things/holding", "help_holding"));
    TapButton("Notices/Help");
    Wait(0.6);
    EXPECT_THAT(FindText("HelpPopup/Description"), Optional(HasSubstr("A holding joins")));
    Gui().ForceHideAll();
    EXPECT_FALSE(FindText("HelpPopup/Description"));
}

TEST_F(HudTest, AClosedHelpPopupFollowsTheLanguageAndItsDirection)
{
    Place(Help("things/holding", "help_holding"));
    TapButton("Notices/Help");
    Wait(0.6);
    // The label is held by reference across the closing, because the test is about a popup that is
    // no longer shown. It must still react to a language change, or it would open later with stale
    // text.
    const RichText& text = *Gui().helpPopup->descriptionText;
    const std::string english = text.GetText();
    // The designed alignment is kept to prove that leaving a right-to-left language restores it
    // and does not just pick left.
    const HorizontalAlignment designed = text.GetHorizontalAlignment();
    TapButton("HelpPopup/Ok");

    LocalizationService::Instance()->Localization("Arabic");
    EXPECT_NE(text.GetText(), english);
    EXPECT_EQ(text.GetHorizontalAlignment(), HorizontalAlignment::Right);
    LocalizationService::Instance()->Localization("English");
    EXPECT_EQ(text.GetText(), english);
    EXPECT_EQ(text.GetHorizontalAlignment(), designed);
}

TEST_F(HudTest, EveryCloseDropsTheNewestRecordAndHidingAllClosesEverythingAgain)
{
    Gui().ShowCompanyWindow(CompanyAt(0));
    Gui().ShowHelpPopup(Sprite("things/holding"), "help_holding");
    // The offline income popup is never recorded, yet closing it takes the help popup's record.
    Gui().offlineIncomePopup->CloseClick();
    // Two screens were recorded, the company window and then the help popup. One close removed the
    // newer record, whichever screen it came from.
    ASSERT_EQ(Gui().lastShown.size(), 1u);
    EXPECT_EQ(Gui().lastShown.back().Get(), static_cast<GUIClosableObject*>(Gui().companyWindow.Get()));

    // Eleven popups and three windows, open or not.
    Gui().ForceHideAll();
    // The first call has closed everything already, so the sounds counted from here come from
    // closing closed screens: 11 popups and 3 windows give 14.
    const long closes = CountSounds("close");
    Gui().ForceHideAll();
    EXPECT_EQ(CountSounds("close") - closes, 14);
    EXPECT_TRUE(Gui().lastShown.empty());
}

TEST_F(HudTest, ARewardLineFormatsOnlyMoney)
{
    CurrItem& item = *Place(View<CurrItem>("Reward", CurrItemLayout)).Get<CurrItem>();
    item.SetData(1500, Curr::Money, Sprite("currency/money"));
    EXPECT_EQ(FindText("Reward/Amount"), "$1,500");
    item.SetData(1500, Curr::Gold, Sprite("currency/gold"));
    EXPECT_EQ(FindText("Reward/Amount"), "1500");
}

TEST_F(HudTest, ADisabledButtonAnswersLaterTapsButNotTheOneThatDisabledIt)
{
    GameObject& object = Place(PrimaryButton(ButtonText("button_ok")).Named("Once"));
    Button& button = *object.Get<Button>();
    // The button turns itself off during its first click. The handler sees that same tap and must
    // not take it for a tap on a disabled button, so `refusals` moves only with the second one.
    button.onClick.Add(*this, [&] { button.SetInteractable(false); });
    int refusals = 0;
    object.Add<DisabledButtonClickHandler>().Configure(nullptr, {*this, [&] { ++refusals; }});
    TapButton("Once");
    EXPECT_EQ(refusals, 0);
    TapButton("Once");
    EXPECT_EQ(refusals, 1);
}

TEST_F(HudTest, ALabelGrowsWithItsTextUpToItsMaximumWidth)
{
    GameObject& label = Place(Number(Theme::Body, std::string(60, 'W')));
    label.Add<ContentSizeFitterMaxWidth>().maxWidth = 300;
    Wait(0.1);
    // Sixty wide letters need more than 300, so the width stops exactly at the maximum. The single
    // letter afterwards shows that the label also shrinks again.
    EXPECT_EQ(RectTransform::Of(label)->GetSize().x, 300);
    label.Get<TextLabel>()->SetText("W");
    Wait(0.1);
    EXPECT_LT(RectTransform::Of(label)->GetSize().x, 60);
}

} // namespace
