/*
 * Lays out the popups opened from a company: automation, raising a parameter, issuing voting
 * shares and the breakdown of dividends. The first three are given the colours for success and
 * failure, then a dialog whose texts and buttons are bound to the popup's fields, so that the
 * popup can fill them in later. Small helpers share the looks of prices, share counts and blocks.
 * The breakdown differs in setting the size of its card itself.
 */
#include "scenes/screens/company/CompanyLayouts.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/graphics/Image.h"
#include "scenes/screens/notices/NoticeLayouts.h"
#include "scenes/screens/parameters/ParameterLayouts.h"
#include "scenes/ui/Dialog.h"
#include "scenes/ui/Showcase.h"
#include "screens/company/AutoModePopup.h"
#include "screens/company/BoostParameterPopup.h"
#include "screens/company/DividendSharesInfoPopup.h"
#include "screens/company/DoIssueVotingSharesPopup.h"
#include "screens/parameters/ParameterBlock.h"
#include "screens/parameters/ParameterComplexView.h"

using Theme::Step;

namespace {

constexpr float BlocksTop = 2 * Step;
// From the top of one block to the top of the next, which leaves a gap of two steps.
constexpr float BlockPitch = ParameterBlockHeight + 2 * Step;

Element Spotlight(Element picture, float height)
{
    return Showcase(Theme::Primary.Lighter(0.35f), Row(std::move(picture))).Height(height);
}

Element Cost(const std::string& currency, std::string name, Ref<TextGraphic>& text)
{
    // The currency completes the icon's path, so it must name a sprite under currency/, as money
    // gives currency/money.
    return Price("currency/" + currency, Number(Theme::Strong).Named(std::move(name)).Into(text));
}

/// A label above its prices.
Element PayButton(Element label, Element prices)
{
    return BuyButton(Column(std::move(label), std::move(prices)).Spacing(Step / 2).Padding({.bottom = Step / 2}));
}

Element CapChange(const std::string& kind, Ref<TextGraphic>& before, Ref<TextGraphic>& after)
{
    // The kind names the icon, the caption and the object at once: voting_share gives
    // things/voting_share, company_voting_shares and voting_share. A new kind needs both the
    // sprite and the translation with the plural s.
    return Well(Row(Icon("things/" + kind, 84), Text(Theme::Body, "company_" + kind + "s").Left().Grow(),
                    Number(Theme::Title).Named("Before").Tint(Theme::MutedInk).Into(before),
                    Glyph("arrow-right", 48, Theme::MutedInk),
                    Number(Theme::Title).Named("After").Tint(Theme::Rising).Into(after)))
        .Named(kind)
        .Spacing(1.5f * Step)
        .Padding(2 * Step, Step);
}

Element IssueTerms(DoIssueVotingSharesPopup& popup)
{
    // The value is joined with its icon first and captioned after. Both wells grow, so that the
    // two terms share the row's width.
    const auto term = [](std::string key, std::string icon, Element number) {
        return Well(Figure(std::move(key), Amount(std::move(icon), std::move(number)))).Padding(Step).Grow();
    };
    return Column(Text(Theme::Body, "issue_voting_shares_description"),
        CapChange("voting_share", popup.VotingSharesBeforeAmountText, popup.VotingSharesAfterAmountText),
        CapChange("dividend_share", popup.DividendSharesBeforeAmountText, popup.DividendSharesAfterAmountText),
        Row(term("company_share_price", "currency/money",
                Number(Theme::Title).Named("SharePrice").Into(popup.VotingShareCostText)),
            term("reward_title", "currency/platina", Number(Theme::Title).Named("Reward").Into(popup.RewardAmountText)))
            .Spacing(1.5f * Step)
            .StretchChildren())
        .Spacing(1.5f * Step);
}

Element Levels(BoostParameterPopup& popup)
{
    const auto level = [](std::string key, Element number) { return Figure(std::move(key), std::move(number)).Grow(); };
    return Well(Row(
        level("parameter_boost_level", Number(Theme::Title).Named("Level").Tint(Theme::Primary).Into(popup.levelText)),
        level("parameter_boost_holding_level", Number(Theme::Title).Named("HoldingLevel").Into(popup.boostLevelText)),
        level("parameter_boost_max_level", Number(Theme::Title).Named("MaxLevel").Into(popup.maxLevelText))));
}

/// The block at that place from the top of the breakdown.
Element Block(std::string name, const std::string& icon, int place)
{
    // Positions are measured down from the top edge to the block's centre, hence the extra half
    // height. Place 0 is at two steps plus half a block, place 1 one pitch lower. With the pivot
    // in its centre, a block that is scaled swells evenly to all sides.
    const auto hangByCentre = [place](RectTransform& rect) {
        rect.SetPivot(Vec2(0.5f));
        rect.SetAnchoredPosition({0, -BlocksTop - place * BlockPitch - ParameterBlockHeight / 2});
    };
    // The icon's path is copied into the lambda, which may run after the caller's string is gone.
    return View<ParameterBlock>(
        std::move(name), [icon](ParameterBlock& block) { return ParameterBlockLayout(block, icon); })
        .Band(1, ParameterBlockHeight, Edges::Symmetric(2 * Step, 0))
        .With<RectTransform>(hangByCentre);
}

} // namespace

