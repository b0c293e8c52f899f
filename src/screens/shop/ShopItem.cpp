/*
 * Shows one product with its price, discount and amounts, and runs the given action on a tap.
 * SetData can be called again and again on the same row, so each call replaces what the one before
 * left behind.
 */
#include "screens/shop/ShopItem.h"

#include "base/format/MyUtilits.h"
#include "base/text/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"

void ShopItem::SetData(const MyPurchase& product, const std::string& cost, bool interactable, Callback<> action)
{
    // Stored first, because ShowAmounts reads the amounts from this copy.
    purchase = product;
    costText->SetText(cost);
    ShowAmounts();
    discountGO->SetActive(purchase.discount > 0);
    discountValueText->SetText(std::to_string(purchase.discount) + "%");

    buyButton->SetInteractable(interactable);
    // Without this, each refresh would add another action, and after three refreshes one tap would
    // try to buy three times.
    buyButton->onClick.Clear();
    buyButton->onClick.Add(*this, std::function<void()>(std::move(action)));
}

void ShopItem::ShowAmounts()
{
    // All lines are hidden first, so a currency the product lacks doesn't keep an earlier amount.
    // If a currency is listed twice, the last amount is shown, not the sum.
    for (const AmountLabel* label : {&MoneyValue, &GoldValue, &PlatinaValue})
        label->line->SetActive(false);
    for (const PurchaseItem& item : purchase.items) {
        const AmountLabel& label = GetLabel(item.currency);
        label.line->SetActive(true);
        label.text->SetText(item.currency == Curr::Money ? MyUtilits::FormatMoney(item.amount, false)
                                                         : Culture::Current().Format(item.amount));
    }
}

ShopItem::AmountLabel& ShopItem::GetLabel(Curr currency)
{
    // Any currency other than Money and Gold ends up on the platinum line.
    return currency == Curr::Money ? MoneyValue : currency == Curr::Gold ? GoldValue : PlatinaValue;
}
