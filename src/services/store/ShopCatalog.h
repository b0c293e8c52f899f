#pragma once

#include "simulation/wallet/MyPurchase.h"

class JsonReader;

enum class ShopGroup { Offers, Combos, Money, Gold, Platina };

constexpr std::array<std::string_view, 5> EnumNames(ShopGroup)
{
    return {"Offers", "Combos", "Money", "Gold", "Platina"};
}

/// A catalogue entry with its place and look in the shop.
struct ShopProduct : MyPurchase {
    ShopGroup group = ShopGroup::Money;
    std::string sprite;
    /// In US dollars. Show Purchaser::GetPrice(), not this.
    float listPrice = 0;

    template <class Visitor>
    void Fields(Visitor& visit)
    {
        MyPurchase::Fields(visit);
        visit("group", group);
        visit("sprite", sprite);
        visit("listPrice", listPrice);
    }

    void Validate(const JsonReader& json) const;
};

/// Everything that the shop sells, from shop.json.
struct ShopCatalog {
    static constexpr const char* Offer1 = "ru.vellomar.manager.purchase.offer1";
    static constexpr const char* Offer2 = "ru.vellomar.manager.purchase.offer2";

    /// In the order shown. The ids differ, and both offers are among them.
    std::vector<ShopProduct> products;

    /// Read once for each application. Throws JsonError for a faulty file.
    static const ShopCatalog& Current();

    /// Null when there is no such product.
    const ShopProduct* Find(std::string_view id) const;
    std::vector<ShopProduct> GetGroup(ShopGroup group) const;

    template <class Visitor>
    void Fields(Visitor& visit)
    {
        visit("products", products);
    }

    void Validate(const JsonReader& json) const;
};
