/*
 * Keeps the preferences database usable across damage and crashes, with a backup beside it. The
 * constructor first finishes any recovery that was cut short, then opens the database, and
 * recovers only when that reports damage; other storage errors go to the caller. Recovery turns
 * the backup into a replacement, moves the damaged file aside and puts the replacement in its
 * place. Load and Commit then work on whichever database was opened.
 */
#include "platform/desktop/SqlitePreferenceStorage.h"

#include "base/Log.h"

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace {

/// Renames a database, with its journals, to a name that no earlier one has taken.
fs::path MoveAside(const fs::path& file)
{
    std::string target;
    // The empty target makes the loop run at least once. With damaged-1 taken, the result is
    // damaged-2.
    for (int number = 1; target.empty() || fs::exists(target); ++number)
        target = fmt::format("{}.damaged-{}", file.string(), number);
    // The database itself goes last. While it is there InstallReplacement does nothing, so a
    // replacement cannot end up beside the journals of the damaged file.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        if (fs::exists(file.string() + suffix))
            fs::rename(file.string() + suffix, target + suffix);
    }
    return target;
}

} // namespace

SqlitePreferenceStorage::SqlitePreferenceStorage(const fs::path& folder) : directory(fs::absolute(folder))
{
    try {
        // Has to come before opening, which would create an empty prefs.db and so keep the
        // replacement out.
        InstallReplacement();
        database.emplace(File());
    } catch (const DamagedDatabase& damage) {
        Recover(damage.what());
    }
    KeepBackup();
}

PreferenceValues SqlitePreferenceStorage::Load()
{
    return database->ReadAll();
}

void SqlitePreferenceStorage::Commit(const PreferenceChanges& changes)
{
    if (!changes.empty())
        database->Write(changes);
}

fs::path SqlitePreferenceStorage::File() const
{
    return directory.Path() / "prefs.db";
}

fs::path SqlitePreferenceStorage::Backup() const
{
    return directory.Path() / "prefs.db.backup";
}

fs::path SqlitePreferenceStorage::Replacement() const
{
    return directory.Path() / "prefs.db.restored";
}

// In this order, a recovery that a crash or a full disk cuts short is taken up again by the next start.
void SqlitePreferenceStorage::Recover(const std::string& reason)
{
    const bool restored = PrepareReplacement();
    const fs::path kept = MoveAside(File());
    InstallReplacement();
    // Opens the installed copy, or creates an empty database when there was none.
    database.emplace(File());
    Log::Error(fmt::format("The saved game cannot be read ({}). It is kept as {}; {}.", reason,
        kept.filename().string(), restored ? "going on from the last good start" : "starting a new game"));
}

bool SqlitePreferenceStorage::PrepareReplacement()
{
    if (!fs::exists(Backup()))
        return false;
    try {
        // Opening the backup checks it as well. Any failure but damage passes through and leaves
        // prefs.db where it is, so the next start can try again.
        PreferenceDatabase(Backup()).CopyTo(Replacement());
        return true;
    } catch (const DamagedDatabase&) {
        MoveAside(Backup());
        return false;
    }
}

void SqlitePreferenceStorage::InstallReplacement()
{
    // An existing database is not overwritten: the replacement waits until the damaged file has
    // been moved away.
    if (fs::exists(Replacement()) && !fs::exists(File()))
        fs::rename(Replacement(), File());
}

void SqlitePreferenceStorage::KeepBackup()
{
    try {
        // An empty game never replaces a copy that holds progress.
        if (!database->ReadAll().empty())
            database->CopyTo(Backup());
    } catch (const StorageError& error) {
        // The game can go on without a new backup, so this failure is only logged.
        Log::Warning(fmt::format("No copy of the saved game could be kept: {}", error.what()));
    }
}
