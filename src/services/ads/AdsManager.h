#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "platform/services/AdsSdk.h"
#include "services/ads/AdsInitializationStateMachine.h"
#include "services/ads/PrivacyOptionsController.h"
#include "simulation/ports/RewardedAds.h"

class AnalyticsProperties;
class Button;
class RewardedAdButtonState;

/// The ads service: it starts the SDK when the game allows, obtains consent, and runs one rewarded video at a time.
/// One lives for the whole application; a second destroys its own object.
class AdsManager : public Component, public RewardedAds, public RewardedVideoListener {
public:
    static constexpr const char* AutomationPlacement = "automation";
    static constexpr const char* StartupItemPlacement = "startup_item";
    static constexpr const char* ParameterUpgradePlacement = "parameter_upgrade";
    static constexpr const char* IncomeMultiplierPlacement = "income_multiplyer";
    static constexpr const char* MovingObjectPlacement = "moving_object";
    static constexpr const char* OfflineIncomePlacement = "offline_income";
    static constexpr const char* DailyBonusPlacement = "daily_bonus";
    static constexpr const char* TaskPlacement = "task";
    static constexpr const char* IngotsPrestigePlacement = "ingots_factory_prestige_reduce_time";

    // In seconds of real time.
    static constexpr float ReturningInitializationDelay = 2;
    static constexpr float ConnectivityRetryDelay = 5;
    static constexpr float PrivacyStatusRetryDelay = 5;
    static constexpr float RewardedShowTimeout = 15;
    static constexpr float RewardedShowFailedGraceDelay = 0.75f;
    static constexpr int PrivacyStatusRetryLimit = 3;

    /// Gives every reward without a video.
    bool disable = false;
    std::string androidAppID;
    std::string iOSAppID;

    static inline Ref<AdsManager> instance;

    /// Takes whether the settings must offer privacy options.
    Event<bool> PrivacyOptionsAvailabilityChanged;

    /// Lets the SDK start: by itself in 2 s when the tutorial is far enough, otherwise on request.
    void HandleLevelReady(bool tutorialCompleteAtSessionStart) override;
    /// Starts the SDK now, or as soon as the level is ready and the game is active and online.
    void RequestInitialization(const std::string& reason);
    AdsInitializationState InitializationState() const { return initializationState.State(); }

    bool IsPrivacyOptionsRequired() const;
    /// Does nothing until the SDK has started.
    void RefreshPrivacyOptionsStatus();
    /// False when there is no form to show.
    bool ShowPrivacyOptions();

    /// The callback runs at most once, from Update(), and only after the video was watched to its end.
    void ShowRewardedAd(const std::string& placement, Callback<> rewardCallback) override;
    /// Whether a request would be shown now.
    bool IsRewardedReady(const std::string& placement) const;
    bool HasActiveRewardedAttempt() const { return !rewardedAttemptId.empty(); }
    static void ShowAdsNotReadyWarning();
    /// Makes the button clickable only while a video is ready for the placement. Null without a button.
    static RewardedAdButtonState* BindRewardedButton(const Ref<Button>& button, const std::string& placement);

    /// Reports, once analytics is ready, an attempt that the end of the last run cut off.
    void ReportInterruptedRewardedAttempt();

    void OnRewardedVideoLoaded(bool isPrecache) override;
    void OnRewardedVideoFailedToLoad() override;
    void OnRewardedVideoShowFailed() override;
    void OnRewardedVideoShown() override;
    void OnRewardedVideoFinished(double amount, const std::string& name) override;
    void OnRewardedVideoClosed(bool finished) override;
    void OnRewardedVideoExpired() override;
    void OnRewardedVideoClicked() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    // What a platform's own variant may replace.
    virtual void InitializeSdk();
    virtual std::string GetAdsSdkAppKey() const { return androidAppID; }
    virtual ConsentManager* GetConsentManager() const;
    virtual std::string GetNativeAdsSdkVersion() const;
    virtual std::string GetTrackingAuthorizationStatus() const;
    virtual void RequestTrackingAuthorization(const Callback<const std::string&>& completion);
    virtual NetworkReachability GetInternetReachability() const;
    virtual bool CanShowRewardedPlacement(const std::string& placement) const;
    virtual bool TryShowRewardedPlacement(const std::string& placement);

private:
    /// Which attempt a report is about.
    struct Attempt {
        std::string id;
        std::string placement;
        std::string appVersion;
        double startedRealtime = 0;
    };

