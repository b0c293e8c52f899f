/*
 * Wraps each message in an entry and hands it to the listeners one after another, before the
 * logging call returns. Exceptions also get their type name and the stack recorded at the throw.
 */
#include "base/Log.h"

#include "base/Diagnostics.h"

namespace {

void Write(const LogEntry& entry)
{
    // Each listener has its own try block, so one that throws does not keep the entry from those
    // after it.
    for (const auto& listener : Log::MessageReceived().GetListeners()) {
        try {
            listener(entry);
        } catch (...) {
            // Logging this failure would call the same listener again.
        }
    }
}

} // namespace

Event<const LogEntry&>& Log::MessageReceived()
{
    static Event<const LogEntry&> event;
    return event;
}

void Log::Info(std::string text)
{
    Write({LogLevel::Info, std::move(text), {}});
}

void Log::Warning(std::string text)
{
    Write({LogLevel::Warning, std::move(text), {}});
}

void Log::Error(std::string text)
{
    Write({LogLevel::Error, std::move(text), {}});
}

void Log::CurrentException()
{
    try {
        // Rethrows the current exception to learn its type. Outside a catch block there is none,
        // and this would end the program. A bare rethrow does not pass through the wrapped throw
        // function, so the recorded stack survives.
        throw;
    } catch (const std::exception& exception) {
        Write({LogLevel::Exception, TypeName(exception) + ": " + exception.what(), DescribeLastThrow()});
    } catch (...) {
        Write({LogLevel::Exception, "Unknown exception", DescribeLastThrow()});
    }
}

const char* ToString(LogLevel level)
{
    // Indexed by the level's number, so the order must match LogLevel.
    constexpr const char* Names[] = {"info", "warning", "error", "exception"};
    return Names[static_cast<int>(level)];
}
