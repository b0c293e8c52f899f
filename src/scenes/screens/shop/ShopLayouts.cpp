/*
 * Builds the shop's dialog, the dialog of a single offer and the tab for that offer. For the shop,
 * Cards walks a catalogue group and makes a ShopItem view for each product, with a layout function
 * that decides between the wide offer card and the small pack card; Section puts a title above
 * them. The offer's dialog has just one ShopItem instead, and its possible pictures are gathered
 * beforehand. The popups and the manager reach these parts through the fields filled by Into.
 */
#include "scenes/screens/shop/ShopLayouts.h"

#include "engine/text/TextLabel.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/effects/Shine.h"
#include "engine/ui/graphics/Image.h"
#include "scenes/screens/ads/AdsLayouts.h"
#include "scenes/screens/shop/ProductParts.h"
#include "scenes/ui/Dialog.h"
#include "screens/shop/OfferButton.h"
#include "screens/shop/PurchaseOfferPopup.h"
#include "screens/shop/PurchaseOffersManager.h"
#include "screens/shop/PurchasePopup.h"
#include "screens/shop/PurchasePopupItem.h"
#include "screens/shop/ShopItem.h"
#include "services/store/ShopCatalog.h"

using Theme::Margin;
using Theme::Step;

namespace {

constexpr Color OfferColor = Color::Hex(0xD9480F);

/// A pale wash of a colour, for what stands behind a product.
Element Washed(Element container, Color color)
{
    return std::move(container).Fill(color.Lighter(0.68f), Theme::Corner).FadeTo(color.Lighter(0.9f));
}

Element Glinting(Element button)
{
    // Play comes last, once the loop and its delay are set.
    return std::move(button).Add<Shine>([](Shine& shine) {
        shine.loop = true;
        shine.loopDelay = 2;
        shine.Play();
    });
}

Element OfferCard(ShopItem& item, const std::string& picture)
{
    return Washed(
        Row(Picture(picture, 400, 300),
            Column(Row(ProductAmounts(item, Theme::Strong)), Glinting(PriceButton(item))).Grow(), DiscountBadge(item)),
        Theme::Gold)
        .Border(6, Theme::Gold)
        .Padding(2 * Step)
        .Spacing(2 * Step);
}

Element PackCard(ShopItem& item, const std::string& picture, Color color)
{
    // The glow is pinned to the middle and comes before the picture, so it lies behind it.
    return Washed(Column(Row(Icon("effects/glow", 264).Pin(Vec2(0.5f), {}, Vec2(264)), Icon(picture, 192)),
                      Row(ProductAmounts(item, Theme::Strong)), PriceButton(item), DiscountBadge(item)),
        color)
        .Padding(1.5f * Step)
        .Spacing(Step);
}

Elements Cards(ShopGroup group, const std::function<Element(ShopItem&, const std::string& picture)>& layout)
{
    Elements cards;
    for (const ShopProduct& product : ShopCatalog::Current().GetGroup(group)) {
        // The name is what follows the id's last dot. An id without a dot is used whole, because
        // npos + 1 wraps round to 0. The product and the layout are captured by value, so the
        // function depends on neither the loop nor the caller's temporary.
        cards.push_back(View<ShopItem>(product.ID.substr(product.ID.rfind('.') + 1), [product, layout](ShopItem& item) {
            item.purchaseID = product.ID;
            return layout(item, product.sprite);
        }));
    }
    return cards;
}

// The PurchasePopupItem sits on the whole section, so what the popup stores for a group includes
// the title. An empty group still gets its title, with nothing below it.
Element Section(const std::string& titleKey, Element cards)
{
    return Column(Row(Divider(), Text(Theme::Strong, titleKey), Divider()).Spacing(2 * Step), std::move(cards))
        .Named(titleKey)
        .Spacing(1.5f * Step)
        .Add<PurchasePopupItem>();
}

Element Packs(const std::string& titleKey, ShopGroup group, Color color)
{
    // Cards calls its layout with just an item and a picture, so the colour is bound here.
    const auto card = [color](ShopItem& item, const std::string& picture) { return PackCard(item, picture, color); };
    return Section(titleKey, Grid(3, Cards(group, card)).Spacing(1.5f * Step));
}

Element OfferLayout(PurchaseOfferPopup& popup, ShopItem& item)
{
    Element light = Icon("effects/rays", 1000).Pin(Vec2(0.5f), {}, Vec2(1000)).Into(popup.rotateLight);
    // Each offer's sprite is kept under its product id. The picture on the stage starts out empty,
    // and the popup can take the right one from here.
    for (const ShopProduct& offer : ShopCatalog::Current().GetGroup(ShopGroup::Offers))
        popup.pictures[offer.ID] = Sprite(offer.sprite);
    // The rays are 1000 across and the stage only 480 high, so RectClip cuts them off. It sits on
    // a group of their own, which leaves the picture and the badge uncut.
    Element stage = Row(Group(std::move(light)).Stretch().Add<RectClip>(), Picture("", 560, 420).Into(popup.picture),
        DiscountBadge(item, 162))
                        .Fill(Theme::Gold, Theme::Corner)
                        .FadeTo(Theme::Gold.Lighter(0.5f))
                        .Height(480);
    Element countdown = Row(Icon("things/stopwatch", 66), Text(Theme::Body, "offer_ends_in"),
        Number(Theme::Title).Named("Timer").Tint(Theme::Falling).Into(popup.timerText))
                            .InReadingOrder();
    return Column(std::move(stage), Well(Row(AmountLines(item, Theme::Title))).Spacing(4 * Step), std::move(countdown),
        Glinting(PriceButton(item, Theme::Title)));
}

} // namespace

Element PurchasePopupLayout(PurchasePopup& popup)
{
    return Dialog(popup, Heading("hud/shop", "shop_title"),
        Column(Scrolling(
            Column(Section("shop_offers", Column(Cards(ShopGroup::Offers, OfferCard))).Into(popup.offersParent),
                Packs("shop_combos", ShopGroup::Combos, Theme::Video).Into(popup.combosParent),
                Packs("currency_money", ShopGroup::Money, Theme::Rising).Into(popup.moneysParent),
                Packs("currency_gold", ShopGroup::Gold, Theme::Gold).Into(popup.goldsParent),
                Packs("currency_platina", ShopGroup::Platina, Theme::Primary).Into(popup.platinasParent),
                Text(Theme::Caption, "store_confirm_note"))
                .Spacing(Margin))));
}

Element PurchaseOfferPopupLayout(PurchaseOfferPopup& popup)
{
    // The layout fills fields of the popup as well as of the item, so the popup is bound here.
    const auto offer = [&popup](ShopItem& item) { return OfferLayout(popup, item); };
    return Dialog(
        popup, Heading("hud/offer", "offer_title", OfferColor), View<ShopItem>("Offer", offer).Into(popup.item));
}

Element OfferTab(PurchaseOffersManager& manager)
{
    // The click goes to the manager, not to the OfferButton. The tab starts hidden, and the
    // manager holds it in `offerButton`.
    const auto layout = [&manager](OfferButton&) {
        Element face = Glinting(TabButton(Theme::Gold, Column(Row(Icon("hud/offer", 114)))));
        return LeftTab(std::move(face).OnClick(manager, &PurchaseOffersManager::ShowOffer), 380).Hidden();
    };
    return View<OfferButton>("OfferTab", layout).Into(manager.offerButton);
}
