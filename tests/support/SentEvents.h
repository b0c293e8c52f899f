#pragma once

#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalPlatform.h"

#include <nlohmann/json.hpp>

#include <sstream>

using SentProperties = nlohmann::ordered_json;

/// The properties of each analytics event of that name so far, read back from the file.
inline std::vector<SentProperties> SentEvents(const LocalPlatform& platform, const std::string& name)
{
    std::vector<SentProperties> events;
    std::istringstream lines(platform.files->Read(LocalAnalytics::EventsFile).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (const SentProperties entry = SentProperties::parse(line); entry.at("event") == name)
            events.push_back(entry.at("properties"));
    }
    return events;
}

/// One text property of each of those events, followed by ":" and the "reason" where there is one.
inline std::vector<std::string> SentValues(const LocalPlatform& platform, const std::string& name, const char* property)
{
    std::vector<std::string> values;
    for (const SentProperties& event : SentEvents(platform, name))
        values.push_back(event.value(property, "") + (event.contains("reason") ? ":" + event.value("reason", "") : ""));
    return values;
}
