/*
 * Reads the shop's products on first use, keeps them for the application and finds them by id or
 * group. The two Validate methods hold the rules for a single entry and for the list as a whole.
 */
#include "services/store/ShopCatalog.h"

#include "base/AppState.h"
#include "base/json/Json.h"
#include "engine/resources/Resources.h"

#include <cmath>

namespace {

constexpr const char* File = "shop.json";

AppState<ShopCatalog> loaded;

// Only money may have a fraction: 2.5 passes as money and fails as gold.
bool IsPayable(const PurchaseItem& item)
{
    return item.amount > 0 && (item.currency == Curr::Money || item.amount == std::floor(item.amount));
}

} // namespace

void ShopProduct::Validate(const JsonReader& json) const
{
    json.Require({"ID", "group", "sprite", "listPrice", "items"});
    json.Check(!ID.empty(), "ID", "must not be empty");
    json.Check(Resources::Exists("art/" + sprite + ".png"), "sprite", "names no picture");
    json.Check(listPrice > 0, "listPrice", "must be above 0");
    json.Check(discount >= 0 && discount < 100, "discount", "must be from 0 to 99");
    // The rule binds both ways: an offer without a discount fails, and so does a gold pack with
    // one.
    json.Check((discount > 0) == (group == ShopGroup::Offers), "discount", "must be above 0 for offers alone");
    json.Check(!items.empty() && std::ranges::all_of(items, IsPayable), "items",
        "must be amounts above 0, whole ones for gold and platina");
}

const ShopCatalog& ShopCatalog::Current()
{
    // An empty list stands for "not read yet". If reading throws, nothing is assigned and the next
    // call tries again.
    if (loaded->products.empty())
        *loaded = Json::FromDesignFile<ShopCatalog>(Resources::ReadText(File), File);
    return *loaded;
}

const ShopProduct* ShopCatalog::Find(std::string_view id) const
{
    const auto found = std::ranges::find(products, id, &ShopProduct::ID);
    return found != products.end() ? &*found : nullptr;
}

std::vector<ShopProduct> ShopCatalog::GetGroup(ShopGroup group) const
{
    std::vector<ShopProduct> members = products;
    std::erase_if(members, [group](const ShopProduct& product) { return product.group != group; });
    return members;
}

void ShopCatalog::Validate(const JsonReader& json) const
{
    // Find() gives the first entry with an id, so a second one has a different address and fails.
    for (const ShopProduct& product : products)
        json.Check(Find(product.ID) == &product, "products", "has " + product.ID + " twice");
    for (const std::string id : {Offer1, Offer2})
        json.Check(Find(id) && Find(id)->group == ShopGroup::Offers, "products", "lacks the offer " + id);
}
