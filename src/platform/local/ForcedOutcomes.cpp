/*
 * Turns a pair of words into one setting of ForcedOutcomes. Set looks up the condition by name,
 * then the value in that condition's list, and the position found is cast straight to the enum or
 * bool. Each list must therefore keep the order of its enumerators. An unknown word throws before
 * any setting is changed.
 */
#include "platform/local/ForcedOutcomes.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using Names = std::vector<std::string_view>;

/// The position of the value among the names.
template <class Choice>
Choice Choose(std::string_view value, const Names& names)
{
    const auto found = std::ranges::find(names, value);
    if (found == names.end())
        throw std::invalid_argument(fmt::format("'{}' is not one of: {}.", value, fmt::join(names, ", ")));
    return static_cast<Choice>(found - names.begin());
}

/// Reads a value that names either an outcome or an error; an error leaves the first outcome.
template <class Outcome, class Error>
void ChooseEither(std::string_view value, Names names, Outcome& outcome, std::optional<Error>& error)
{
    // Counted before the error names are added, since it marks where they begin. For "consent" it
    // is 4: position 2 is the outcome Decline, while position 4 is the first error and leaves the
    // outcome at Ask.
    const std::size_t outcomes = names.size();
    // `names` is this function's own copy, so shared lists such as PurchaseNames do not grow.
    std::ranges::copy(EnumNames(Error()), std::back_inserter(names));
    const auto position = Choose<std::size_t>(value, names);
    outcome = static_cast<Outcome>(position < outcomes ? position : 0);
    // Choosing an outcome also clears an error that was set earlier.
    error = position < outcomes ? std::nullopt : std::optional(static_cast<Error>(position - outcomes));
}

const Names Conditions = {
    "ads_start", "ads", "consent", "consent_update", "store", "purchase", "analytics", "watchdog"};
enum class Condition { AdsStart, Ads, Consent, ConsentUpdate, Store, Purchase, Analytics, Watchdog };

// In the order of VideoOutcome: "close_early" is at position 2, as CloseEarly is. A new enumerator
// needs its name at the same place.
const Names VideoNames = {"ask", "complete", "close_early", "click", "close_only", "contradict", "recover", "endless",
    "no_fill", "placement_unavailable", "refuse", "show_failed", "timeout", "expired"};
const Names StoreNames = {"ok", "start_failed", "connect_exception", "disconnected", "products_failed",
    "products_missing", "products_unavailable", "purchases_failed", "purchases_exception", "confirm_failed",
    "confirm_exception"};
const Names PurchaseNames = {"ask", "success", "deferred", "duplicate", "silent", "exception", "no_transaction_id",
    "unknown_product", "empty_cart"};

} // namespace

void ForcedOutcomes::Set(std::string_view name, std::string_view value)
{
    // Takes the outcome that ChooseEither insists on writing; a consent update has only an error
    // to keep, and "ok" clears it.
    int ok = 0;
    switch (Choose<Condition>(name, Conditions)) {
    case Condition::AdsStart: adsStart = Choose<AdsStartOutcome>(value, {"ok", "error", "silent"}); break;
    case Condition::Ads: video = Choose<VideoOutcome>(value, VideoNames); break;
    case Condition::Consent:
        ChooseEither(value, {"ask", "accept", "decline", "not_required"}, consent, consentFormError);
        break;
    case Condition::ConsentUpdate: ChooseEither(value, {"ok"}, ok, consentUpdateError); break;
    case Condition::Store: store = Choose<StoreOutcome>(value, StoreNames); break;
    case Condition::Purchase: ChooseEither(value, PurchaseNames, purchase, purchaseFailure); break;
    case Condition::Analytics:
        analytics = Choose<AnalyticsOutcome>(value, {"ok", "start_failed", "send_failed"});
        break;
    // Position 0 becomes false and 1 true, so "off" has to come first.
    case Condition::Watchdog: watchdog = Choose<bool>(value, {"off", "on"}); break;
    }
}
