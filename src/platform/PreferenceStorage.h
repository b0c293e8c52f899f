#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

using PreferenceValue = std::variant<std::int64_t, double, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
/// New values by key; a key without one is to be deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>>;

/// The preferences could not be opened or written.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where preferences are kept between runs.
class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;

    virtual PreferenceValues Load() = 0;
    /// Keeps all of the changes for good, or keeps none and throws StorageError.
    virtual void Commit(const PreferenceChanges& changes) = 0;
};
