#pragma once

#include "engine/scene/Component.h"
#include "platform/services/StoreSdk.h"
#include "simulation/wallet/MyPurchase.h"

#include <map>

/// The store client. It pays every order into the wallet exactly once, and confirms it to the store only after that
/// has been saved. One lives for the whole application; a second destroys its own object.
class Purchaser : public Component, public StoreListener {
public:
    static constexpr const char* PurchaseFingerprintDomain = "quorvane-game:iap:v1";
    static constexpr double ProductsFetchRetryDelaySeconds = 30;
    static constexpr double PendingPurchasesRetryDelaySeconds = 1;

    enum class PurchaseAttemptState { Idle, AwaitingStore };
    enum class PurchaseAttemptResult { Success, NotReady, Cancelled, Deferred, Failed };

    static inline Ref<Purchaser> instance;

    // A listener of any of these that throws is logged and stops nothing.
    /// Takes the id of a product that has been paid into the wallet.
    Event<const std::string&> PurchasedEvent;
    Event<> StoreStateChanged;
    /// Takes the id of a product that the store delivers again. A crash may have cut its PurchasedEvent short.
    Event<const std::string&> RedeliveredEvent;

    std::vector<MyPurchase> purchases;
    /// In US dollars by product id, for a store that has no price list of its own.
    std::map<std::string, float> listPrices;
    std::string environment = "production";

    /// Starts the store connection, or takes it up where it stopped.
    void InitializePurchasing();
    bool IsInitialized() const { return storeController && storeConnected && productsFetched; }

    /// True when the store was asked. Otherwise the player has been warned.
    bool BuyProductID(std::string productID);
    bool BuyConsumable(const std::string& purchaseID) { return BuyProductID(purchaseID); }
    bool CanPurchaseProduct(const std::string& purchaseID) const { return GetUnavailableReason(purchaseID).empty(); }
    bool IsPurchaseInProgress() const { return purchaseAttemptState != PurchaseAttemptState::Idle; }

    /// The store's price text, or "NaN" while that is not known.
    std::string GetPrice(const std::string& purchaseID) const;
    /// Null when the catalogue has no such entry.
    const MyPurchase* GetPurchaseObject(const std::string& purchaseID) const;

    /// What the wallet knows a payment by. Empty when either part is.
    static std::string CreatePurchaseFingerprint(const std::string& purchaseID, const std::string& transactionID);

    void OnStoreConnected() override;
    void OnStoreDisconnected(const std::exception& failure) override;
    void OnProductsFetched(const std::vector<StoreProduct>& products) override;
    void OnProductsFetchFailed(const std::string& reason) override;
    void OnPurchasesFetched(const std::vector<StoreOrder>& pendingOrders) override;
    void OnPurchasesFetchFailed(PurchaseFailureReason reason) override;
    void OnPurchasePending(const StoreOrder& order) override;
    void OnPurchaseConfirmed(const StoreOrder& order, std::optional<PurchaseFailureReason> failure) override;
    void OnPurchaseFailed(const StoreOrder& order, PurchaseFailureReason reason) override;
    void OnPurchaseDeferred(const StoreOrder& order) override;

protected:
    void Awake() override;
    void Start() override { InitializePurchasing(); }
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    struct Outcome {
        PurchaseAttemptResult result;
        std::string reason;
        std::string localizedPrice;
    };

    enum class Popup { Shown, Hidden };

    void FinishInitialization(std::exception_ptr failure);
    std::vector<ProductDefinition> GetMissingProducts() const;
    void TryFetchProducts();
    void FetchMissingProducts(std::exception_ptr connectionFailure);
    void FinishProductsFetch(bool succeeded);
    void ScheduleProductsFetchRetry();
    Routine RetryProductsFetch();
    void TryFetchPurchases();
    void AbandonPurchasesFetch();
    void SchedulePendingPurchasesRetry();
    Routine RetryPendingPurchases();
    void RaiseStoreStateChanged() const;

    static bool IsWalletReady();
    static std::string GetReasonName(PurchaseFailureReason reason);
    std::string GetUnavailableReason(const std::string& purchaseID) const;
    void RefusePurchase(const std::string& productID, const std::string& reason);
    bool AskStore(const std::string& productID);
    bool CompleteAttempt(const std::string& productID, const Outcome& outcome, Popup popup);
    void CompleteAttempt(const StoreOrder& order, const Outcome& outcome);
    void Announce(const std::string& productID, const Outcome& outcome, Popup popup) const;
    bool AcceptOrder(const StoreOrder& order);
    bool RejectOrder(const StoreOrder& order, const std::string& reason, const char* warning);
    bool ProcessProduct(const StoreProduct& product, const std::string& transactionID);

    StoreController* storeController = nullptr;
    bool servicesInitializationInProgress = false;
    bool storeConnected = false;
    bool productsFetched = false;
    bool productsFetchInProgress = false;
    bool purchasesFetchInProgress = false;
    bool pendingPurchasesRetryRequired = false;
    std::string activePurchaseID;
    PurchaseAttemptState purchaseAttemptState = PurchaseAttemptState::Idle;
    RoutineHandle productsFetchRetryCoroutine;
    RoutineHandle pendingPurchasesRetryCoroutine;
};
