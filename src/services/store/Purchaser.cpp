/*
 * Brings the store up in steps and keeps retrying until its products are known: services,
 * controller, connection, products, then purchases. InitializePurchasing starts the chain, and
 * each step begins the next when its answer arrives, through a StoreCompletion or a listener
 * method. The in-progress flags keep a step from being started twice, and a failure up to the
 * products schedules RetryProductsFetch, which enters at the top again. Steps already done are
 * skipped, so resuming from a pause can use the same entry.
 */
#include "services/store/Purchaser.h"

#include "engine/scene/SingleInstance.h"
#include "platform/Platform.h"
#include "services/Shielded.h"

namespace {

StoreSdk& Sdk()
{
    return *Platform::Current().store;
}

/// Makes a request that ends in `done`, even when making it throws.
template <class Request>
void Begin(const StoreCompletion& done, Request request)
{
    try {
        request(done);
    } catch (const std::exception&) {
        done(std::current_exception());
    }
}

void RethrowIfAny(const std::exception_ptr& failure)
{
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

void Purchaser::Awake()
{
    if (ClaimInstance(instance, *this))
        GetObject().KeepAcrossScenes();
}

void Purchaser::OnApplicationPause(bool paused)
{
    if (paused)
        return;
    if (IsInitialized())
        TryFetchPurchases();
    else
        InitializePurchasing();
}

void Purchaser::OnDestroy()
{
    if (instance != this)
        return;
    StopAllRoutines();
    pendingPurchasesRetryRequired = false;
    // The member is null before the listener is taken off, and the controller no longer calls into
    // an object that is going away.
    if (storeController)
        std::exchange(storeController, nullptr)->SetListener(nullptr);
    activePurchaseID.clear();
    purchaseAttemptState = PurchaseAttemptState::Idle;
    instance = nullptr;
}

void Purchaser::InitializePurchasing()
{
    if (instance != this || servicesInitializationInProgress)
        return;
    if (storeController)
        return TryFetchProducts();
    // Raised before the listeners hear of it, and lowered only at the end of FinishInitialization,
    // so a call from a listener in between returns at once.
    servicesInitializationInProgress = true;
    RaiseStoreStateChanged();
    if (Sdk().AreServicesInitialized())
        return FinishInitialization(nullptr);
    Begin({*this, &Purchaser::FinishInitialization},
        [this](const StoreCompletion& done) { Sdk().InitializeServices(environment, done); });
}

void Purchaser::FinishInitialization(std::exception_ptr failure)
{
    const auto takeController = [&] {
        RethrowIfAny(failure);
        storeController = &Sdk().GetController();
        storeController->SetListener(this);
        TryFetchProducts();
    };
    if (instance == this && !Shielded("Purchaser initialization failed: ", takeController))
        ScheduleProductsFetchRetry();
    servicesInitializationInProgress = false;
    RaiseStoreStateChanged();
}

std::vector<ProductDefinition> Purchaser::GetMissingProducts() const
{
    std::vector<ProductDefinition> missing;
    for (const MyPurchase& purchase : purchases) {
        // GetProductById giving null means the store has not delivered the product yet. A purchase
        // without a list price is still asked for, at price 0.
        if (!purchase.ID.empty() && !storeController->GetProductById(purchase.ID))
            missing.push_back({purchase.ID, listPrices.contains(purchase.ID) ? listPrices.at(purchase.ID) : 0});
    }
    return missing;
}

void Purchaser::TryFetchProducts()
{
    if (instance != this || !storeController || productsFetchInProgress)
        return;
    // Nothing is left to fetch, so the in-progress flag is not raised; the call ends in
    // FinishProductsFetch and goes on to the purchases.
    if (storeConnected && GetMissingProducts().empty())
        return FetchMissingProducts(nullptr);
    productsFetchInProgress = true;
    RaiseStoreStateChanged();
    if (storeConnected)
        return FetchMissingProducts(nullptr);
    Begin({*this, &Purchaser::FetchMissingProducts},
        [this](const StoreCompletion& done) { storeController->Connect(done); });
}

void Purchaser::FetchMissingProducts(std::exception_ptr connectionFailure)
{
    const auto fetch = [&] {
        RethrowIfAny(connectionFailure);
        // After this return the flag stays up until OnProductsFetched, OnProductsFetchFailed or a
        // disconnect lowers it.
        if (const std::vector<ProductDefinition> missing = GetMissingProducts(); storeConnected && !missing.empty())
            return storeController->FetchProducts(missing);
        // Also reached when the connection ended without failure but storeConnected is not set;
        // that counts as failed and schedules a retry.
        FinishProductsFetch(storeConnected);
        TryFetchPurchases();
    };
    if (instance == this && storeController && !Shielded("Purchasing connection failed: ", fetch))
        FinishProductsFetch(false);
}

void Purchaser::FinishProductsFetch(bool succeeded)
{
    productsFetchInProgress = false;
    // A fetch that succeeded can still lack products: with 5 asked for and 4 delivered this is
    // false and a retry follows.
    productsFetched = succeeded && GetMissingProducts().empty();
    if (productsFetched)
        productsFetchRetryCoroutine.Stop();
    else
        ScheduleProductsFetchRetry();
    RaiseStoreStateChanged();
}

void Purchaser::OnProductsFetched(const std::vector<StoreProduct>& products)
{
    FinishProductsFetch(true);
    Log::Info("Purchaser products fetched: " + std::to_string(products.size()));
    TryFetchPurchases();
}

void Purchaser::OnProductsFetchFailed(const std::string& reason)
{
    Log::Warning("Purchasing products fetch failed: " + reason);
    FinishProductsFetch(false);
}

void Purchaser::ScheduleProductsFetchRetry()
{
    if (instance == this && !productsFetchRetryCoroutine)
        productsFetchRetryCoroutine = StartRoutine(RetryProductsFetch());
}

Routine Purchaser::RetryProductsFetch()
{
    co_await RealSeconds{ProductsFetchRetryDelaySeconds};
    // Cleared first, because ScheduleProductsFetchRetry does nothing while a handle is held, and a
    // failure in the call below has to schedule the next try.
    productsFetchRetryCoroutine = {};
    InitializePurchasing();
}

void Purchaser::OnStoreConnected()
{
    storeConnected = true;
    RaiseStoreStateChanged();
}

void Purchaser::OnStoreDisconnected(const std::exception& failure)
{
    // An answer to a fetch under way may never come after this, and a flag left up would block the
    // later tries.
    storeConnected = productsFetched = productsFetchInProgress = purchasesFetchInProgress = false;
    Log::Warning("Purchasing store disconnected: " + TypeName(failure));
    ScheduleProductsFetchRetry();
    RaiseStoreStateChanged();
}

void Purchaser::TryFetchPurchases()
{
    if (!IsInitialized() || purchasesFetchInProgress)
        return;
    purchasesFetchInProgress = true;
    RaiseStoreStateChanged();
    if (!Shielded("Purchasing purchases fetch failed to start: ", [this] { storeController->FetchPurchases(); }))
        AbandonPurchasesFetch();
}

void Purchaser::OnPurchasesFetched(const std::vector<StoreOrder>& pendingOrders)
{
    purchasesFetchInProgress = false;
    Log::Info("Purchaser purchases fetched. Pending: " + std::to_string(pendingOrders.size()));
    RaiseStoreStateChanged();
}

void Purchaser::OnPurchasesFetchFailed(PurchaseFailureReason reason)
{
    Log::Warning("Purchasing purchases fetch failed: " + GetReasonName(reason));
    AbandonPurchasesFetch();
}

void Purchaser::AbandonPurchasesFetch()
{
    purchasesFetchInProgress = false;
    if (pendingPurchasesRetryRequired)
        SchedulePendingPurchasesRetry();
    RaiseStoreStateChanged();
}

void Purchaser::SchedulePendingPurchasesRetry()
{
    pendingPurchasesRetryRequired = true;
    if (!pendingPurchasesRetryCoroutine)
        pendingPurchasesRetryCoroutine = StartRoutine(RetryPendingPurchases());
}

Routine Purchaser::RetryPendingPurchases()
{
    // Waits one delay at least, then another for each time the wallet or the store is not ready or
    // a fetch is running.
    do {
        co_await RealSeconds{PendingPurchasesRetryDelaySeconds};
    } while (!IsWalletReady() || !IsInitialized() || purchasesFetchInProgress);
    pendingPurchasesRetryCoroutine = {};
    TryFetchPurchases();
}

void Purchaser::RaiseStoreStateChanged() const
{
    // Shielded one by one, so a listener that throws does not keep the rest from being told.
    for (const Callback<>& listener : StoreStateChanged.GetListeners())
        Shielded("Store state listener failed: ", listener);
}
