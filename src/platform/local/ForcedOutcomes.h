#pragma once

#include "platform/services/ConsentManager.h"
#include "platform/services/StoreSdk.h"

#include <atomic>

enum class AdsStartOutcome { Ok, Error, Silent };

enum class VideoOutcome {
    Ask,
    Complete,
    CloseEarly,
    Click,
    /// Closed as finished, with no finished callback before.
    CloseOnly,
    /// A finished callback, then closed as unfinished.
    Contradict,
    /// A failure is reported, and then the video plays after all.
    Recover,
    /// Shown, and never ended.
    Endless,
    NoFill,
    PlacementUnavailable,
    Refuse,
    ShowFailed,
    Timeout,
    Expired,
};

enum class ConsentOutcome { Ask, Accept, Decline, NotRequired };

enum class StoreOutcome {
    Ok,
    StartFailed,
    ConnectException,
    Disconnected,
    ProductsFailed,
    ProductsMissing,
    ProductsUnavailable,
    PurchasesFailed,
    PurchasesException,
    ConfirmFailed,
    ConfirmException,
};

enum class PurchaseOutcome {
    Ask,
    Success,
    /// Paid once the outcome has been changed, and delivered by the next fetch.
    Deferred,
    /// Paid, and delivered twice.
    Duplicate,
    /// Paid, and delivered only by the next fetch.
    Silent,
    Exception,
    NoTransactionId,
    UnknownProduct,
    EmptyCart,
};

enum class AnalyticsOutcome { Ok, StartFailed, SendFailed };

/// Makes the local services behave as real ones do on a bad day. The game itself leaves everything at its default.
/// `Ask` leaves the answer to the player; with no sheet presenter, a video completes and a purchase succeeds.
struct ForcedOutcomes {
    AdsStartOutcome adsStart = AdsStartOutcome::Ok;
    VideoOutcome video = VideoOutcome::Ask;
    ConsentOutcome consent = ConsentOutcome::Ask;
    std::optional<ConsentError> consentUpdateError;
    std::optional<ConsentError> consentFormError;
    StoreOutcome store = StoreOutcome::Ok;
    PurchaseOutcome purchase = PurchaseOutcome::Ask;
    std::optional<PurchaseFailureReason> purchaseFailure;
    AnalyticsOutcome analytics = AnalyticsOutcome::Ok;
    /// Whether a frame that takes too long counts as a hang.
    std::atomic<bool> watchdog = true;

    /// Sets one by name: `Set("ads", "close_early")`. Throws std::invalid_argument, listing the choices.
    void Set(std::string_view name, std::string_view value);
};
