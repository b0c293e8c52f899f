/*
 * Lays out the dialog of a startup: the company in the heading, the item with its count, three
 * figures, and the buttons to collect and to buy. Pictures, names and amounts are left blank here
 * and stored in the popup's fields, so they show nothing of use until the popup fills them in.
 */
#include "scenes/screens/startups/StartupLayout.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/graphics/Image.h"
#include "scenes/screens/notices/NoticeLayouts.h"
#include "scenes/ui/Dialog.h"
#include "scenes/ui/Showcase.h"
#include "screens/startups/StartupPopup.h"

using Theme::Step;

namespace {

Element Item(StartupPopup& popup)
{
    return Showcase(Backdrop::Mint,
        Row(Icon("", 252).Into(popup.itemImage),
            Column(Text(Theme::Title).Named("ItemName").Outlined().Into(popup.itemName),
                Row(Pill(Row(Number(Theme::Title).Named("Count").Into(popup.buyCount)))))
                .Spacing(Step)
                .Grow())
            .Padding(6 * Step, 2 * Step),
        {-250, 0})
        .Child(Help("things/star", "help_startup").Pin({1, 1}, {-Step, -Step}));
}

// The label is stored as well as the value, so the popup can change both halves of the line. The
// label takes up the spare width, which pushes the amount to the right end.
Element Figure(Ref<TextGraphic>& label, std::string labelKey, std::string icon, Element value)
{
    return Row(
        Text(Theme::Body, std::move(labelKey)).Left().Grow().Into(label), Amount(std::move(icon), std::move(value)));
}

Element Figures(StartupPopup& popup)
{
    return Well(Column(Figure(popup.itemIncomeLabel, "startup_item_income", "currency/money",
                           Number(Theme::Strong).Named("Income").Into(popup.income)),
                    Figure(popup.itemPeriodLabel, "startup_item_period", "things/stopwatch",
                        Text(Theme::Strong).Named("Period").OneLine().Into(popup.period)),
                    Figure(popup.totalIncomeLabel, "startup_total_income", "currency/money",
                        Number(Theme::Strong).Named("Total").Into(popup.totalIncome))))
        .Spacing(Step);
}

Element Purchase(StartupPopup& popup)
{
    // The two buttons share the spare width 3 to 2: of 500 units, 300 go to buying and 200 to the
    // free one.
    return Row(BuyButton(ButtonText("button_buy"),
                   Price("currency/money", Number(Theme::Strong).Named("Cost").Into(popup.costText)))
                   .Named("Buy")
                   .Grow(3)
                   .Into(popup.buyButton)
                   .OnClick(popup, &StartupPopup::BuyClick),
        VideoButton(ButtonText("button_free")).Grow(2).Into(popup.adsButton).OnClick(popup, &StartupPopup::AdsClick))
        .Spacing(2 * Step)
        .StretchChildren();
}

} // namespace

Element StartupPopupLayout(StartupPopup& popup)
{
    popup.successColor = Theme::Rising;
    popup.failColor = Theme::Falling;
    // Collecting and buying are both laid out here, each button in a field of its own, which
    // leaves it to the popup to decide what to offer.
    return Dialog(popup, {Icon("", 108).Into(popup.logo), Text(Theme::Title).Into(popup.companyName)},
        Column(Scrolling(Column(Item(popup), Figures(popup))),
            PrimaryButton(ButtonText("collect_button"),
                Price("currency/money", Number(Theme::Strong).Named("Earned").Into(popup.incomeButtonText)))
                .Named("Collect")
                .Into(popup.incomeButton)
                .OnClick(popup, &StartupPopup::CollectButtonCLick),
            Purchase(popup)));
}
