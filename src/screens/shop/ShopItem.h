#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "simulation/wallet/MyPurchase.h"

class Button;
class TextLabel;

/// One product on sale: what it pays, its discount and its price.
class ShopItem : public Component {
public:
    struct AmountLabel {
        /// Holds the text and its icon.
        Ref<GameObject> line;
        Ref<TextLabel> text;
    };

    /// The catalogue entry that it sells in the shop.
    std::string purchaseID;
    Ref<TextLabel> costText;
    Ref<TextLabel> discountValueText;
    Ref<GameObject> discountGO;
    Ref<Button> buyButton;
    AmountLabel MoneyValue;
    AmountLabel GoldValue;
    AmountLabel PlatinaValue;

    /// `action` replaces whatever the buy button did before.
    void SetData(const MyPurchase& product, const std::string& cost, bool interactable, Callback<> action);
    const MyPurchase& GetPurchase() const { return purchase; }

private:
    void ShowAmounts();
    AmountLabel& GetLabel(Curr currency);

    MyPurchase purchase;
};
