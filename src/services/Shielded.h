#pragma once

#include "base/Diagnostics.h"
#include "base/Log.h"

enum class FailureDetail { TypeName, Message };

/// Runs `action`, and says whether it returned. An exception out of it becomes a warning: `lead`, then the detail.
template <class Action>
bool Shielded(const char* lead, Action&& action, FailureDetail detail = FailureDetail::TypeName)
{
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        Log::Warning(lead + (detail == FailureDetail::Message ? exception.what() : TypeName(exception)));
        return false;
    }
}
