#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct RewardedAdPendingAttempt {
    std::string attemptId;
    std::string placement;
    std::int64_t startedAtUtcTicks = 0;
    std::string lastState;
    std::string appVersion;

    template <class Visitor>
    void Fields(Visitor& visit)
    {
        visit("attemptId", attemptId);
        visit("placement", placement);
        visit("startedAtUtcTicks", startedAtUtcTicks);
        visit("lastState", lastState);
        visit("appVersion", appVersion);
    }
};

/// The record of an attempt that may still end in a reward, kept so that one cut off by a crash can be reported.
/// Every change is flushed, and throws when that fails.
struct RewardedAdAttemptStore {
    static constexpr const char* PrefsKey = "rewarded_ad_pending_attempt_v1";
    static constexpr const char* ShowAcceptedState = "show_accepted";
    static constexpr const char* ShownState = "shown";
    static constexpr const char* FinishedCallbackState = "finished_callback";
    static constexpr const char* ClosedFinishedState = "closed_finished";
    /// 24 hours.
    static constexpr std::int64_t TtlTicks = 864'000'000'000;

    static void Save(const RewardedAdPendingAttempt& attempt);
    static void Clear();

    /// A record that is damaged or too old is deleted, and gives false.
    static bool TryLoadInterrupted(std::int64_t utcNowTicks, RewardedAdPendingAttempt& attempt, double& elapsedSeconds);

    static bool IsValid(const RewardedAdPendingAttempt& attempt);
    static bool IsPendingState(std::string_view state);
};
