#pragma once

#include "base/Event.h"

#include <exception>
#include <string>

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string text;
    /// Where an exception was thrown; empty for other entries.
    std::string stack;
};

/// The log. Main thread only.
namespace Log {

void Info(std::string text);
void Warning(std::string text);
void Error(std::string text);

/// Logs the exception being handled, with its type name and stack. Call it from a catch block.
void CurrentException();

/// Raised for every entry. It outlives applications; a listener that throws is skipped.
Event<const LogEntry&>& MessageReceived();

/// Runs `action`; an exception out of it is logged instead of passed on.
template <class Action>
void Guard(Action&& action)
{
    try {
        action();
    } catch (...) {
        CurrentException();
    }
}

} // namespace Log

/// "info", "warning", "error" or "exception".
const char* ToString(LogLevel level);
