/*
 * Reports the steps of a rewarded attempt to telemetry and analytics, and stores the state of the
 * active one so that a later run can report it as interrupted. Live steps and restored records
 * both pass through DescribeStep(), so their events share the same basic properties. Reporting and
 * saving are handed to Shielded() as lambdas, each with its own failure message.
 */
#include "services/ads/AdsManager.h"

#include "base/text/Utf8.h"
#include "base/time/Clock.h"
#include "engine/Application.h"
#include "services/Shielded.h"
#include "services/ads/RewardedAdAttemptStore.h"
#include "services/analytics/MyAnalytics.h"
#include "services/analytics/PerformanceTelemetry.h"

void AdsManager::ReportInterruptedRewardedAttempt()
{
    const auto report = [this] {
        RewardedAdPendingAttempt record;
        double elapsed = 0;
        // The record is loaded before analytics is checked. A damaged or outdated one is therefore
        // deleted even when analytics is not ready, while a good one stays stored for a later
        // call.
        if (!RewardedAdAttemptStore::TryLoadInterrupted(DateTime::UtcNow().UtcTicks(), record, elapsed) ||
            !MyAnalytics::Instance || !MyAnalytics::Instance->IsReady())
            return;
        // The elapsed time comes from the stored UTC ticks, as the record holds no realtime start.
        // The version here is the one saved with the attempt; the running one is added below as
        // restart_app_version.
        AnalyticsProperties properties =
            DescribeStep({record.attemptId, record.placement, record.appVersion}, {"interrupted_by_restart"}, elapsed);
        properties.SetAll({{"last_state", record.lastState}, {"restart_app_version", Application::GetVersion()}});
        MyAnalytics::Instance->RewardedAd(properties);
        // Deleted last, so that an exception while reporting leaves the record for another try.
        RewardedAdAttemptStore::Clear();
    };
    // During an active attempt the stored record may be its own, which must be neither reported as
    // interrupted nor cleared.
    if (!HasActiveRewardedAttempt())
        Shielded("Rewarded restart diagnostics failed: ", report, FailureDetail::Message);
}

void AdsManager::SavePendingRewardedState(const std::string& state) const
{
    const auto save = [&] {
        RewardedAdAttemptStore::Save({rewardedAttemptId, rewardedAttemptPlacement, rewardedAttemptStartedUtcTicks,
            state, rewardedAttemptAppVersion});
    };
    if (HasActiveRewardedAttempt())
        Shielded("Rewarded pending diagnostics failed: ", save, FailureDetail::Message);
}

void AdsManager::LogActiveRewardedLifecycle(const Step& step) const
{
    if (HasActiveRewardedAttempt()) {
        LogRewardedLifecycle(
            {rewardedAttemptId, rewardedAttemptPlacement, rewardedAttemptAppVersion, rewardedAttemptStartedRealtime},
            step);
    }
}

void AdsManager::LogRewardedLifecycle(const Attempt& attempt, const Step& step) const
{
    const auto report = [&] {
        std::map<std::string, std::string> summary{{"placement", attempt.placement}, {"status", step.status}};
        if (!step.reason.empty())
            summary.emplace("reason", step.reason);
        // Tests whether a value is present, not whether it is true: a known false is sent as
        // "false", an unknown result is left out.
        if (step.finished)
            summary.emplace("finished", *step.finished ? "true" : "false");
        PerformanceTelemetry::Mark("rewarded_ad", summary);
        const double elapsed = std::max(0.0, Clock::RealTime() - attempt.startedRealtime);
        // The telemetry mark above is made even without an analytics instance.
        if (MyAnalytics::Instance)
            MyAnalytics::Instance->RewardedAd(DescribeStep(attempt, step, elapsed));
    };
    Shielded("Rewarded lifecycle diagnostics failed: ", report, FailureDetail::Message);
}

AnalyticsProperties AdsManager::DescribeStep(const Attempt& attempt, const Step& step, double elapsedSeconds) const
{
    // The order matters: the SDK is asked about the placement only when it is initialized and the
    // placement is not blank.
    const bool canShow = IsInitialized() && !Utf8::IsBlank(attempt.placement) && Sdk().CanShow(attempt.placement);
    AnalyticsProperties properties{{"attempt_id", attempt.id}, {"placement", attempt.placement},
        {"status", step.status}, {"elapsed_sec", elapsedSeconds}, {"sdk_initialized", IsInitialized()},
        {"is_loaded", IsInitialized() && Sdk().IsLoaded()}, {"can_show", canShow}, {"app_version", attempt.appVersion}};
    properties.SetUnlessEmpty("reason", step.reason);
    if (step.finished)
        properties.Set("finished", *step.finished);
    if (step.rewardAmount)
        properties.Set("reward_amount", *step.rewardAmount);
    properties.SetUnlessEmpty("reward_name", step.rewardName);
    return properties;
}
