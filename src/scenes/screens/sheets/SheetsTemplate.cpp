/*
 * Prepares the sheets that slide over the game: a consent question, a video and a purchase
 * confirmation. BuildSheets puts a GameSheets on the object with a canvas beneath it, and gives it
 * one function for each sheet. Nothing else is built until such a function is called, and each
 * call instantiates a new sheet on that shared canvas. The two questions use BottomSheet for their
 * frame and report to QuestionSheet's Accept and Decline.
 */
#include "scenes/screens/sheets/SheetsTemplate.h"

#include "engine/text/TextLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/RoundedBox.h"
#include "scenes/screens/sheets/VideoLayout.h"
#include "scenes/screens/shop/ProductParts.h"
#include "scenes/ui/Buttons.h"
#include "screens/sheets/GameSheets.h"
#include "screens/sheets/QuestionSheet.h"
#include "screens/sheets/VideoSheet.h"
#include "screens/shop/ShopItem.h"
#include "services/store/ShopCatalog.h"

using Theme::Margin;
using Theme::Step;

namespace {

/// More than any home bar takes.
constexpr float Overscan = 400;

/// A white panel at the bottom of the dimmed screen, with a title over `body`.
Element BottomSheet(QuestionSheet& sheet, std::string titleKey, Element body)
{
    // The back runs on below the panel, which fills the strip under a home bar and takes its lower
    // rounded corners out of sight.
    Element back = Element("Back").Fill(Theme::Card, 5 * Step).Shadowed().Stretch({.bottom = -Overscan});
    // The back comes first so that the title and the body are drawn over it.
    Element panel = Column(std::move(back), Text(Theme::Title, std::move(titleKey)), std::move(body).Spacing(Margin))
                        .Named("Panel")
                        .Spacing(Margin)
                        .Padding(1.5f * Margin)
                        .Band(0)
                        .Into(sheet.panel);
    // The dimming lies outside the safe area's element and so covers the whole screen, while the
    // panel keeps within the safe area. BlockTaps holds taps off the game behind.
    return Group(InSafeArea(Group(std::move(panel)))).Stretch().Fill(Theme::Dimming, 0).BlockTaps();
}

Element Choices(Element decline, Element accept)
{
    // The names are given here, so both questions have buttons called "Decline" and "Accept",
    // whatever was passed in.
    return Row(std::move(decline).Named("Decline").Grow(), std::move(accept).Named("Accept").Grow())
        .Spacing(2 * Step)
        .StretchChildren();
}

Element ConsentLayout(QuestionSheet& sheet)
{
    // Neither answer is made to look like the right one.
    return BottomSheet(sheet, "consent_title",
        Column(Row(Icon("things/privacy", 216)), Text(Theme::Body, "consent_description"),
            Choices(PrimaryButton(ButtonText("consent_decline")).OnClick(sheet, &QuestionSheet::Decline),
                PrimaryButton(ButtonText("consent_accept")).OnClick(sheet, &QuestionSheet::Accept))));
}

Element NoChargeNote()
{
    return Well(Row(Glyph("shield-fill", 60, Theme::Rising), Text(Theme::Strong, "store_confirm_note").Grow()))
        .Tint(Theme::Rising.Lighter(0.88f))
        .Padding(Margin, 2 * Step);
}

Element PurchaseLayout(QuestionSheet& sheet, const ShopProduct& product, const std::string& price)
{
    // The product is copied into the lambda, which therefore does not depend on the catalogue's
    // entry. The sheet is held by reference and must outlive its buttons.
    const auto order = [&sheet, product](ShopItem& item) {
        return Column(
            Well(Row(Icon(product.sprite, 240), ProductAmounts(item, Theme::Title),
                     Number(Theme::Title).Named("Price").Right().Grow().Into(item.costText), DiscountBadge(item)))
                .Spacing(2 * Step)
                .Padding(Margin, 2 * Step),
            NoChargeNote(),
            Choices(ActionButton(Theme::MutedInk, ListOf(ButtonText("button_cancel")))
                        .OnClick(sheet, &QuestionSheet::Decline),
                BuyButton(ButtonText("button_buy")).Into(item.buyButton)));
    };
    // This has to run after the order's layout, which creates the cost text and the buy button
    // that the item refers to. The buy button has no OnClick there, because Accept is handed over
    // here with the data.
    const auto fill = [&sheet, product, price](ShopItem& item) {
        item.SetData(product, price, true, {sheet, &QuestionSheet::Accept});
    };
    return BottomSheet(sheet, "store_confirm_title", View<ShopItem>("Order", order).With<ShopItem>(fill));
}

GameSheets& BuildSheets(GameObject& object)
{
    GameSheets& sheets = object.Add<GameSheets>();
    GameObject& canvas = Canvas::Create(object, "Canvas", UiLayer::Sheets).GetObject();
    // The reference leads to the canvas object itself and not to a local variable, so it stays
    // valid after BuildSheets returns.
    sheets.buildConsentForm = [&canvas]() -> QuestionSheet& {
        return ViewTemplate<QuestionSheet>("ConsentSheet", ConsentLayout).Instantiate(canvas);
    };
    sheets.buildVideo = [&canvas]() -> VideoSheet& {
        return ViewTemplate<VideoSheet>("VideoSheet", VideoLayout).Instantiate(canvas);
    };
    sheets.buildPurchaseConfirmation = [&canvas](const std::string& id, const std::string& price) -> QuestionSheet& {
        // An unknown id throws before a sheet is created, so no empty sheet is left on the canvas.
        const ShopProduct* product = ShopCatalog::Current().Find(id);
        if (!product)
            throw std::out_of_range("The catalogue has no product " + id + ".");
        // Capturing by reference is enough, because Instantiate returns the built sheet while id,
        // price and product still exist.
        const auto layout = [&](QuestionSheet& sheet) { return PurchaseLayout(sheet, *product, price); };
        return ViewTemplate<QuestionSheet>("PurchaseSheet", layout).Instantiate(canvas);
    };
    return sheets;
}

} // namespace

Template<Component> SheetsTemplate()
{
    // BuildSheets runs on the object of each instance, so each has its own canvas and its own
    // builders.
    return {"Sheets", BuildSheets};
}
