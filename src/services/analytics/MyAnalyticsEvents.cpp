/*
 * Turns what the game reports into event names and properties. Game events go through
 * LogWithCommonData, which gathers the common data afresh and hands the whole to LogEvent; several
 * optional values are left out rather than sent empty. Errors from the engine log and ANR reports
 * go without the common data and carry their stack trace cut to the property limit. Logger listens
 * to the log itself, so it has to keep its own sending from feeding it.
 */
#include "services/analytics/MyAnalytics.h"

#include "base/Log.h"
#include "base/text/Utf8.h"
#include "platform/AudioOutput.h"
#include "platform/Platform.h"
#include "services/reminder/ReminderPayload.h"

#include <algorithm>

namespace {

// Matched as prefixes, so each entry also covers messages that go on after it, but not ones with
// text before it.
constexpr std::string_view HarmlessErrors[] = {"[EGL] Unable to acquire context: EGL_BAD_MATCH",
    "[EGL] Unable to acquire context: EGL_BAD_NATIVE_WINDOW", AudioOutput::OpenFailure};

// The property names for one trace; the log errors and the ANR event use different ones.
struct TraceNames {
    const char* head;
    const char* length;
    const char* tail;
};

// The length is that of the whole trace, so a reader can tell how much is missing between head and
// tail. With 3000 units the head holds the first 1024, the tail the last 1024, and 952 in the
// middle are lost; with 1500 the two overlap by 548.
AnalyticsProperties DescribeTrace(std::string_view trace, TraceNames names)
{
    constexpr std::size_t Limit = MyAnalytics::MaxEventPropertyStringLength;
    // Counted in UTF-16 units, as the limit is: a character outside the basic plane counts as two,
    // though it takes four bytes here.
    const std::size_t length = Utf8::Utf16Length(trace);
    AnalyticsProperties properties{
        {names.head, std::string(Utf8::FirstUtf16(trace, Limit))}, {names.length, static_cast<std::int64_t>(length)}};
    // At exactly 1024 units the head already holds everything, so no tail is sent.
    if (length > Limit)
        properties.Set(names.tail, std::string(Utf8::LastUtf16(trace, Limit)));
    return properties;
}

AnalyticsProperties Describe(const Notifications::ReminderPayload& payload)
{
    return {{"notification_type", payload.notificationType}, {"notification_number", payload.notificationNumber},
        {"notification_instance_id", payload.notificationInstanceId},
        {"first_fire_time_utc", payload.firstFireTimeUtc}};
}

} // namespace

void MyAnalytics::LogWithCommonData(const std::string& eventID, const AnalyticsProperties& ownProperties)
{
    // Built on every call, even when LogEvent then drops the event because the SDK is not ready.
    AnalyticsProperties properties = GetCommonData();
    properties.SetAll(ownProperties);
    LogEvent(eventID, properties);
}

void MyAnalytics::LevelOpen(int levelNumber)
{
    LogWithCommonData("Level open", {{"number", std::to_string(levelNumber)}});
}

void MyAnalytics::UserStatus()
{
    LogWithCommonData("af_user_status");
}

void MyAnalytics::AreaUnlocked(int areaID)
{
    LogWithCommonData("area_unlocked", {{"area_id", areaID}});
}

void MyAnalytics::HoldingChanged(const std::string& action, int companyID, int companyCount)
{
    LogWithCommonData(
        "holding_changed", {{"action", action}, {"company_id", companyID}, {"company_count", companyCount}});
}

void MyAnalytics::Quest(const std::string& type, const std::string& status, const std::string& id,
    const std::string& rewardType, std::optional<float> rewardAmount)
{
    AnalyticsProperties properties{{"type", type}, {"status", status}, {"id", id}};
    properties.SetUnlessEmpty("reward_type", rewardType);
    // Tests for presence, not value: a reward of 0 is sent, and only a missing one is left out.
    if (rewardAmount)
        properties.Set("reward_amount", *rewardAmount);
    LogWithCommonData("quest", properties);
}

void MyAnalytics::CompanyUpgrade(
    int companyID, const std::string& upgradeType, const std::string& upgradeID, int level, bool free)
{
    LogWithCommonData("company_upgrade",
        {{"company_id", companyID}, {"upgrade_type", upgradeType}, {"upgrade_id", upgradeID}, {"level", level},
            {"free", free}});
}

void MyAnalytics::CompanySharesIssued(int companyID, int issueCount)
{
    LogWithCommonData("company_shares_issued", {{"company_id", companyID}, {"issue_count", issueCount}});
}

void MyAnalytics::StartupItemPurchased(const std::string& startupID, int itemCount, bool free)
{
    LogWithCommonData("startup_item_purchased", {{"startup_id", startupID}, {"item_count", itemCount}, {"free", free}});
}

