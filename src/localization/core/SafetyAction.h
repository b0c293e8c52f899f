#pragma once

#include "base/Event.h"

#include <utility>

/// Calls whoever listens, if anyone does. What a listener throws reaches the caller.
namespace SafetyAction {

template <class... Parameters, class... Arguments>
void SafeInvoke(const Event<Parameters...>& event, Arguments&&... arguments)
{
    event.Raise(std::forward<Arguments>(arguments)...);
}

template <class Action, class... Arguments>
void SafeInvoke(const Action& action, Arguments&&... arguments)
{
    if (action)
        action(std::forward<Arguments>(arguments)...);
}

} // namespace SafetyAction
