/*
 * Applies a batch of changes to a map, testing for failure before the first change so that a
 * failed commit alters nothing.
 */
#include "platform/MemoryPreferenceStorage.h"

void MemoryPreferenceStorage::Commit(const PreferenceChanges& changes)
{
    if (failing)
        throw StorageError("The storage is failing");
    for (const auto& [key, value] : changes) {
        if (value)
            values[key] = *value;
        else
            values.erase(key);
    }
}
