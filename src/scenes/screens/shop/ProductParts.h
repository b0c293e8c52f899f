#pragma once

// What the shop, the offer and the store's sheet show of a product.

#include "scenes/ui/Elements.h"

class ShopItem;

/// A line for each currency, one below the other.
Element ProductAmounts(ShopItem& item, Theme::TextRole role);
/// The same lines, for another container.
Elements AmountLines(ShopItem& item, Theme::TextRole role);
/// It sits in its parent's upper-left corner.
Element DiscountBadge(ShopItem& item, float size = 108);
/// A button named "Buy" that shows the price.
Element PriceButton(ShopItem& item, Theme::TextRole role = Theme::Strong);
