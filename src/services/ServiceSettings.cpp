/*
 * Builds the deployment settings from settings.json, lets environment variables replace single
 * values, and checks each result against its rule. The Settings table drives both the reading and
 * the replacing. Current() loads on first use and keeps the result.
 */
#include "services/ServiceSettings.h"

#include "base/AppState.h"
#include "base/json/Json.h"
#include "base/text/Utf8.h"
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <optional>

namespace {

constexpr const char* File = "settings.json";

struct Rule {
    bool (*holds)(const std::string& value);
    const char* demand;
};

bool IsApiKey(const std::string& value)
{
    return value.empty() || (value.size() == 32 && value.find_first_not_of("0123456789abcdef") == value.npos);
}

// The bare scheme is refused, and so is an empty value: unlike the keys, an address has to be
// present.
bool IsWebAddress(const std::string& value)
{
    return value.starts_with("https://") && value != "https://" && !Utf8::ContainsWhiteSpace(value);
}

constexpr Rule AppKey{[](const std::string& value) { return !Utf8::ContainsWhiteSpace(value); }, "must have no blanks"};
constexpr Rule ApiKey{IsApiKey, "must be empty or 32 lower-case hexadecimal digits"};
constexpr Rule WebAddress{IsWebAddress, "must be an https:// address"};

struct Setting {
    std::string ServiceSettings::*field;
    const char* name;
    const char* variable;
    Rule rule;
};

// A new setting needs a row here, or it is neither read from the file nor replaced nor checked.
constexpr Setting Settings[] = {
    {&ServiceSettings::adsAppKey, "adsAppKey", "QUORVANE_ADS_APP_KEY", AppKey},
    {&ServiceSettings::androidAnalyticsApiKey, "androidAnalyticsApiKey", "QUORVANE_ANDROID_ANALYTICS_API_KEY", ApiKey},
    {&ServiceSettings::analyticsApiKey, "analyticsApiKey", "QUORVANE_ANALYTICS_API_KEY", ApiKey},
    {&ServiceSettings::analyticsEndpoint, "analyticsEndpoint", "QUORVANE_ANALYTICS_ENDPOINT", WebAddress},
    {&ServiceSettings::rateUrl, "rateUrl", "QUORVANE_RATE_URL", WebAddress},
    {&ServiceSettings::attributionUrl, "attributionUrl", "QUORVANE_ATTRIBUTION_URL", WebAddress},
};

// Adds only the visitor that the JSON reader calls, and no data, so nothing is lost when
// ReadFile() returns it as plain ServiceSettings.
struct SettingsFile : ServiceSettings {
    template <class Visitor>
    void Fields(Visitor& visit)
    {
        for (const Setting& setting : Settings)
            visit(setting.name, this->*setting.field);
    }
};

ServiceSettings ReadFile()
{
    try {
        return Json::FromDesignFile<SettingsFile>(Resources::ReadText(File), File);
    } catch (const JsonError& error) {
        // The parser's own message quotes the text that it stumbled on, which may be a key.
        if (error.fault == JsonFault::Syntax || error.fault == JsonFault::NotFinite)
            throw JsonError(error.fault, File, {}, "is not valid JSON");
        // Other faults pass unchanged.
        throw;
    }
}

ServiceSettings Load()
{
    ServiceSettings settings = ReadFile();
    for (const auto& [field, name, variable, rule] : Settings) {
        const char* replacement = std::getenv(variable);
        // A variable that is set but empty still replaces the file's value, which can clear a key
        // for one run.
        if (replacement)
            settings.*field = replacement;
        // Checked after the replacement, so a bad value in the file does no harm when a variable
        // overrides it. The error names whichever source supplied the value.
        if (!rule.holds(settings.*field))
            throw JsonError(JsonFault::Invalid, replacement ? variable : File, name, rule.demand);
    }
    return settings;
}

AppState<std::optional<ServiceSettings>> loaded;

} // namespace

const ServiceSettings& ServiceSettings::Current()
{
    // If Load() throws, nothing is stored, and the next call tries again.
    if (!*loaded)
        *loaded = Load();
    return **loaded;
}
