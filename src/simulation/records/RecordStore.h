#pragma once

#include "base/json/Json.h"

#include <optional>
#include <string>

/// The saved records, as JSON texts in the preferences.
namespace RecordStore {

constexpr const char* WalletKey = "WalletData";
constexpr const char* PlayerKey = "PlayerData";

/// Empty when nothing is stored.
std::string ReadText(const std::string& key);
void WriteText(const std::string& key, std::string text);

/// Logs an error and copies the stored text to the key plus ".damaged", where later saves leave it alone.
void KeepDamaged(const std::string& key, const std::string& problem);

/// Sends every write to storage. A failure is logged, and the writes wait for the next flush.
void Flush();

/// Nothing when no record is stored, or when the stored one is damaged.
template <class Record>
std::optional<Record> Load(const std::string& key)
{
    const std::string text = ReadText(key);
    if (text.empty())
        return std::nullopt;
    try {
        return Json::FromJson<Record>(text);
    } catch (const JsonError& error) {
        KeepDamaged(key, error.what());
        return std::nullopt;
    }
}

/// Does not flush.
template <class Record>
void Save(const std::string& key, const Record& record)
{
    WriteText(key, Json::ToJson(record));
}

} // namespace RecordStore
