/*
 * Writes analytics to local files instead of sending them. Each event becomes one line appended to
 * the events file, while user properties are held in memory and written out whole after each
 * change. Initialize must come first: it opens the way for LogEvent and loads the saved properties
 * that later changes build on. Property values are variants, written by their held type and read
 * back by the look of the JSON.
 */
#include "platform/local/LocalAnalytics.h"

#include "base/Log.h"
#include "base/json/Json.h"
#include "base/time/DateTime.h"
#include "platform/local/LocalPlatform.h"

#include <fmt/format.h>

#include <cmath>
#include <system_error>

namespace {

template <class Value>
std::string ToJson(const Value& value)
{
    if constexpr (std::is_floating_point_v<Value>) {
        // JSON has no way to write NaN or infinity.
        if (!std::isfinite(value))
            return "null";
    }
    return Json::ToJson(value);
}

std::string ToJson(const AnalyticsProperties& properties)
{
    std::vector<std::string> members;
    for (const auto& [name, value] : properties)
        members.push_back(ToJson(name) + ":" + std::visit([](const auto& held) { return ToJson(held); }, value));
    // Doubled braces are fmt's escape for a single one, so this gives `{`, the members and `}`.
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

template <class Value>
AnalyticsValue ReadAs(const JsonValue& json)
{
    Value value{};
    JsonReader(json).Read(value);
    return value;
}

AnalyticsValue FromJson(const JsonValue& json)
{
    if (json.type == JsonValue::Type::Boolean)
        return ReadAs<bool>(json);
    if (json.type != JsonValue::Type::Number)
        return json.text;
    // JSON has one number type, so the spelling decides: `12` is read as an integer, `1.5` and
    // `2e3` as doubles.
    return json.text.find_first_of(".eE") == std::string::npos ? ReadAs<std::int64_t>(json) : ReadAs<double>(json);
}

} // namespace

void LocalAnalytics::Initialize(const std::string&)
{
    // Thrown before `initialized` is set, so LogEvent goes on refusing events.
    if (forced.analytics == AnalyticsOutcome::StartFailed)
        throw std::runtime_error("The analytics start was made to fail.");
    initialized = true;
    // Must precede any change of a property, because each change rewrites the whole file and would
    // lose those not yet loaded.
    LoadUser();
    if (tracksSessions)
        SetUserProperty("last_session_start", DateTime::Now().ToString());
    if (logging)
        Log::Info(fmt::format("Analytics events go to {}; nothing is sent to {}.", EventsFile, serverUrl));
}

void LocalAnalytics::LogEvent(const std::string& name, const AnalyticsProperties& properties)
{
    if (!initialized || forced.analytics == AnalyticsOutcome::SendFailed)
        throw std::runtime_error("The event was not accepted.");
    const std::string line = fmt::format("{{\"event\":{},\"properties\":{}}}\n", ToJson(name), ToJson(properties));
    // Checked before the append, so the file may pass 4 MiB by part of one line. The rename
    // replaces the older file, so no more than two are kept.
    if (platform.files->GetSize(EventsFile) >= MaxEventsFileSize)
        platform.files->Rename(EventsFile, OlderEventsFile);
    platform.files->Append(EventsFile, line);
}

void LocalAnalytics::SetUserProperties(const AnalyticsProperties& properties)
{
    user.SetAll(properties);
    try {
        platform.files->Write(UserFile, ToJson(user));
    } catch (const std::system_error&) {
        // They go out with the next change.
    }
}

void LocalAnalytics::SetOnceUserProperty(const std::string& name, const AnalyticsValue& value)
{
    // `user` includes what was loaded from the file, so a value set in an earlier run is kept too.
    if (!user.Find(name))
        SetUserProperty(name, value);
}

void LocalAnalytics::LoadUser()
{
    try {
        const JsonValue saved = JsonValue::Parse(platform.files->Read(UserFile).value_or("{}"));
        for (const JsonValue& member : saved.children)
            user.Set(member.name, FromJson(member));
    } catch (const JsonError&) {
        // A bad member may turn up after good ones were set, so those are dropped as well.
        user = {};
    }
}