    /// What happened to it.
    struct Step {
        std::string status;
        std::string reason;
        std::optional<bool> finished;
        std::optional<double> rewardAmount;
        std::string rewardName;
    };

    static AdsSdk& Sdk();
    static void PauseSound(bool paused);
    bool IsInitialized() const { return InitializationState() == AdsInitializationState::Initialized; }
    bool IsApplicationActive() const { return !applicationPaused && applicationFocused; }
    bool IsOnline() const;
    void HandleActivityChange(bool gained);

    void ScheduleInitialization(float delay, const std::string& reason);
    void CancelScheduledInitialization();
    bool IsTrackingRequestDue() const;
    void BeginInitialization(const std::string& reason);
    void OnTrackingAuthorizationCompleted(const std::string& status);
    void DeferInitialization(const std::string& reason);
    bool CanInitializePending() const { return initializationPending && levelReady && IsApplicationActive(); }
    void ScheduleConnectivityRetry();
    void TryInitializePending();
    void OnInitializationFinished(const AdsInitializationResult& result);
    void LogAdsInitializationResult(const AdsInitializationResult& result) const;

    void EnsurePrivacyOptionsController();
    void ReleasePrivacyOptionsController();
    void OnPrivacyAvailabilityChanged(bool isRequired);
    void OnPrivacyStatusUpdated(ConsentStatus consent, PrivacyOptionsStatus options);
    void OnPrivacyOptionsClosed(ConsentStatus consent, PrivacyOptionsStatus options, std::optional<ConsentError> error);
    void OnPrivacyUpdateFailed(ConsentError error);
    void RequirePrivacyStatusRetry();
    void SchedulePrivacyStatusRetry();
    void RetryPrivacyStatus();
    void CancelPrivacyStatusRetry();
    void ClearPrivacyStatusRetry();

    std::string GetRewardedUnavailableReason(const std::string& placement) const;
    void BeginRewardedAttempt(const Attempt& attempt, Callback<> rewardCallback);
    void IssueShow();
    void OnRewardedShowTimeout();
    Routine AwaitShowFailedGrace();
    void EndShow();
    void CancelRewardedTimers();
    void FailRewardedAttempt(const std::string& reason);
    void GrantReward();
    void FinishActiveRewardedAttempt(const Step& step);
    void AbandonRewardedAttempt();

    void SavePendingRewardedState(const std::string& state) const;
    void LogActiveRewardedLifecycle(const Step& step) const;
    void LogRewardedLifecycle(const Attempt& attempt, const Step& step) const;
    AnalyticsProperties DescribeStep(const Attempt& attempt, const Step& step, double elapsedSeconds) const;

    /// A reward is due in the next update.
    bool videoFinished = false;
    /// The sound is due back in the next update.
    bool videoClosed = false;
    std::string ads_tag;
    std::string rewardedAttemptId;
    std::string rewardedAttemptPlacement;
    std::string rewardedAttemptAppVersion;
    std::int64_t rewardedAttemptStartedUtcTicks = 0;
    double rewardedAttemptStartedRealtime = 0;
    /// It counts as stored even after its owner has died, so that the attempt still comes to an end.
    std::optional<Callback<>> rewardCalback;
    bool rewardedAdInProgress = false;
    bool rewardedAdWasShown = false;
    bool callbacksRegistered = false;
    Tween rewardedShowTimeout;
    RoutineHandle rewardedShowFailedGrace;

    AdsInitializationStateMachine initializationState;
    Tween scheduledInitialization;
    Tween scheduledConnectivityRetry;
    Tween scheduledPrivacyStatusRetry;
    bool initializationPending = false;
    std::string pendingInitializationReason;
    bool privacyStatusRetryPending = false;
    int privacyStatusRetryCount = 0;
    bool applicationPaused = false;
    bool applicationFocused = true;
    bool levelReady = false;
    bool explicitAttRequestEligible = false;
    bool sessionAttEligibilityCaptured = false;
    std::string initializationReason = "unknown";
    double initializationStartedRealtime = 0;
    std::optional<PrivacyOptionsController> privacyOptionsController;
};
