#pragma once

#include "base/Event.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    ValidationFailure,
    StoreNotConnected,
    PurchaseMissing,
    Unknown,
};

constexpr std::array<std::string_view, 11> EnumNames(PurchaseFailureReason)
{
    return {"purchasing_unavailable", "existing_purchase_pending", "product_unavailable", "signature_invalid",
        "user_cancelled", "payment_declined", "duplicate_transaction", "validation_failure", "store_not_connected",
        "purchase_missing", "unknown"};
}

/// A consumable that the game wants to sell.
struct ProductDefinition {
    std::string id;
    /// In US dollars, for a store that has no price list of its own.
    float listPrice = 0;
};

struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    std::string localizedPrice;
    bool availableToPurchase = false;
};

struct StoreOrder {
    std::optional<std::vector<StoreProduct>> cart;
    std::string transactionId;
};

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the store reports. Every call comes on the main thread, never from inside a call to the store.
class StoreListener {
public:
    virtual void OnStoreConnected() = 0;
    virtual void OnStoreDisconnected(const std::exception& failure) = 0;
    virtual void OnProductsFetched(const std::vector<StoreProduct>& products) = 0;
    virtual void OnProductsFetchFailed(const std::string& reason) = 0;
    virtual void OnPurchasesFetched(const std::vector<StoreOrder>& pendingOrders) = 0;
    virtual void OnPurchasesFetchFailed(PurchaseFailureReason reason) = 0;
    /// A paid order. It comes again with every fetch of the purchases, in later runs too, until it is confirmed.
    virtual void OnPurchasePending(const StoreOrder& order) = 0;
    virtual void OnPurchaseConfirmed(const StoreOrder& order, std::optional<PurchaseFailureReason> failure) = 0;
    virtual void OnPurchaseFailed(const StoreOrder& order, PurchaseFailureReason reason) = 0;
    virtual void OnPurchaseDeferred(const StoreOrder& order) = 0;

protected:
    ~StoreListener() = default;
};

/// Is called later, with the failure if there was one.
using StoreCompletion = Callback<std::exception_ptr>;

/// The connection to the store. It never retries by itself, and any request may throw.
class StoreController {
public:
    virtual void SetListener(Ref<StoreListener> listener) = 0;

    /// The listener has heard whether it worked by the time `done` is called.
    virtual void Connect(StoreCompletion done) = 0;
    virtual void FetchProducts(const std::vector<ProductDefinition>& definitions) = 0;
    /// A product that has been fetched.
    virtual std::optional<StoreProduct> GetProductById(const std::string& id) const = 0;
    virtual void FetchPurchases() = 0;
    virtual void PurchaseProduct(const StoreProduct& product) = 0;
    virtual void ConfirmPurchase(const StoreOrder& order) = 0;

protected:
    ~StoreController() = default;
};

/// The in-app purchase service.
class StoreSdk {
public:
    virtual ~StoreSdk() = default;

    virtual bool AreServicesInitialized() const = 0;
    virtual void InitializeServices(const std::string& environment, StoreCompletion done) = 0;

    /// Throws until the services are initialised. The controller lives as long as this object.
    virtual StoreController& GetController() = 0;
};
