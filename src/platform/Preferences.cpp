/*
 * Answers every read from a copy of the stored values that is loaded once, at construction. A
 * write changes that copy at once and notes the key's latest state in a second map, so several
 * writes to one key reach the storage as one change. Flush hands over only that second map.
 */
#include "platform/Preferences.h"

#include <cmath>
#include <limits>
#include <utility>

Preferences::Preferences(std::shared_ptr<PreferenceStorage> storage)
    : storage(std::move(storage)), values(this->storage->Load())
{
}

template <class T>
const T* Preferences::Find(std::string_view key) const
{
    // A key of another type also gives null: a number saved by SetInt is not found as a double, so
    // GetFloat returns its fallback.
    const auto found = values.find(key);
    return found != values.end() ? std::get_if<T>(&found->second) : nullptr;
}

bool Preferences::HasKey(std::string_view key) const
{
    return values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    const auto* value = Find<std::int64_t>(key);
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const
{
    const auto* value = Find<double>(key);
    // An infinity or a NaN fails this comparison as well and reads as the fallback.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value)
{
    Set(key, std::int64_t{value});
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Set(key, double{value});
}

void Preferences::SetString(std::string_view key, std::string value)
{
    Set(key, std::move(value));
}

void Preferences::DeleteKey(std::string_view key)
{
    const std::string name(key);
    // An empty optional is itself a change, the order to delete; a key that was not there leaves
    // nothing to note.
    if (values.erase(name) > 0)
        unflushed[name].reset();
}

void Preferences::DeleteAll()
{
    // The deletions are noted before the values are cleared, because the values supply the keys.
    for (const auto& [key, value] : values)
        unflushed[key].reset();
    values.clear();
}

void Preferences::Flush()
{
    // A throw from Commit skips the clear, which is what keeps the writes for the next flush.
    storage->Commit(unflushed);
    unflushed.clear();
}

void Preferences::Set(std::string_view key, PreferenceValue value)
{
    const std::string name(key);
    values[name] = value;
    unflushed[name] = std::move(value);
}
