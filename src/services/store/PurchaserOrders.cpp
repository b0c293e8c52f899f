/*
 * Carries a purchase from the player's tap to a paid and confirmed order. BuyProductID opens the
 * one attempt, held in activePurchaseID and purchaseAttemptState, and the store's later callbacks
 * close it through CompleteAttempt. A pending order is checked by AcceptOrder, paid product by
 * product in ProcessProduct, and only then confirmed. Where the wallet, the save or the
 * confirmation fails, a retry is scheduled and the order stays unconfirmed. Paying does not depend
 * on an open attempt, since orders can also arrive unasked.
 */
#include "services/store/Purchaser.h"

#include "base/Sha256.h"
#include "services/Shielded.h"
#include "services/analytics/MyAnalytics.h"
#include "simulation/Logic.h"
#include "simulation/ports/LevelScreens.h"

#include <span>

using Result = Purchaser::PurchaseAttemptResult;

namespace {

const char* GetResultName(Result result)
{
    switch (result) {
    case Result::Success: return "success";
    case Result::NotReady: return "not_ready";
    case Result::Cancelled: return "user_cancelled";
    case Result::Deferred: return "deferred";
    default: return "failure";
    }
}

std::optional<WarningType> GetWarning(Result result)
{
    switch (result) {
    case Result::NotReady: return WarningType::PurchaseUnavailable;
    case Result::Failed: return WarningType::PurchaseFailed;
    case Result::Deferred: return WarningType::PurchaseDeferred;
    default: return std::nullopt;
    }
}

std::span<const StoreProduct> GetCart(const StoreOrder& order)
{
    return order.cart ? std::span(*order.cart) : std::span<const StoreProduct>();
}

void TellEach(const Event<const std::string&>& event, const std::string& productID)
{
    // Each listener has its own shield, so one that throws does not keep the news from the next.
    for (const auto& listener : event.GetListeners())
        Shielded("Purchase listener failed: ", [&] { listener(productID); });
}

} // namespace

std::string Purchaser::GetPrice(const std::string& purchaseID) const
{
    // IsInitialized() also tests storeController for null, so it must come before the call.
    const std::optional<StoreProduct> product =
        IsInitialized() ? storeController->GetProductById(purchaseID) : std::nullopt;
    return product ? product->localizedPrice : "NaN";
}

const MyPurchase* Purchaser::GetPurchaseObject(const std::string& purchaseID) const
{
    // The result points into purchases and holds only until that vector changes.
    const auto found = std::ranges::find(purchases, purchaseID, &MyPurchase::ID);
    return found != purchases.end() && !purchaseID.empty() ? &*found : nullptr;
}

std::string Purchaser::CreatePurchaseFingerprint(const std::string& purchaseID, const std::string& transactionID)
{
    if (purchaseID.empty() || transactionID.empty())
        return {};
    // The line breaks keep the parts apart: without them "ab" with "c" would hash like "a" with
    // "bc". A change to the domain or the layout gives paid orders new fingerprints, and the
    // wallet would no longer know them.
    return Sha256::Hex(PurchaseFingerprintDomain + ("\n" + purchaseID) + "\n" + transactionID);
}

std::string Purchaser::GetUnavailableReason(const std::string& purchaseID) const
{
    // All the tests run before the first is looked at, so none may dereference storeController.
    // The order decides the reason: during the first fetch the answer is
    // "products_fetch_in_progress", although "products_not_fetched" holds too.
    const std::pair<bool, const char*> obstacles[] = {
        {!GetPurchaseObject(purchaseID), "unknown_product"},
        {servicesInitializationInProgress, "services_initialization_in_progress"},
        {!storeController, "store_not_initialized"},
        {!storeConnected, "store_not_connected"},
        {productsFetchInProgress, "products_fetch_in_progress"},
        {purchasesFetchInProgress, "purchases_fetch_in_progress"},
        {IsPurchaseInProgress(), "purchase_in_progress"},
        {!productsFetched, "products_not_fetched"},
    };
    for (const auto& [holds, reason] : obstacles) {
        if (holds)
            return reason;
    }
    // The loop has returned by now if storeController is null.
    const std::optional<StoreProduct> product = storeController->GetProductById(purchaseID);
    return !product ? "product_not_found" : !product->availableToPurchase ? "product_unavailable" : "";
}

