/*
 * Declares a store that serves as its own controller: GetController hands out the same object once
 * the services have started. Orders live in a ledger file and survive a restart, while products
 * and both state flags are held in memory and must be built up anew by initializing, connecting
 * and fetching. The game hears of results through one listener.
 */
#pragma once

#include "platform/local/LocalService.h"
#include "platform/local/OpenSheet.h"
#include "platform/local/RecordFile.h"
#include "platform/services/StoreSdk.h"

#include <map>

enum class StoreOutcome;

/// A sandbox store in which nothing is charged. Like a real one, it records an order for good before the game hears
/// of it, and delivers it again until the game confirms it.
class LocalStore : public StoreSdk, public StoreController, LocalService {
public:
    static constexpr const char* File = "orders.json";

    explicit LocalStore(LocalPlatform& platform);

    bool AreServicesInitialized() const override { return initialized; }
    void InitializeServices(const std::string& environment, StoreCompletion done) override;
    StoreController& GetController() override;

    void SetListener(Ref<StoreListener> value) override { listener = std::move(value); }
    void Connect(StoreCompletion done) override;
    void FetchProducts(const std::vector<ProductDefinition>& definitions) override;
    std::optional<StoreProduct> GetProductById(const std::string& id) const override;
    void FetchPurchases() override;
    void PurchaseProduct(const StoreProduct& product) override;
    void ConfirmPurchase(const StoreOrder& order) override;

    // Includes orders that were deferred or never announced, since they too are recorded when
    // sold.
    std::size_t CountUnconfirmedOrders() const { return ledger->orders.size(); }

    /// Notices a connection or a sheet that has gone.
    void Poll();

private:
    struct Order {
        std::string productId;
        // Identifies the order when it is confirmed. It is empty in the order made up for a failed
        // purchase, which is never recorded.
        std::string transactionId;

        template <class Visitor>
        void Fields(Visitor& visit)
        {
            // These names are the keys in the file; renaming one would lose that value from
            // ledgers already written.
            visit("productId", productId);
            visit("transactionId", transactionId);
        }
    };

    struct Ledger {
        std::vector<Order> orders;

        template <class Visitor>
        void Fields(Visitor& visit)
        {
            visit("orders", orders);
        }
    };

    bool IsReachable() const;
    void ThrowIfForced(StoreOutcome outcome) const;
    void AskPlayer(const StoreProduct& product);
    void Sell(const std::string& productId);
    void Deliver(const StoreOrder& order);
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    std::optional<PurchaseFailureReason> Settle(const std::string& transactionId);
    StoreOrder Describe(const Order& order) const;
    void Tell(std::function<void(StoreListener&)> tell);

    RecordFile<Ledger> ledger;
    Ref<StoreListener> listener;
    // Filled by FetchProducts and never emptied, so a product stays known after the connection is
    // lost.
    std::map<std::string, StoreProduct> products;
    bool initialized = false;
    // The state last announced, which can lag behind IsReachable until Poll compares the two.
    bool connected = false;
    // Stays set after it has ended; OpenSheet::IsOpen tells whether the player is still being
    // asked.
    std::optional<OpenSheet> sheet;
};
