/*
 * Starts the analytics SDK once per launch, keeps the session number and play time in the
 * preferences, and passes events on to the SDK. Awake claims the single instance, and an object
 * that loses the claim neither starts, counts nor sends. Start reads the local state before it
 * starts the SDK, so events already have a session number and a registration date. Two flags then
 * work apart: isInited lets play time run and isSdkInitialized lets events out, so play time is
 * still counted when the SDK failed to start.
 */
#include "services/analytics/MyAnalytics.h"

#include "base/Numbers.h"
#include "base/time/Clock.h"
#include "engine/scene/SingleInstance.h"
#include "localization/LocalizationService.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/services/AnalyticsSdk.h"
#include "services/Shielded.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/DevelopmentBuildMetadata.h"
#include "simulation/Logic.h"
#include "simulation/StoreScreenshotRuntimeMode.h"

#include <fmt/format.h>

#include <chrono>

namespace {

constexpr const char* SessionKey = "sessionID";
constexpr const char* PlaytimeKey = "playtime";
constexpr const char* RegistrationKey = "reg_date_time";
constexpr const char* FirstLaunchKey = "first_launch_reported";
constexpr float PlaytimeStoreInterval = 5;

AnalyticsSdk& Sdk()
{
    return *Platform::Current().analytics;
}

// Turns a thrown std::exception into false and logs nothing, so a failing SDK call costs the
// caller only that one report.
template <class Action>
bool Succeeds(Action action)
{
    try {
        action();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void Flush()
{
    Shielded("Analytics state could not be saved: ", [] { Prefs().Flush(); });
}

std::string GetGameLocale()
{
    return LocalizationService::IsLive() ? LocalizationService::Instance()->Localization() : std::string();
}

/// The German form, whatever the player's culture.
std::string FormatDate(DateTime moment)
{
    const auto [year, month, day, hour, minute, second] = moment.Calendar();
    return fmt::format("{:02}.{:02}.{:04} {:02}:{:02}:{:02}", day, month, year, hour, minute, second);
}

// Counts from 1 on 1 January, leap years included: 1 March is day 60 in 2023 and day 61 in 2024.
int DayOfYear(const CalendarTime& date)
{
    const std::chrono::year year(date.year);
    const std::chrono::sys_days today = year / date.month / date.day;
    return static_cast<int>((today - std::chrono::sys_days(year / 1 / 1)).count()) + 1;
}

DateTime ReadRegistrationDate()
{
    // Text that does not parse is replaced by the present moment, which later launches then read
    // back as the registration date.
    if (const std::optional<DateTime> stored = DateTime::TryParseBinary(Prefs().GetString(RegistrationKey)))
        return stored->ToLocalTime();
    const DateTime now = DateTime::Now();
    Prefs().SetString(RegistrationKey, now.ToBinaryText());
    return now;
}

void SetCohort()
{
    const CalendarTime today = DateTime::Now().Calendar();
    Sdk().SetOnceUserProperty("cohort_day", DayOfYear(today));
    // Whole sevenths of the day number, not calendar weeks: days 1 to 6 give 0, day 7 gives 1 and
    // day 365 gives 52.
    Sdk().SetOnceUserProperty("cohort_week", DayOfYear(today) / 7);
    Sdk().SetOnceUserProperty("cohort_month", today.month);
}

} // namespace

void MyAnalytics::Awake()
{
    // Remembered because a rejected duplicate can be destroyed too, and its OnDestroy must not
    // clear the pointers that belong to the first.
    isOwner = ClaimInstance(Instance, *this);
    if (!isOwner)
        return;
    GameplayAnalytics::current = this;
    GetObject().KeepAcrossScenes();
}

void MyAnalytics::Start()
{
    if (!isOwner || StoreScreenshotRuntimeMode::IsActive())
        return;
    const bool isFirstLaunch = Prefs().GetInt(FirstLaunchKey, -1) < 0;
    ReadLocalState();
    InitializeAnalyticsSdk(isFirstLaunch);
}

void MyAnalytics::Update()
{
    if (!IsCounting())
        return;
    currentPlayTimeTimer += Clock::DeltaTime();
    playtime += Clock::DeltaTime();
    if (currentPlayTimeTimer > PlaytimeStoreInterval) {
        currentPlayTimeTimer = 0;
        StorePlaytime();
    }
}

void MyAnalytics::OnApplicationPause(bool paused)
{
    if (paused && IsCounting()) {
        StorePlaytime();
        Flush();
    }
}

void MyAnalytics::OnApplicationQuit()
{
    OnApplicationPause(true);
}

void MyAnalytics::OnDestroy()
{
    if (!isOwner)
        return;
    Log::MessageReceived().Remove(*this, &MyAnalytics::Logger);
    GameplayAnalytics::current = nullptr;
    Instance = nullptr;
    isLogSubscribed = isOwner = isSdkInitialized = false;
}

bool MyAnalytics::IsCounting() const
{
    return isOwner && isInited && !StoreScreenshotRuntimeMode::IsActive();
}

void MyAnalytics::ReadLocalState()
{
    playtime = Prefs().GetFloat(PlaytimeKey);
    sessionID = SaturatingAdd(Prefs().GetInt(SessionKey), 1);
    Prefs().SetInt(SessionKey, sessionID);
    reg_date_time = ReadRegistrationDate();
    // Saved before the SDK starts, so that a crash there cannot give the next launch the same
    // session number.
    Flush();
    isInited = true;
}

void MyAnalytics::StorePlaytime() const
{
    // The sum is narrowed only here and when it is sent. From 524,288 seconds on, neighbouring
    // floats are 0.0625 apart, so adding a frame of 0.0167 seconds to a float would round back to
    // the same value.
    Prefs().SetFloat(PlaytimeKey, static_cast<float>(playtime));
}

void MyAnalytics::InitializeAnalyticsSdk(bool isFirstLaunch)
{
    // StartSdk raises the flag before its last steps, so a throw from one of those would leave it
    // set; it is lowered here to drop later events.
    if (!Shielded("Analytics initialization failed; analytics is off for this launch: ", [this] { StartSdk(); }))
        isSdkInitialized = false;
    else if (isFirstLaunch)
        ReportFirstLaunch();
}

void MyAnalytics::StartSdk()
{
    Sdk().SetServerUrl(serverUrl);
    Sdk().SetLogging(true);
    Sdk().TrackSessionEvents(true);
    Sdk().Initialize(GetAnalyticsApiKey(Platform::Current().name));
    Sdk().SetUserProperties({{"build_type", DevelopmentBuildMetadata::GetBuildType()},
        {"dev_build_version", DevelopmentBuildMetadata::GetAnalyticsVersion()}, {"game_locale", GetGameLocale()}});
    // Must come before the two steps below: an event raised by either would be dropped by
    // TrySendEvent while this is false.
    isSdkInitialized = true;
    SubscribeToEngineLog();
    if (AdsManager::instance)
        AdsManager::instance->ReportInterruptedRewardedAttempt();
}

void MyAnalytics::ReportFirstLaunch()
{
    Succeeds(SetCohort);
    if (TrySendEvent("Launch first time")) {
        // Written only once the SDK has taken the event; otherwise the key stays absent, Start
        // reads -1 and the next launch reports itself as first again.
        Prefs().SetInt(FirstLaunchKey, 1);
        Flush();
    }
}

const std::string& MyAnalytics::GetAnalyticsApiKey(std::string_view platformName) const
{
    return platformName == "Android" ? AndroidAnalyticsApiKey : CurrentAnalyticsApiKey;
}

void MyAnalytics::SubscribeToEngineLog()
{
    if (!std::exchange(isLogSubscribed, true))
        Log::MessageReceived().Add(*this, &MyAnalytics::Logger);
}

void MyAnalytics::SetUserLocale(const std::string& locale) const
{
    if (IsReady())
        Succeeds([&] { Sdk().SetUserProperty("game_locale", locale); });
}

void MyAnalytics::LogEvent(const std::string& eventID, const AnalyticsProperties& eventProps)
{
    if (isOwner)
        TrySendEvent(eventID, eventProps);
}

bool MyAnalytics::TrySendEvent(const std::string& eventID, const AnalyticsProperties& eventProps)
{
    return isSdkInitialized && !StoreScreenshotRuntimeMode::IsActive() &&
        Succeeds([&] { Sdk().LogEvent(eventID, eventProps); });
}

AnalyticsProperties MyAnalytics::GetCommonData() const
{
    AnalyticsProperties properties{{"session_id", sessionID}, {"playtime", static_cast<float>(playtime)},
        {"reg_date_time", FormatDate(reg_date_time)}, {"event_date_time", FormatDate(DateTime::Now())},
        {"game_locale", GetGameLocale()}};
    AddGameplayContext(properties, Logic::instance.Get());
    return properties;
}

void MyAnalytics::AddGameplayContext(AnalyticsProperties& properties, const Logic* logic)
{
    if (!logic)
        return;
    if (logic->walletData) {
        properties.SetAll({{"currency ingots", logic->GetGold()}, {"currency certificates", logic->GetPlatina()},
            {"currency money", logic->GetMoney()}});
    }
    properties.Set("area", logic->levelNumber);
}
