/*
 * Plays a store whose answers all reach the listener through Tell, in a later frame, so no
 * listener method runs inside the call that caused it. Start the services, then connect, then
 * fetch or buy: GetController throws before the first step, and without a connection fetches and
 * purchases are answered with a failure. A sale is written to the ledger by Sell, announced by
 * Deliver and removed by Settle once confirmed. Forced outcomes can bend nearly every step, and
 * each is read when its step runs.
 */
#include "platform/local/LocalStore.h"

#include "base/Guid.h"
#include "base/text/Culture.h"
#include "platform/local/LocalPlatform.h"
#include "platform/services/SheetPresenter.h"

#include <algorithm>

using Reason = PurchaseFailureReason;

LocalStore::LocalStore(LocalPlatform& platform) : LocalService(platform), ledger(*platform.files, File) {}

void LocalStore::InitializeServices(const std::string&, StoreCompletion done)
{
    Later([this, done] {
        // Both conditions are read when the answer is due, not when the call is made.
        initialized = IsOnline() && forced.store != StoreOutcome::StartFailed;
        done(initialized ? nullptr : std::make_exception_ptr(StoreError("The store's services did not start.")));
    });
}

StoreController& LocalStore::GetController()
{
    if (!initialized)
        throw StoreError("The store's services have not started.");
    return *this;
}

void LocalStore::Connect(StoreCompletion done)
{
    ThrowIfForced(StoreOutcome::ConnectException);
    // The connection is decided inside the telling, so without a listener `connected` stays as it
    // was. The completion below reports success even when the store is unreachable; only the
    // listener learns that.
    Tell([this](StoreListener& to) {
        connected = IsReachable();
        connected ? to.OnStoreConnected() : to.OnStoreDisconnected(StoreError("The store cannot be reached."));
    });
    Later([done] { done(nullptr); });
}

void LocalStore::FetchProducts(const std::vector<ProductDefinition>& definitions)
{
    Tell([this, definitions](StoreListener& to) {
        if (!connected || forced.store == StoreOutcome::ProductsFailed)
            return to.OnProductsFetchFailed("The product list cannot be reached.");
        std::vector<StoreProduct> fetched;
        for (const auto& [id, listPrice] : definitions) {
            if (forced.store != StoreOutcome::ProductsMissing)
                fetched.push_back(products[id] = {id, id, "US$" + Culture::Current().Format(listPrice, "0.00"), true});
        }
        to.OnProductsFetched(fetched);
    });
}

std::optional<StoreProduct> LocalStore::GetProductById(const std::string& id) const
{
    const auto found = products.find(id);
    if (found == products.end() || forced.store == StoreOutcome::ProductsMissing)
        return std::nullopt;
    // Works on a copy, so a forced unavailability ends with the outcome and leaves the fetched
    // product as it was.
    StoreProduct product = found->second;
    product.availableToPurchase = forced.store != StoreOutcome::ProductsUnavailable;
    return product;
}

void LocalStore::FetchPurchases()
{
    ThrowIfForced(StoreOutcome::PurchasesException);
    Tell([this](StoreListener& to) {
        if (!connected || forced.store == StoreOutcome::PurchasesFailed)
            return to.OnPurchasesFetchFailed(connected ? Reason::Unknown : Reason::StoreNotConnected);
        std::vector<StoreOrder> pending;
        // While purchases are deferred the ledger's orders are held back and the list is empty.
        // Otherwise each order is both listed and delivered singly; Deliver posts to a later
        // frame, so the listener gets the list first.
        if (forced.purchase != PurchaseOutcome::Deferred) {
            for (const Order& order : ledger->orders)
                Deliver(pending.emplace_back(Describe(order)));
        }
        to.OnPurchasesFetched(pending);
    });
}

void LocalStore::PurchaseProduct(const StoreProduct& product)
{
    // A forced failure comes before every other outcome, and its reason is given even when the
    // store is not connected.
    if (!connected || forced.purchaseFailure)
        return Fail(product.id, forced.purchaseFailure.value_or(Reason::StoreNotConnected));
    switch (forced.purchase) {
    case PurchaseOutcome::Exception: throw StoreError("The purchase was made to fail.");
    // This order and the two malformed ones below skip the ledger, so FetchPurchases never brings
    // them back. Confirming one removes nothing, yet can still succeed.
    case PurchaseOutcome::NoTransactionId: return Deliver({std::vector{product}, ""});
    case PurchaseOutcome::UnknownProduct: return Deliver({std::vector{product, StoreProduct()}, Guid::New()});
    case PurchaseOutcome::EmptyCart: return Deliver({std::vector<StoreProduct>(), Guid::New()});
    case PurchaseOutcome::Ask: return platform.sheets ? AskPlayer(product) : Sell(product.id);
    default: return Sell(product.id);
    }
}

