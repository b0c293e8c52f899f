#pragma once

#include "base/time/DateTime.h"
#include "engine/scene/Component.h"
#include "platform/services/AnalyticsProperties.h"
#include "simulation/ports/GameplayAnalytics.h"

class Logic;
struct LogEntry;

namespace Notifications {
struct ReminderPayload;
}

/// The analytics service, and the catalogue of every event that the game reports. No failure of it reaches the game;
/// events raised while it is not ready are dropped. One lives for the whole application; a second destroys its object.
class MyAnalytics : public Component, public GameplayAnalytics {
public:
    /// In UTF-16 units.
    static constexpr std::size_t MaxEventPropertyStringLength = 1024;

    std::string AndroidAnalyticsApiKey;
    /// For every other platform.
    std::string CurrentAnalyticsApiKey;
    std::string serverUrl;

    static inline Ref<MyAnalytics> Instance;

    bool IsReady() const { return isOwner && isSdkInitialized; }

    void LevelOpen(int levelNumber) override;
    void UserStatus() override;
    void AreaUnlocked(int areaID) override;
    void HoldingChanged(const std::string& action, int companyID, int companyCount) override;
    void Quest(const std::string& type, const std::string& status, const std::string& id, const std::string& rewardType,
        std::optional<float> rewardAmount) override;
    void CompanyUpgrade(
        int companyID, const std::string& upgradeType, const std::string& upgradeID, int level, bool free) override;
    void CompanySharesIssued(int companyID, int issueCount) override;
    void StartupItemPurchased(const std::string& startupID, int itemCount, bool free) override;

    /// Nothing unless both are given and they differ.
    void LanguageChanged(const std::string& previousLocale, const std::string& newLocale);
    void UIClick(const std::string& status, const std::string& company = {});
    void DailyBonusClaimed(const std::string& rewardType, float rewardAmount, int rewardMultiplier);
    void RatingShow();
    /// A rating of 0 is left out.
    void RatingDescision(const std::string& status, int rating);
    void OfferView(const std::string& id);

    void NotificationScheduled(const Notifications::ReminderPayload* payload);
    void NotificationOpened(const Notifications::ReminderPayload* payload, const std::string& openType);
    void RewardedAd(const AnalyticsProperties& lifecycleProperties);
    void AdsInitializationResult(const std::string& trigger, bool successful, double elapsedSeconds, int errorCount);
    void PurchaseClick(const std::string& sku);
    void PurchaseResult(const std::string& sku, const std::string& result, const std::string& reason,
        const std::string& localizedPrice);
    void LogANR(const std::string& stacktrace);

    void LogEvent(const std::string& eventID, const AnalyticsProperties& eventProps);
    /// Whether the SDK accepted the event.
    bool TrySendEvent(const std::string& eventID, const AnalyticsProperties& eventProps = {});

    /// What nearly every event carries: the session, the dates, the language, the wallet and the level.
    AnalyticsProperties GetCommonData() const;
    static void AddGameplayContext(AnalyticsProperties& properties, const Logic* logic);

    const std::string& GetAnalyticsApiKey(std::string_view platformName) const;
    /// True for harmless errors of the engine.
    static bool ShouldIgnoreAnalyticsError(std::string_view text);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    bool IsCounting() const;
    void ReadLocalState();
    void StorePlaytime() const;
    void InitializeAnalyticsSdk(bool isFirstLaunch);
    void StartSdk();
    void ReportFirstLaunch();
    void SubscribeToEngineLog();
    void Logger(const LogEntry& entry);
    void SetUserLocale(const std::string& locale) const;
    void LogWithCommonData(const std::string& eventID, const AnalyticsProperties& ownProperties = {});

    int sessionID = -1;
    DateTime reg_date_time;
    /// Saved and sent as a float, which would stop counting frames after six days of play.
    double playtime = 0;
    float currentPlayTimeTimer = 0;
    bool isInited = false;
    bool isOwner = false;
    bool isSdkInitialized = false;
    bool isLogSubscribed = false;
    bool isSendingLogError = false;
};
