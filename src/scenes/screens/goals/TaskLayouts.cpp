/*
 * Builds the task button of the main screen and the popup it opens. The popup runs from the
 * mentor's briefing through the company and the progress to the reward and the buttons that claim
 * it. Texts, fills and buttons are tied to fields of TaskButton or TaskPopup, whose methods also
 * answer the clicks. The popup is given its sprites before its elements are built.
 */
#include "scenes/screens/goals/GoalLayouts.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "scenes/screens/notices/NoticeLayouts.h"
#include "scenes/ui/Dialog.h"
#include "scenes/ui/Showcase.h"
#include "screens/goals/TaskButton.h"
#include "screens/goals/TaskPopup.h"
#include "screens/notices/CurrItem.h"

using Theme::Step;

namespace {

// Sets the size of the task button and also the distance by which Bubble is moved aside.
constexpr float ButtonSize = 168;

Element Bubble()
{
    // The bubble is a child of the button, pinned to its right edge and moved left by the button's
    // width and one Step more, so it sits beside the button instead of on it.
    return Row(Text(Theme::Small, "hud_new_task").OneLine())
        .Named("Bubble")
        .Padding(2 * Step, Step)
        .Fill(Theme::Gold, FullyRound)
        .Shadowed()
        .Pin({1, 0.5f}, {-ButtonSize - Step, 0});
}

Element Briefing(TaskPopup& popup)
{
    return Showcase(Backdrop::Sky,
        Row(Icon("mentor/mentor", 336),
            Row(Card(Row(Text(Theme::Body).Named("Description").Grow().Into(popup.description))).Grow())
                .Padding({.top = 2 * Step, .bottom = 2 * Step})
                .Height(408)
                .Grow())
            .Padding({.left = Step, .right = 2 * Step})
            .Spacing(0)
            .Align(0.5f, 1),
        {-280, 0});
}

// The row as a whole is tied to companyLine, apart from its logo, name and button, so it can be
// handled as one piece without touching the meter below it.
Element CompanyLine(TaskPopup& popup)
{
    return Row(Icon("", 108).Into(popup.companyLogo),
        Number(Theme::Strong).Named("Name").Left().Grow().Into(popup.companyName),
        PrimaryButton(ButtonText("button_to_company"))
            .Named("ToCompany")
            .Width(372)
            .Into(popup.toCompanyButton)
            .OnClick(popup, &TaskPopup::ToCompanyClick))
        .Named("Company")
        .Spacing(1.5f * Step)
        .Into(popup.companyLine);
}

Element Progress(TaskPopup& popup)
{
    return Well(Column(CompanyLine(popup),
        Meter(ProgressBar(Theme::Gold, 66).Into(popup.progressFill), Number(Theme::Strong).Into(popup.progressText))));
}

} // namespace

Element TaskButtonLayout(TaskButton& view)
{
    // Margin and FooterHeight place the button, so a change of the footer's height in the theme
    // moves it too. It is one Step taller than it is wide.
    return Stack(ChunkyButton(Theme::Primary, Row(Icon("hud/task", 120)), 4 * Step)
                     .Named("Task")
                     .Into(view.button)
                     .OnClick(view, &TaskButton::ShowTaskClick)
                     .Child(Bubble().Into(view.bubble))
                     .Child(DoneMark().Pin({1, 1}, {Step, Step}, Vec2(66)).Into(view.done)))
        .Pin({1, 0}, {-Theme::Margin, Theme::FooterHeight + 3 * Step}, {ButtonSize, ButtonSize + Step});
}

Element TaskPopupLayout(TaskPopup& popup)
{
    // These sprites are not placed in the layout itself; the popup holds them to choose from
    // later.
    popup.money = Sprite("currency/money");
    popup.gold = Sprite("currency/gold");
    popup.platina = Sprite("currency/platina");
    popup.anyCompanyLogo = Sprite("hud/companies");
    // Reward and claim buttons come after the scrolling part and so stay in view. Note that
    // getRewardButton is tied to the pair that ClaimButtons returns, not to the single claim
    // button inside it.
    return Dialog(popup, Heading("hud/task", "task_title"),
        Column(Scrolling(Column(Briefing(popup), Progress(popup))),
            Row(Text(Theme::Strong, "task_reward"), View<CurrItem>("Reward", CurrItemLayout).Into(popup.currItem))
                .InReadingOrder()
                .Spacing(2 * Step),
            ClaimButtons(DoubleButton(ButtonText("button_double").Into(popup.bonusButtonLabel))
                             .Into(popup.adsBonusButton)
                             .OnClick(popup, &TaskPopup::AdsClick),
                ClaimButton().OnClick(popup, &TaskPopup::GetRewardClick))
                .Into(popup.getRewardButton)));
}
