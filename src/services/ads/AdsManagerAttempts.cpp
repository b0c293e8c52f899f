/*
 * Runs one rewarded video from request to reward. ShowRewardedAd() opens an attempt and
 * IssueShow() asks the SDK for the video; the SDK's callbacks then record what happened in flags,
 * and Update() grants the reward and brings back the sound. A non-empty rewardedAttemptId marks
 * the attempt as open, and FinishActiveRewardedAttempt() closes it, so later callbacks for it find
 * nothing to do.
 */
#include "services/ads/AdsManager.h"

#include "base/Guid.h"
#include "base/text/Utf8.h"
#include "base/time/Clock.h"
#include "base/time/DateTime.h"
#include "engine/Application.h"
#include "engine/tween/Tweens.h"
#include "services/Shielded.h"
#include "services/ads/RewardedAdAttemptStore.h"

using AttemptStore = RewardedAdAttemptStore;

void AdsManager::ShowRewardedAd(const std::string& placement, Callback<> rewardCallback)
{
    // Even a refused request gets its own id, so its log entries belong together and stay apart
    // from those of a running attempt.
    const Attempt attempt{Guid::New(), placement, Application::GetVersion(), Clock::RealTime()};
    LogRewardedLifecycle(attempt, {"requested"});
    if (rewardedAdInProgress || rewardedAdWasShown || HasActiveRewardedAttempt())
        return LogRewardedLifecycle(attempt, {"show_failed", "rewarded_ad_in_progress"});
    if (!rewardCallback)
        return LogRewardedLifecycle(attempt, {"show_failed", "missing_reward_callback"});
    ads_tag = placement;
    // No attempt is opened here. The next Update() finds videoFinished and runs the callback as if
    // a video had been watched.
    if (disable) {
        rewardCalback = std::move(rewardCallback);
        LogRewardedLifecycle(attempt, {"bypassed"});
        videoFinished = true;
    } else if (IsRewardedReady(placement)) {
        BeginRewardedAttempt(attempt, std::move(rewardCallback));
        IssueShow();
    } else {
        LogRewardedLifecycle(attempt, {"show_failed", GetRewardedUnavailableReason(placement)});
        ShowAdsNotReadyWarning();
    }
}

bool AdsManager::IsRewardedReady(const std::string& placement) const
{
    // Stricter than the test in ShowRewardedAd(): a reward or a closing that still waits for
    // Update() also counts as busy.
    if (Utf8::IsBlank(placement) || rewardedAdInProgress || rewardCalback || rewardedAdWasShown || videoFinished ||
        videoClosed || HasActiveRewardedAttempt())
        return false;
    return disable || (IsInitialized() && CanShowRewardedPlacement(placement));
}

std::string AdsManager::GetRewardedUnavailableReason(const std::string& placement) const
{
    if (Utf8::IsBlank(placement))
        return "invalid_placement";
    if (!IsInitialized())
        return "sdk_not_initialized";
    if (!Sdk().IsLoaded())
        return "not_loaded";
    // By now no cause has been found. If the SDK says that it can show the placement after all,
    // the reason stays open between the two.
    return Sdk().CanShow(placement) ? "not_loaded_or_placement_unavailable" : "placement_unavailable";
}

void AdsManager::BeginRewardedAttempt(const Attempt& attempt, Callback<> rewardCallback)
{
    rewardedAttemptId = attempt.id;
    rewardedAttemptPlacement = attempt.placement;
    rewardedAttemptAppVersion = attempt.appVersion;
    rewardedAttemptStartedUtcTicks = DateTime::UtcNow().UtcTicks();
    // This start dates from the request, before the readiness checks.
    rewardedAttemptStartedRealtime = attempt.startedRealtime;
    rewardCalback = std::move(rewardCallback);
    videoFinished = videoClosed = rewardedAdWasShown = false;
    rewardedAdInProgress = true;
}

