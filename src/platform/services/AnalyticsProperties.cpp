/*
 * Keeps named values in a vector and searches it linearly, so a replaced value keeps its first
 * place.
 */
#include "platform/services/AnalyticsProperties.h"

#include <algorithm>

void AnalyticsProperties::Set(std::string_view name, AnalyticsValue value)
{
    if (const auto found = std::ranges::find(entries, name, &Entry::first); found != entries.end())
        found->second = std::move(value);
    else
        entries.emplace_back(name, std::move(value));
}

void AnalyticsProperties::SetUnlessEmpty(std::string_view name, std::string_view text)
{
    if (!text.empty())
        Set(name, std::string(text));
}

void AnalyticsProperties::SetAll(const AnalyticsProperties& others)
{
    for (const auto& [name, value] : others)
        Set(name, value);
}

const AnalyticsValue* AnalyticsProperties::Find(std::string_view name) const
{
    const auto found = std::ranges::find(entries, name, &Entry::first);
    // Points into the vector, so it holds only until a Set adds a name and may move the entries.
    return found != entries.end() ? &found->second : nullptr;
}
