#pragma once

#include "base/time/Clock.h"

/// Counts the users of a loaded resource, and keeps it for one frame after the last has gone, so that texts which
/// are presented again within the frame do not load it anew.
struct DeferredRelease {
    int ReferenceCount = 0;
    int ReleaseAfterFrame = 0;
    bool IsPendingRelease = false;

    void AddReference() { *this = {.ReferenceCount = ReferenceCount + 1}; }

    /// A pinned resource never becomes pending.
    void ReleaseReference(bool pinned = false)
    {
        if (ReferenceCount > 0 && --ReferenceCount == 0 && !pinned)
            *this = {.ReleaseAfterFrame = Clock::FrameCount() + 1, .IsPendingRelease = true};
    }

    bool IsDue() const { return IsPendingRelease && ReleaseAfterFrame <= Clock::FrameCount(); }
};
