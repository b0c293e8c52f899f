/*
 * Keeps a single attempt record as JSON under one preferences key, so saving replaces the one
 * before. Loading accepts only a complete record that is in a pending state and within its
 * lifetime.
 */
#include "services/ads/RewardedAdAttemptStore.h"

#include "base/json/Json.h"
#include "base/time/TimeSpan.h"
#include "platform/Preferences.h"

#include <algorithm>

namespace {

RewardedAdPendingAttempt ParseOrEmpty(const std::string& text)
{
    try {
        return Json::FromJson<RewardedAdPendingAttempt>(text);
    } catch (const JsonError&) {
        // An empty record fails IsValid(), so unreadable text is deleted by the same path as an
        // outdated record.
        return {};
    }
}

} // namespace

void RewardedAdAttemptStore::Save(const RewardedAdPendingAttempt& attempt)
{
    Prefs().SetString(PrefsKey, Json::ToJson(attempt));
    Prefs().Flush();
}

void RewardedAdAttemptStore::Clear()
{
    Prefs().DeleteKey(PrefsKey);
    Prefs().Flush();
}

bool RewardedAdAttemptStore::TryLoadInterrupted(
    std::int64_t utcNowTicks, RewardedAdPendingAttempt& attempt, double& elapsedSeconds)
{
    if (!Prefs().HasKey(PrefsKey))
        return false;
    const RewardedAdPendingAttempt stored = ParseOrEmpty(Prefs().GetString(PrefsKey));
    // An age of exactly TtlTicks still passes. A start later than the current time gives a
    // negative age, which passes too and is reported as 0 seconds below.
    if (!IsValid(stored) || utcNowTicks - stored.startedAtUtcTicks > TtlTicks) {
        Clear();
        return false;
    }
    // The outputs are written on success only; after false they keep the caller's values.
    attempt = stored;
    elapsedSeconds = std::max(0.0, TimeSpan::FromTicks(utcNowTicks - stored.startedAtUtcTicks).TotalSeconds());
    return true;
}

bool RewardedAdAttemptStore::IsValid(const RewardedAdPendingAttempt& attempt)
{
    return !attempt.attemptId.empty() && !attempt.placement.empty() && attempt.startedAtUtcTicks > 0 &&
        IsPendingState(attempt.lastState) && !attempt.appVersion.empty();
}

bool RewardedAdAttemptStore::IsPendingState(std::string_view state)
{
    return state == ShowAcceptedState || state == ShownState || state == FinishedCallbackState ||
        state == ClosedFinishedState;
}