void LocalStore::ConfirmPurchase(const StoreOrder& order)
{
    ThrowIfForced(StoreOutcome::ConfirmException);
    Tell([this, order](StoreListener& to) { to.OnPurchaseConfirmed(order, Settle(order.transactionId)); });
}

void LocalStore::Poll()
{
    if (sheet)
        sheet->EndIfAbandoned();
    if (connected && !IsReachable()) {
        // Cleared before telling, so that later polls do not announce the same loss again.
        connected = false;
        Tell([](StoreListener& to) { to.OnStoreDisconnected(StoreError("The connection was lost.")); });
    }
}

bool LocalStore::IsReachable() const
{
    return IsOnline() && forced.store != StoreOutcome::Disconnected;
}

void LocalStore::ThrowIfForced(StoreOutcome outcome) const
{
    if (forced.store == outcome)
        throw StoreError("The request was made to fail.");
}

void LocalStore::AskPlayer(const StoreProduct& product)
{
    // An open sheet must not be replaced, or its purchase would never be answered. One that has
    // ended may be.
    if (sheet && sheet->IsOpen())
        return Fail(product.id, Reason::ExistingPurchasePending);
    sheet.emplace(platform.sheets, [this, id = product.id](std::optional<bool> buys) {
        // A sheet that went away unanswered gives no value and counts as a refusal.
        buys.value_or(false) ? Sell(id) : Fail(id, Reason::UserCancelled);
    });
    platform.sheets->ShowPurchaseConfirmation(product.id, product.localizedPrice, sheet->Answer());
}

void LocalStore::Sell(const std::string& productId)
{
    const Order order{productId, Guid::New()};
    // The order must be on file before the listener hears of it, so that a game that stops in
    // between gets it from the next FetchPurchases. If the write fails, nothing is sold.
    if (!ledger.TryCommit([&](Ledger& changed) { changed.orders.push_back(order); }))
        return Fail(productId, Reason::PurchasingUnavailable);
    if (forced.purchase == PurchaseOutcome::Deferred)
        return Tell([deferred = Describe(order)](StoreListener& to) { to.OnPurchaseDeferred(deferred); });
    // A silent order is in the ledger all the same and turns up at the next FetchPurchases. A
    // duplicate is one ledger entry delivered twice under the same transaction id.
    if (forced.purchase != PurchaseOutcome::Silent)
        Deliver(Describe(order));
    if (forced.purchase == PurchaseOutcome::Duplicate)
        Deliver(Describe(order));
}

void LocalStore::Deliver(const StoreOrder& order)
{
    Tell([order](StoreListener& to) { to.OnPurchasePending(order); });
}

void LocalStore::Fail(const std::string& productId, Reason reason)
{
    Tell([order = Describe({productId}), reason](StoreListener& to) { to.OnPurchaseFailed(order, reason); });
}

std::optional<Reason> LocalStore::Settle(const std::string& transactionId)
{
    if (!connected)
        return Reason::StoreNotConnected;
    const auto forget = [&](Ledger& changed) {
        std::erase_if(changed.orders, [&](const Order& order) { return order.transactionId == transactionId; });
    };
    // A forced failure skips the commit. Either way of failing leaves the order in the ledger, to
    // be delivered again.
    if (forced.store == StoreOutcome::ConfirmFailed || !ledger.TryCommit(forget))
        return Reason::Unknown;
    return std::nullopt;
}

StoreOrder LocalStore::Describe(const Order& order) const
{
    // A product that has not been fetched, or is forced missing, is described by its id alone.
    const StoreProduct product = GetProductById(order.productId).value_or(StoreProduct{order.productId});
    return {std::vector{product}, order.transactionId};
}

void LocalStore::Tell(std::function<void(StoreListener&)> tell)
{
    Later([this, tell = std::move(tell)] {
        // Checked when the telling runs, so a listener set after the request still hears the
        // answer, and one that has gone is passed over.
        if (listener)
            tell(*listener);
    });
}
