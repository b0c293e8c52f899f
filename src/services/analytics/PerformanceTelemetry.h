#pragma once

#include <map>
#include <string>

/// Where markers for a profiler would go. None is attached, so nothing is recorded.
namespace PerformanceTelemetry {

constexpr bool IsAvailable = false;

inline void Mark(const std::string& /*eventName*/) {}
inline void Mark(const std::string& /*eventName*/, const std::string& /*key*/, const std::string& /*value*/) {}
inline void Mark(const std::string& /*eventName*/, const std::map<std::string, std::string>& /*values*/) {}

} // namespace PerformanceTelemetry
