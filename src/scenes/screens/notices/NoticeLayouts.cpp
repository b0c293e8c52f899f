/*
 * Lays out the small notices: the help button with its popup, the confirmation, a reward item, the
 * flying currency icon and the warning toast. Each layout stores the parts it creates in the
 * component it is given, and that component sets their texts and pictures later. Clicks go back to
 * methods of the same component. The toast's layout and Toast depend on each other, since one
 * parks the toast outside an area and the other clips that area.
 */
#include "scenes/screens/notices/NoticeLayouts.h"

#include "engine/text/RichText.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/graphics/Image.h"
#include "scenes/ui/Dialog.h"
#include "screens/GUIManager.h"
#include "screens/notices/ConfirmPopup.h"
#include "screens/notices/CurrItem.h"
#include "screens/notices/FlyObject.h"
#include "screens/notices/HelpButton.h"
#include "screens/notices/HelpPopup.h"
#include "screens/notices/WarningPopup.h"

using Theme::Step;

namespace {

Element Disc(Element content, float size, Color color)
{
    return Row(std::move(content)).Size(size, size).Fill(color, FullyRound);
}

Element WarningPopupLayout(WarningPopup& toast)
{
    constexpr float Height = 150;
    // Lifts the resting toast further than its own height, so that its shadow stays out of the
    // area as well.
    constexpr float ShadowRoom = 2 * Step;
    // The toast hangs from the area's top edge and is moved up by 150 plus ShadowRoom, so it rests
    // wholly above that edge.
    return Row(Disc(Glyph("bell-fill", 54, Theme::Ink), 96, Theme::Gold),
        Text(Theme::Strong).Tint(White).Grow().Into(toast.warningText))
        .Padding({2.25f * Step, 4 * Step, Step, Step})
        .Spacing(2 * Step)
        .Fill(Theme::Ink, FullyRound)
        .Border(5, Theme::Gold)
        .Shadowed()
        .Pin({0.5f, 1}, {0, Height + ShadowRoom}, {936, Height})
        .Into(toast.rectTransform);
}

} // namespace

Element Help(const std::string& icon, const std::string& descriptionKey)
{
    // Both strings are captured by value, so they outlive the arguments that the caller passed.
    return View<HelpButton>("Help", [icon, descriptionKey](HelpButton& help) {
        help.icon = Sprite(icon);
        help.description = descriptionKey;
        return Tappable(Disc(Glyph("question-lg", 36, Theme::Primary), 54, Theme::Track))
            .Size(54, 54)
            .OnClick(help, &HelpButton::ClickForHelp);
    });
}

Element CurrItemLayout(CurrItem& item)
{
    return Well(Row(Icon("", 84).Into(item.icon), Number(Theme::Title).Named("Amount").Into(item.amountText)))
        .Padding(3 * Step, Step);
}

Element ConfirmPopupLayout(ConfirmPopup& popup)
{
    // The confirm button's caption is left to the popup through buttonText, while the cancel
    // button's is fixed. Both buttons grow alike, and StretchChildren keeps them equally high when
    // one caption wraps.
    return Dialog(popup, Heading("things/warning", "confirm_title"),
        Column(Text(Theme::Body).Named("Description").MinHeight(150).Into(popup.descriptionText),
            Row(ActionButton(Theme::MutedInk, ListOf(ButtonText("button_cancel")))
                    .Named("Cancel")
                    .Grow()
                    .OnClick(popup, &ConfirmPopup::CloseClick),
                DangerButton(ButtonText().Into(popup.buttonText))
                    .Named("Confirm")
                    .Grow()
                    .OnClick(popup, &ConfirmPopup::ConfirmClick))
                .Spacing(2 * Step)
                .StretchChildren())
            .Spacing(3 * Step));
}

Element HelpPopupLayout(HelpPopup& popup)
{
    // The description alone scrolls, so a long text leaves the picture and the Ok button in view.
    return Dialog(popup, Heading("things/help", "help_title"),
        Column(Well(Row(Rays(264), Icon("", 204).Into(popup.image))).Height(276),
            Scrolling(Column(Text(Theme::Body).Named("Description").Left().Into(popup.descriptionText))),
            PrimaryButton(ButtonText("button_ok")).Named("Ok").OnClick(popup, &HelpPopup::CloseClick))
            .Spacing(3 * Step));
}

Element FlyObjectLayout(FlyObject& flyer)
{
    // The sprites are those of the top bar's counters, so the flying icon matches its target. A
    // further FlyType needs an entry here.
    flyer.items = {{FlyType::Money, Sprite("currency/money")}, {FlyType::Gold, Sprite("currency/gold")},
        {FlyType::Platina, Sprite("currency/platina")}};
    return Stack(Icon("effects/glow", 420).Tint(White.WithAlpha(0.8f)), Icon("", 240).Into(flyer.icon))
        .Pin(Vec2(0.5f), {}, Vec2(420));
}

Element Toast(GUIManager& gui)
{
    // The clip cuts off what lies outside this area. Without it the resting toast would show in
    // the strip above.
    return InSafeArea(Group(View<WarningPopup>("WarningPopup", WarningPopupLayout).Into(gui.warningPopup)))
        .Named("Toast")
        .Add<RectClip>();
}