void AdsManager::IssueShow()
{
    rewardedShowTimeout.Kill();
    // Set before the SDK is asked; if the show is refused, FailRewardedAttempt() cancels it again
    // and gives the sound back.
    rewardedShowTimeout = Tweens::DelayedCall(*this, RewardedShowTimeout, [this] { OnRewardedShowTimeout(); });
    PauseSound(true);
    if (TryShowRewardedPlacement(rewardedAttemptPlacement)) {
        SavePendingRewardedState(AttemptStore::ShowAcceptedState);
        LogActiveRewardedLifecycle({"show_accepted"});
    } else {
        FailRewardedAttempt("show_returned_false");
        ShowAdsNotReadyWarning();
    }
}

void AdsManager::OnRewardedShowTimeout()
{
    rewardedShowTimeout = {};
    // The show may have ended by other means in the meantime.
    if (!rewardedAdInProgress)
        return;
    // This drops the callback and closes the attempt, so a video that begins after 16 s, past the
    // limit of 15, earns no reward.
    FailRewardedAttempt("show_timeout");
    Log::Warning("Rewarded video show timed out: " + ads_tag);
}

void AdsManager::OnRewardedVideoLoaded(bool)
{
    Log::Info("Video loaded");
}

void AdsManager::OnRewardedVideoFailedToLoad()
{
    Log::Info("Video failed");
}

void AdsManager::OnRewardedVideoShowFailed()
{
    Log::Info("Video show failed");
    if (!rewardedAdInProgress || !rewardCalback)
        return;
    LogActiveRewardedLifecycle({"show_failed_callback"});
    // A repeated failure starts the wait of 0.75 s afresh.
    rewardedShowFailedGrace.Stop();
    rewardedShowFailedGrace = StartRoutine(AwaitShowFailedGrace());
}

// An SDK may report one source's failure and then play the video from another.
Routine AdsManager::AwaitShowFailedGrace()
{
    co_await RealSeconds{RewardedShowFailedGraceDelay};
    // Forgotten first, because FailRewardedAttempt() stops whatever this handle holds, and that
    // would be the routine now running.
    rewardedShowFailedGrace = {};
    // Tested again after the wait: a video that has been shown or finished since then overrules
    // the failure.
    if (rewardedAdInProgress && rewardCalback && !rewardedAdWasShown && !videoFinished)
        FailRewardedAttempt("show_failed_callback");
}

void AdsManager::OnRewardedVideoShown()
{
    if (!rewardedAdInProgress || !HasActiveRewardedAttempt())
        return;
    rewardedAdWasShown = true;
    // From here the video may run as long as it likes; neither the timeout nor an earlier failure
    // may end the attempt.
    CancelRewardedTimers();
    SavePendingRewardedState(AttemptStore::ShownState);
    LogActiveRewardedLifecycle({"shown"});
    Log::Info("Video shown");
}

void AdsManager::OnRewardedVideoClicked()
{
    if (!HasActiveRewardedAttempt())
        return;
    LogActiveRewardedLifecycle({"clicked"});
    Log::Info("Video clicked");
}

void AdsManager::OnRewardedVideoFinished(double amount, const std::string& name)
{
    if (!rewardedAdInProgress && !HasActiveRewardedAttempt())
        return;
    Log::Info("Video finished");
    EndShow();
    // Set here too in case the shown callback never came. Until the video closes, it blocks new
    // requests and keeps the sound off on a resume.
    rewardedAdWasShown = true;
    // The reward waits for Update(). Without a stored callback none is due.
    videoFinished |= rewardCalback.has_value();
    SavePendingRewardedState(AttemptStore::FinishedCallbackState);
    LogActiveRewardedLifecycle({.status = "finished_callback", .rewardAmount = amount, .rewardName = name});
}