void MyAnalytics::LanguageChanged(const std::string& previousLocale, const std::string& newLocale)
{
    if (previousLocale.empty() || newLocale.empty() || previousLocale == newLocale)
        return;
    // The user property is changed before the event goes out, so the SDK has the new language when
    // the event reaches it.
    SetUserLocale(newLocale);
    LogWithCommonData("language_changed", {{"previous_locale", previousLocale}, {"new_locale", newLocale}});
}

void MyAnalytics::UIClick(const std::string& status, const std::string& company)
{
    AnalyticsProperties properties{{"status", status}};
    properties.SetUnlessEmpty("company", company);
    LogWithCommonData("ui_click", properties);
}

void MyAnalytics::DailyBonusClaimed(const std::string& rewardType, float rewardAmount, int rewardMultiplier)
{
    LogWithCommonData("daily_bonus_claimed",
        {{"reward_type", rewardType}, {"reward_amount", rewardAmount}, {"reward_multiplier", rewardMultiplier}});
}

void MyAnalytics::RatingShow()
{
    LogWithCommonData("appear_rating");
}

void MyAnalytics::RatingDescision(const std::string& status, int rating)
{
    AnalyticsProperties properties{{"status", status}};
    // Negative ratings are left out as well.
    if (rating > 0)
        properties.Set("rating", rating);
    LogWithCommonData("appear_rating_decision", properties);
}

void MyAnalytics::OfferView(const std::string& id)
{
    LogWithCommonData("offer_view", {{"id", id}});
}

void MyAnalytics::NotificationScheduled(const Notifications::ReminderPayload* payload)
{
    if (payload)
        LogWithCommonData("notification_scheduled", Describe(*payload));
}

void MyAnalytics::NotificationOpened(const Notifications::ReminderPayload* payload, const std::string& openType)
{
    if (!payload)
        return;
    AnalyticsProperties properties = Describe(*payload);
    properties.Set("open_type", openType);
    LogWithCommonData("notification_open", properties);
}

void MyAnalytics::RewardedAd(const AnalyticsProperties& lifecycleProperties)
{
    LogWithCommonData("rewarded_ad", lifecycleProperties);
}

void MyAnalytics::AdsInitializationResult(
    const std::string& trigger, bool successful, double elapsedSeconds, int errorCount)
{
    AnalyticsProperties properties{{"result", successful ? "success" : "failed"}, {"trigger", trigger},
        {"platform", Platform::Current().name}, {"elapsed_sec", elapsedSeconds}};
    // A failure carries its error count even when that is 0; a success has neither property.
    if (!successful)
        properties.SetAll({{"reason", "sdk_reported_errors"}, {"error_count", errorCount}});
    LogWithCommonData("ads_initialization", properties);
}

void MyAnalytics::PurchaseClick(const std::string& sku)
{
    LogWithCommonData("in_app_purchase_click", {{"sku", sku}});
}

void MyAnalytics::PurchaseResult(
    const std::string& sku, const std::string& result, const std::string& reason, const std::string& localizedPrice)
{
    AnalyticsProperties properties{{"sku", sku}, {"result", result}, {"platform", Platform::Current().name}};
    properties.SetUnlessEmpty("reason", reason);
    properties.SetUnlessEmpty("localized_price", localizedPrice);
    LogWithCommonData("in_app_purchase_result", properties);
}

void MyAnalytics::LogANR(const std::string& stacktrace)
{
    // Goes to LogEvent directly, so neither the game state nor the dates are read for it.
    LogEvent("ANR", DescribeTrace(stacktrace, {"stacktrace", "stacktraceLength", "stacktraceTail"}));
}

void MyAnalytics::Logger(const LogEntry& entry)
{
    // The SDK may log an error of its own while sending; without isSendingLogError that entry
    // would come back here and be sent again, without end.
    if (entry.level < LogLevel::Error || isSendingLogError || ShouldIgnoreAnalyticsError(entry.text))
        return;
    AnalyticsProperties properties{{entry.level == LogLevel::Error ? "Error" : "Exception", entry.text}};
    properties.SetAll(DescribeTrace(entry.stack, {"StackTrace:", "stackTraceLength", "StackTraceTail:"}));
    isSendingLogError = true;
    // A std::exception from the SDK ends inside TrySendEvent, so the flag is lowered after a
    // failed send too.
    TrySendEvent("Error", properties);
    isSendingLogError = false;
}

bool MyAnalytics::ShouldIgnoreAnalyticsError(std::string_view text)
{
    return std::ranges::any_of(HarmlessErrors, [text](std::string_view lead) { return text.starts_with(lead); });
}