// The id is a copy, because a listener may refresh the shop row that held it.
bool Purchaser::BuyProductID(std::string productID)
{
    // The click is reported before the check, so refused taps are counted too.
    if (MyAnalytics::Instance)
        Shielded("Purchase click analytics failed: ", [&] { MyAnalytics::Instance->PurchaseClick(productID); });
    const std::string reason = GetUnavailableReason(productID);
    if (reason.empty())
        return AskStore(productID);
    RefusePurchase(productID, reason);
    return false;
}

void Purchaser::RefusePurchase(const std::string& productID, const std::string& reason)
{
    // Announced directly, not through CompleteAttempt, so that an attempt already waiting for the
    // store stays open.
    Announce(productID, {Result::NotReady, reason}, Popup::Shown);
    if (!GetPurchaseObject(productID))
        return Log::Warning("Purchase product is absent from the local catalog.");
    Log::Info("Purchase not started: " + reason);
    if (!productsFetched)
        InitializePurchasing();
}

bool Purchaser::AskStore(const std::string& productID)
{
    // The attempt is opened before the store is asked. An answer given while PurchaseProduct is
    // still running would otherwise find no attempt and be dropped.
    activePurchaseID = productID;
    purchaseAttemptState = PurchaseAttemptState::AwaitingStore;
    RaiseStoreStateChanged();
    // Listeners have just run, so the product is looked up afresh. If it is gone, value() throws
    // and takes the same path as a failing store.
    const auto ask = [&] { storeController->PurchaseProduct(storeController->GetProductById(productID).value()); };
    if (!Shielded("Purchase failed to start: ", ask)) {
        CompleteAttempt(productID, {Result::Failed, "purchase_start_exception"}, Popup::Shown);
        return false;
    }
    Log::Info("Purchasing product asynchronously: " + productID);
    return true;
}

// False when no attempt is open or it is for another product. ProcessProduct uses this to tell an
// answer to the player from a redelivery.
bool Purchaser::CompleteAttempt(const std::string& productID, const Outcome& outcome, Popup popup)
{
    if (!IsPurchaseInProgress() || productID != activePurchaseID)
        return false;
    purchaseAttemptState = PurchaseAttemptState::Idle;
    // The attempt is closed before anyone is told, so a listener finds the shop free again. The
    // exchange also keeps the id alive: productID may refer to activePurchaseID itself, and is
    // empty from here on.
    Announce(std::exchange(activePurchaseID, {}), outcome, popup);
    return true;
}

void Purchaser::CompleteAttempt(const StoreOrder& order, const Outcome& outcome)
{
    // An order that names no product can only be the answer to our own request. Left open, that would block the shop.
    const std::span<const StoreProduct> cart = GetCart(order);
    // An order for other products leaves the attempt open. With no attempt, the other overload
    // does nothing.
    if (cart.empty() || std::ranges::count(cart, activePurchaseID, &StoreProduct::id) > 0)
        CompleteAttempt(activePurchaseID, outcome, Popup::Shown);
}

void Purchaser::Announce(const std::string& productID, const Outcome& outcome, Popup popup) const
{
    const auto report = [&] {
        MyAnalytics::Instance->PurchaseResult(
            productID, GetResultName(outcome.result), outcome.reason, outcome.localizedPrice);
    };
    if (MyAnalytics::Instance)
        Shielded("Purchase result analytics failed: ", report);
    const std::optional<WarningType> warning = GetWarning(outcome.result);
    if (warning && popup == Popup::Shown && LevelScreens::current)
        LevelScreens::current->ShowWarningPopup(*warning);
    RaiseStoreStateChanged();
}

void Purchaser::OnPurchasePending(const StoreOrder& order)
{
    const auto process = [&](const StoreProduct& product) { return ProcessProduct(product, order.transactionId); };
    // The walk stops at the first product that fails. If the second of three cannot be saved, the
    // first stays paid and the order unconfirmed; on the next delivery the first is known by its
    // fingerprint and skipped.
    if (!AcceptOrder(order) || !std::ranges::all_of(GetCart(order), process))
        return;
    if (!Shielded("Purchase confirmation failed to start: ", [&] { storeController->ConfirmPurchase(order); }))
        SchedulePendingPurchasesRetry();
}

