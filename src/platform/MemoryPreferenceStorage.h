#pragma once

#include "platform/PreferenceStorage.h"

/// Storage that lasts as long as the object. Giving it to a second Preferences is a restart of the game.
class MemoryPreferenceStorage : public PreferenceStorage {
public:
    /// What has been flushed.
    PreferenceValues values;
    /// While set, every commit throws, as on a full disk.
    bool failing = false;

    PreferenceValues Load() override { return values; }
    void Commit(const PreferenceChanges& changes) override;
};
