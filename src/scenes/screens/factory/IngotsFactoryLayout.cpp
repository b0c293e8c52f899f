/*
 * Builds the ingots factory's popup: a showcase with the batch to collect, then two upgrade
 * blocks, all inside one scrolling column. Both blocks come from the same builder, which ties its
 * texts, buttons and progress bar to the UpgradeBlock it is given. The popup keeps its numbers and
 * times current through the fields that Into fills here.
 */
#include "scenes/screens/factory/IngotsFactoryLayout.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "scenes/screens/notices/NoticeLayouts.h"
#include "scenes/ui/Dialog.h"
#include "scenes/ui/Showcase.h"
#include "screens/factory/IngotsFactoryPopup.h"

using Theme::Step;

namespace {

constexpr float ActionWidth = 330;

// The gold and its count take the width that the fixed Collect button leaves over.
Element Batch(IngotsFactoryPopup& popup)
{
    Element gold = Stack(Icon("shop/gold_2", 240),
        Number(Theme::Display).Named("Count").Outlined().Pin({1, 0}, {36, 0}).Into(popup.collectIngotsCountText));
    // The face has two lines, the label and the rest of the time; the name, the width and the
    // popup's field are added below, where the button is moved into the row.
    Element collect = BuyButton(Column(
        ButtonText("collect_button"), Text(Theme::Title).Named("Rest").Tint(White).Into(popup.collectRestTimeText))
                                    .Spacing(0));
    return Showcase(Backdrop::Night,
        Row(Row(std::move(gold)).Grow(),
            std::move(collect).Named("Collect").Width(ActionWidth).Into(popup.collectButton))
            .Padding(2 * Step),
        {-170, 0})
        .Child(Help("things/factory", "help_ingots_factory").Pin({0, 1}, {Step, -Step}));
}

Element NowAndNext(UpgradeBlock& block)
{
    return Row(Number(Theme::Title).Named("Now").Into(block.nowValueText),
        Glyph("caret-right-fill", 42, Theme::MutedInk),
        Number(Theme::Title).Named("Next").Tint(Theme::Rising).Into(block.neexValueText))
        .Align(0);
}

Element UpgradeButton(UpgradeBlock& block)
{
    Element price = Price("currency/money", Number(Theme::Small).Named("Cost").Into(block.upgradeButtonValue));
    return BuyButton(Column(ButtonText("button_upgrade"), std::move(price)).Spacing(Step / 2).Grow())
        .Named("Upgrade")
        .Width(ActionWidth)
        .Into(block.upgradeButton);
}

// The block must be a different one for each call, since a second call on the same block would
// replace what the first one tied to it.
Element Upgrade(UpgradeBlock& block, std::string icon, std::string titleKey)
{
    // The block gets its two colors from the theme here, so it needs none of its own.
    block.normalColor = Theme::Rising;
    block.badColor = Theme::Falling;
    return Well(Column(
        Row(Icon(std::move(icon), 132),
            Column(Text(Theme::Caption, std::move(titleKey)).Left(), NowAndNext(block)).Spacing(0).Grow(),
            UpgradeButton(block), VideoButton(ButtonText().Named("Minutes")).Width(ActionWidth).Into(block.boostButton))
            .Spacing(1.5f * Step)
            .MinHeight(162),
        Meter(ProgressBar(Theme::Gold, 54).Into(block.progressFill), Number(Theme::Small).Into(block.progressText))));
}

} // namespace

Element IngotsFactoryPopupLayout(IngotsFactoryPopup& popup)
{
    // The names go on the wells that Upgrade returns, which tells two otherwise equal subtrees
    // apart.
    return Dialog(popup, Heading("things/factory", "ingots_factory_title"),
        Column(Scrolling(Column(Batch(popup),
            Upgrade(popup.timerUpgradeBlock, "things/stopwatch", "ingots_factory_timer_title").Named("Timer"),
            Upgrade(popup.ingotsUpgradeBlock, "things/prestige", "ingots_factory_prestige_title").Named("Prestige")))));
}