bool Purchaser::AcceptOrder(const StoreOrder& order)
{
    if (!order.cart || order.transactionId.empty())
        return RejectOrder(order, "missing_transaction_id", "Purchase pending callback has no transaction identifier.");
    // The attempt stays open here, unlike in a rejection, because the order is still to be paid.
    if (!IsWalletReady()) {
        Log::Warning("Purchase processing postponed because gameplay state is not ready.");
        SchedulePendingPurchasesRetry();
        return false;
    }
    // The whole cart is checked before anything is paid, so one unknown product stops the full
    // order. ProcessProduct relies on this when it passes on GetPurchaseObject's result.
    if (std::ranges::any_of(*order.cart, [this](const StoreProduct& item) { return !GetPurchaseObject(item.id); }))
        return RejectOrder(order, "unknown_product", "Purchase pending callback contains an unknown product.");
    // An empty cart would pass all_of in OnPurchasePending and be confirmed with nothing paid.
    return !order.cart->empty() || RejectOrder(order, {}, "Purchase pending callback contains no products.");
}

// Always false, so that AcceptOrder can return it directly. No retry is scheduled, and the order
// is not confirmed.
bool Purchaser::RejectOrder(const StoreOrder& order, const std::string& reason, const char* warning)
{
    CompleteAttempt(order, {Result::Failed, reason});
    Log::Warning(warning);
    return false;
}

// True means that the product is in the wallet, whether paid now or earlier, and that the order
// may be confirmed.
bool Purchaser::ProcessProduct(const StoreProduct& product, const std::string& transactionID)
{
    const std::string fingerprint = CreatePurchaseFingerprint(product.id, transactionID);
    bool rewardApplied = false;
    if (!Logic::instance->TryApplyPurchaseReward(GetPurchaseObject(product.id), fingerprint, rewardApplied)) {
        Log::Warning("Purchase reward could not be saved.");
        SchedulePendingPurchasesRetry();
        return false;
    }
    if (rewardApplied) {
        CompleteAttempt(product.id, {Result::Success, {}, product.localizedPrice}, Popup::Hidden);
    } else {
        Log::Info("Skipping an already processed purchase for: " + product.id);
        // Failed would normally bring up a warning, which is hidden because the product has been
        // paid. If the player was waiting for it, PurchasedEvent follows as usual; if not,
        // RedeliveredEvent takes its place.
        if (!CompleteAttempt(product.id, {Result::Failed, "already_processed"}, Popup::Hidden)) {
            TellEach(RedeliveredEvent, product.id);
            return true;
        }
    }
    TellEach(PurchasedEvent, product.id);
    return true;
}

void Purchaser::OnPurchaseConfirmed(const StoreOrder&, std::optional<PurchaseFailureReason> failure)
{
    // The reward stays in the wallet when confirmation fails. The next delivery skips the payment
    // and only confirms again.
    if (failure) {
        Log::Warning("Purchase confirmation failed: " + GetReasonName(*failure));
        SchedulePendingPurchasesRetry();
    } else {
        pendingPurchasesRetryRequired = false;
        Log::Info("Purchase confirmed.");
    }
}

void Purchaser::OnPurchaseFailed(const StoreOrder& order, PurchaseFailureReason reason)
{
    if (reason == PurchaseFailureReason::UserCancelled)
        CompleteAttempt(order, {Result::Cancelled});
    else
        CompleteAttempt(order, {Result::Failed, GetReasonName(reason)});
    for (const StoreProduct& product : GetCart(order))
        Log::Warning("Purchase failed. Product: " + product.storeSpecificId + ", reason: " + GetReasonName(reason));
}

void Purchaser::OnPurchaseDeferred(const StoreOrder& order)
{
    // Closing the attempt frees the shop for other purchases. If the order comes through later,
    // OnPurchasePending pays it with no attempt open.
    CompleteAttempt(order, {Result::Deferred, "store_deferred"});
    Log::Info("Purchase deferred.");
}

bool Purchaser::IsWalletReady()
{
    return Logic::instance && Logic::instance->walletData;
}

std::string Purchaser::GetReasonName(PurchaseFailureReason reason)
{
    // A value beyond the list takes the last name: with three names, 7 becomes index 2. A negative
    // value turns huge in the cast and ends there too.
    const auto known = std::min(static_cast<std::size_t>(reason), EnumNames(reason).size() - 1);
    return std::string(EnumNames(reason)[known]);
}