Element AutoModePopupLayout(AutoModePopup& popup)
{
    popup.autoWorkSprite = Sprite("things/auto_work");
    popup.autoIncomeSprite = Sprite("things/auto_income");
    popup.successColor = Theme::Rising;
    popup.failColor = Theme::Falling;
    // The title is written out element by element because the popup sets its text, while Heading
    // takes a fixed translation key.
    return Dialog(popup, {Icon("things/automation", 108), Text(Theme::Title).Into(popup.titleText)},
        Column(Spotlight(Icon("", 264).Into(popup.icon), 348),
            Text(Theme::Body).Named("Description").Into(popup.description),
            PayButton(ButtonText("company_automation_button").Into(popup.actionButtonText),
                Row(Cost("money", "MoneyCost", popup.moneyCostText), Cost("gold", "GoldCost", popup.goldCostText)))
                .Named("Automate")
                .Into(popup.actionButton)
                .OnClick(popup, &AutoModePopup::ActionButtonClick),
            VideoButton(
                ButtonText("button_free"), Pill(Amount("things/dividend_share", Number(Theme::Strong, "+1"), 54)))
                .Into(popup.adsButton)));
}

Element BoostParameterPopupLayout(BoostParameterPopup& popup)
{
    popup.successColor = Theme::Rising;
    popup.failColor = Theme::Falling;
    return Dialog(popup, Heading("things/prestige", "parameter_boost_title"),
        Column(Number(Theme::Strong).Named("Company").Tint(Theme::MutedInk).Into(popup.companyNameText),
            View<ParameterComplexView>("Parameter", LargeParameterLayout).Into(popup.parameterView), Levels(popup),
            Text(Theme::Small).Named("Warning").Tint(Theme::Falling).Into(popup.warningText),
            PayButton(ButtonText("button_upgrade"),
                Row(Cost("money", "MoneyCost", popup.moneyCostText),
                    Cost("platina", "PlatinaCost", popup.platinaCostText)))
                .Named("Upgrade")
                .Into(popup.boostButton)
                .OnClick(popup, &BoostParameterPopup::BoostButtonClick),
            VideoButton(ButtonText("button_free")).Into(popup.adsButton)));
}

Element DoIssueVotingSharesPopupLayout(DoIssueVotingSharesPopup& popup)
{
    popup.successColor = Theme::Rising;
    popup.failColor = Theme::Falling;
    // The terms and the note for a fully grown company are both built into the column and bound,
    // so the popup can show the one that applies. The picture may shrink from 300 to 216 units,
    // leaving the terms their room on short screens.
    return Dialog(popup, Heading("things/issue", "issue_voting_shares_title"),
        Column(Spotlight(Icon("hud/companies", 204), 300).MinHeight(216),
            IssueTerms(popup).Named("Terms").Into(popup.content),
            Text(Theme::Body, "issue_voting_shares_max").Named("FullyGrown").Into(popup.MaxLevelDescription),
            PayButton(ButtonText().Named("Label").Into(popup.ConfirmButtonText),
                Row(Cost("money", "MoneyCost", popup.IssueCostText)))
                .Named("Confirm")
                .Into(popup.ConfirmButton)
                .OnClick(popup, &DoIssueVotingSharesPopup::DoIssueVotingSharesClick)));
}

Element DividendSharesInfoPopupLayout(DividendSharesInfoPopup& popup)
{
    // The popup sizes its own card, which has room to grow by two rows on the shortest screen. It is as wide as
    // every popup's, so that one opened over it covers it.
    const auto pinCard = [&popup](GameObject&) {
        // The step given to Do runs while the dialog is being built, so popup.window must be bound
        // by then. BuildOn changes that object and adds no child.
        const Edges sides{.left = DialogSideMargin, .right = DialogSideMargin, .bottom = 108};
        Element("Window").Band(0.5f, 912, sides).BuildOn(*popup.window);
    };
    // The two blocks are hung by hand at places 0 and 1, and the column is aligned to its end so
    // that the hint keeps to the bottom, clear of them.
    return Dialog(popup, Heading("things/dividend_share", "dividend_info_title"),
        Column(Block("IncomeBlock", "currency/money", 0).Into(popup.incomeBlock),
            Block("SpeedBlock", "things/stopwatch", 1).Into(popup.speedBlock),
            Row(Text(Theme::Caption, "dividend_info_hint"), Help("things/prestige", "help_parameters")).Height(72))
            .Align(0.5f, 1)
            .GrowDown())
        .Do(pinCard);
}
