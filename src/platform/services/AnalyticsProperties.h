#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using AnalyticsValue = std::variant<bool, std::int64_t, float, double, std::string>;

/// Named values, in the order first set.
class AnalyticsProperties {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsProperties() = default;
    AnalyticsProperties(std::initializer_list<Entry> entries) : entries(entries) {}

    /// Replaces an earlier value of that name.
    void Set(std::string_view name, AnalyticsValue value);
    void SetUnlessEmpty(std::string_view name, std::string_view text);
    void SetAll(const AnalyticsProperties& others);

    /// Null when there is no such value.
    const AnalyticsValue* Find(std::string_view name) const;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};
