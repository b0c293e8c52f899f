#pragma once

#include "platform/desktop/DataDirectory.h"
#include "platform/desktop/PreferenceDatabase.h"

/// Preferences in the `prefs.db` of a data directory, which stays locked meanwhile.
///
/// Each good start keeps a copy as `prefs.db.backup`. A file that cannot be read is moved aside as
/// `prefs.db.damaged-N`, an error is logged, and the copy takes its place; without one the game starts fresh.
class SqlitePreferenceStorage : public PreferenceStorage {
public:
    /// Throws StorageError, with a message for the player, when the folder cannot be written or is in use.
    explicit SqlitePreferenceStorage(const std::filesystem::path& folder);

    PreferenceValues Load() override;
    void Commit(const PreferenceChanges& changes) override;

private:
    std::filesystem::path File() const;
    std::filesystem::path Backup() const;
    std::filesystem::path Replacement() const;
    void Recover(const std::string& reason);
    bool PrepareReplacement();
    void InstallReplacement();
    void KeepBackup();

    DataDirectory directory;
    std::optional<PreferenceDatabase> database;
};
