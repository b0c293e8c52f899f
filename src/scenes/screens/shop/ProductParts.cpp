/*
 * Builds the pieces that show a product's amounts, discount and price, and stores each in the
 * matching field of the ShopItem, which can then fill them in. The amounts come either as loose
 * lines or stacked in a column made from those same lines.
 */
#include "scenes/screens/shop/ProductParts.h"

#include "engine/text/TextLabel.h"
#include "scenes/ui/Buttons.h"
#include "screens/shop/ShopItem.h"

namespace {

// Stores both the text and the whole line, so the item can treat a currency's icon and number as
// one. The icon is 1.3 times the text size.
Element AmountLine(std::string name, std::string icon, ShopItem::AmountLabel& label, Theme::TextRole role)
{
    return Amount(std::move(icon), Number(role).Named(std::move(name)).Into(label.text), 1.3f * role.size)
        .Into(label.line);
}

} // namespace

Element ProductAmounts(ShopItem& item, Theme::TextRole role)
{
    Elements lines;
    // The returned list lives until the loop ends, so its lines can be moved out.
    for (Element& line : AmountLines(item, role))
        lines.push_back(std::move(line).Align(0));
    return Column(std::move(lines)).Spacing(Theme::Step / 2);
}

Elements AmountLines(ShopItem& item, Theme::TextRole role)
{
    return ListOf(AmountLine("Money", "currency/money", item.MoneyValue, role),
        AmountLine("Gold", "currency/gold", item.GoldValue, role),
        AmountLine("Platina", "currency/platina", item.PlatinaValue, role));
}

Element DiscountBadge(ShopItem& item, float size)
{
    // Everything scales with `size`: at 108 the text is 36, the border 6 and the badge about 151
    // by 76.
    const Theme::TextRole role{size / 3, true, White};
    return Row(Number(role, "−"), Number(role).Named("Discount").Into(item.discountValueText))
        .Spacing(0)
        .Fill(Theme::Falling, FullyRound)
        .Border(size / 18, White)
        .Shadowed()
        .Pin({0, 1}, {Theme::Step, -Theme::Step}, {1.4f * size, 0.7f * size})
        .Into(item.discountGO);
}

Element PriceButton(ShopItem& item, Theme::TextRole role)
{
    return BuyButton(Number(role).Named("Price").Tint(White).Into(item.costText)).Named("Buy").Into(item.buyButton);
}
