#pragma once

#include "platform/PreferenceStorage.h"

#include <filesystem>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

/// The file itself is at fault, rather than a full disk or another program that is using it.
class DamagedDatabase : public StorageError {
public:
    using StorageError::StorageError;
};

/// One SQLite file with the table `prefs(key TEXT PRIMARY KEY, value)`. Every failure is a StorageError.
class PreferenceDatabase {
public:
    /// Creates a missing file. An existing one is checked first, and left as it is when that throws DamagedDatabase.
    explicit PreferenceDatabase(std::filesystem::path file);

    /// Leaves out rows that hold neither a number nor a text.
    PreferenceValues ReadAll();
    /// One durable transaction.
    void Write(const PreferenceChanges& changes);
    /// Replaces `target` in one step, so a crash leaves either the old copy or the new one.
    void CopyTo(const std::filesystem::path& target);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void CheckContents();
    bool EndsInsideAPage();
    void WriteRow(const std::string& key, const std::optional<PreferenceValue>& value);
    Statement Prepare(const char* sql);
    /// Whether there is a row.
    bool Step(const Statement& statement);
    void Execute(const char* sql);
    void Check(int result) const;

    std::filesystem::path file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
