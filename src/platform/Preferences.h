#pragma once

#include "platform/PreferenceStorage.h"

#include <memory>
#include <string_view>

/// The key-value store that holds all progress and settings. Writes stay in memory until Flush().
/// A key that is absent, or holds another type or a number that does not fit, reads as the fallback.
class Preferences {
public:
    explicit Preferences(std::shared_ptr<PreferenceStorage> storage);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Stores every write since the last flush, all or none. On failure it throws StorageError, and the writes wait
    /// for the next flush.
    void Flush();

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);

    std::shared_ptr<PreferenceStorage> storage;
    PreferenceValues values;
    PreferenceChanges unflushed;
};

/// The current platform's preferences.
Preferences& Prefs();