void AdsManager::OnRewardedVideoClosed(bool finished)
{
    // The last test matters when Update() grants the reward between finish and close. The attempt
    // is closed by then, and only rewardedAdWasShown lets this call through to bring back the
    // sound.
    if (!rewardedAdInProgress && !HasActiveRewardedAttempt() && !rewardedAdWasShown)
        return;
    EndShow();
    videoClosed = true;
    rewardedAdWasShown |= finished;
    if (finished && !videoFinished) {
        // Covers a close that reports the end without a finished callback before it. If the reward
        // has already been granted, the callback is gone and none becomes due again.
        videoFinished = rewardCalback.has_value();
        SavePendingRewardedState(AttemptStore::ClosedFinishedState);
    }
    // A finish reported earlier counts even if the close says otherwise. The attempt stays open
    // here, for GrantReward() to close.
    if (finished || videoFinished) {
        LogActiveRewardedLifecycle({.status = "closed_finished", .finished = finished});
    } else {
        rewardCalback.reset();
        FinishActiveRewardedAttempt({.status = "closed_unfinished", .finished = false});
    }
    Log::Info("Video closed");
}

void AdsManager::OnRewardedVideoExpired()
{
    if (!rewardedAdInProgress && !HasActiveRewardedAttempt())
        return;
    Log::Info("Video expired");
    FailRewardedAttempt("expired");
}

void AdsManager::Update()
{
    // The reward goes first. If it throws, videoClosed stays set and the sound is left for the
    // next update.
    if (videoFinished)
        GrantReward();
    if (videoClosed) {
        videoClosed = rewardedAdWasShown = false;
        PauseSound(false);
    }
}

void AdsManager::GrantReward()
{
    // Taken out before it is called, so it cannot run twice. A callback whose owner has died tests
    // as empty and ends the attempt as missed.
    const Callback<> reward = std::exchange(rewardCalback, std::nullopt).value_or(nullptr);
    const Step missed{"show_failed", "missing_reward_callback"};
    videoFinished = false;
    if (!reward)
        return FinishActiveRewardedAttempt(missed);
    try {
        reward();
    } catch (...) {
        // Without this the attempt would stay open after an exception, and every later request
        // would be refused.
        FinishActiveRewardedAttempt(missed);
        throw;
    }
    FinishActiveRewardedAttempt({"reward_granted"});
}

void AdsManager::EndShow()
{
    rewardedAdInProgress = false;
    CancelRewardedTimers();
}

void AdsManager::CancelRewardedTimers()
{
    rewardedShowTimeout.Kill();
    rewardedShowFailedGrace.Stop();
}

void AdsManager::FailRewardedAttempt(const std::string& reason)
{
    // Dropped first, so that no late callback can still make a reward due.
    rewardCalback.reset();
    EndShow();
    PauseSound(false);
    FinishActiveRewardedAttempt({"show_failed", reason});
}

void AdsManager::FinishActiveRewardedAttempt(const Step& step)
{
    // An attempt ends once: a second call logs nothing. A bypassed request comes through here too,
    // with no attempt to close.
    if (!HasActiveRewardedAttempt())
        return;
    // Logged while the fields below still describe the attempt.
    LogActiveRewardedLifecycle(step);
    // A failure to clear the store becomes a warning, so the fields are still reset and the next
    // request is not blocked.
    Shielded("Rewarded pending cleanup failed: ", AttemptStore::Clear, FailureDetail::Message);
    rewardedAttemptId = rewardedAttemptPlacement = rewardedAttemptAppVersion = std::string();
    rewardedAttemptStartedUtcTicks = 0;
    rewardedAttemptStartedRealtime = 0;
}

void AdsManager::AbandonRewardedAttempt()
{
    // The sound is touched only if a video could have paused it, so a pause made for another
    // reason stays.
    if (rewardedAdInProgress || rewardedAdWasShown || videoFinished || videoClosed || HasActiveRewardedAttempt())
        PauseSound(false);
    // No final step is logged and the stored state is not cleared, which leaves it for
    // ReportInterruptedRewardedAttempt().
    EndShow();
    rewardCalback.reset();
    rewardedAdWasShown = videoFinished = videoClosed = false;
}
