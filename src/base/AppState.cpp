#include "base/AppState.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& PendingResets()
{
    // Never freed: states may be touched while the process exits.
    static auto* resets = new std::vector<std::function<void()>>;
    return *resets;
}

} // namespace

void AppStates::Register(std::function<void()> reset)
{
    PendingResets().push_back(std::move(reset));
}

void AppStates::ResetAll()
{
    // Newest first; a destructor that wakes another state only adds to the list.
    auto& resets = PendingResets();
    while (!resets.empty()) {
        const std::function<void()> reset = std::move(resets.back());
        resets.pop_back();
        reset();
    }
}
