#pragma once

#include "base/Event.h"

class LocalPlatform;
struct ForcedOutcomes;

/// What the local stand-ins for outside services share.
class LocalService : public Trackable {
protected:
    explicit LocalService(LocalPlatform& platform);
    ~LocalService() = default;

    /// Runs the action in a later frame, as a real service would answer.
    void Later(std::function<void()> action, double delay = 0) const;
    bool IsOnline() const;

    LocalPlatform& platform;
    const ForcedOutcomes& forced;
};
