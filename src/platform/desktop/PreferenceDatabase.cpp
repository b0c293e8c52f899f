/*
 * Keeps key-value preferences in one SQLite file and sorts SQLite's failures into a damaged file
 * and everything else. The constructor opens the file, checks one that was already there, and only
 * then creates the table and switches the journal mode. Statements go through Prepare, Bind and
 * Step, and their result codes through Check, which turns a failure into an exception. Callers
 * tell the two kinds apart by type: DamagedDatabase means the file should be replaced, a plain
 * StorageError that it may be fine.
 */
#include "platform/desktop/PreferenceDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace {

// Long enough for a tool that is reading the file, short enough not to freeze the game.
constexpr int BusyTimeoutMilliseconds = 250;

// The low byte of an extended code is its general class. Read errors are matched by the whole
// code, because the class they share, SQLITE_IOERR, also covers failures that do not speak against
// the file. SQLITE_ERROR is what a missing table or column gives.
bool MeansDamage(int result)
{
    const int primary = result & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR ||
        primary == SQLITE_CANTOPEN || result == SQLITE_IOERR_READ || result == SQLITE_IOERR_SHORT_READ;
}

/// A sound file cannot be opened either while there is no room for its journal.
bool MeansNoRoom(int result, int systemError)
{
    const int primary = result & 0xFF;
    return (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) && (systemError == ENOSPC || systemError == EDQUOT);
}

std::string ColumnText(sqlite3_stmt* row, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The length comes from SQLite, so a text with a zero byte inside is kept whole. NULL becomes
    // an empty string.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

std::optional<PreferenceValue> ColumnValue(sqlite3_stmt* row, int column)
{
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(row, column);
    case SQLITE_TEXT: return ColumnText(row, column);
    default: return std::nullopt;
    }
}

int Bind(sqlite3_stmt* statement, int index, const PreferenceValue& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    const auto& text = std::get<std::string>(value);
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the value may be gone before the
    // statement runs. WriteRow relies on this, as its key is turned into a temporary
    // PreferenceValue.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

} // namespace

PreferenceDatabase::PreferenceDatabase(std::filesystem::path path)
    : file(std::move(path)), connection(nullptr, sqlite3_close)
{
    // Has to be asked before opening, which creates a missing file.
    const bool existed = std::filesystem::exists(file);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite hands out a connection even when opening fails. It is owned before the check, so it
    // gets closed, and Check can read the error from it.
    connection.reset(opened);
    Check(result);
    sqlite3_extended_result_codes(opened, true);
    sqlite3_busy_timeout(opened, BusyTimeoutMilliseconds);
    if (existed)
        CheckContents();
    // SQLite quietly falls back to reading when it may not write, so opening alone does not show
    // this.
    if (sqlite3_db_readonly(opened, "main") == 1)
        throw StorageError(fmt::format("Cannot write to {}.", file.string()));
    // Nothing is written on purpose before this point, so a file that failed the check is not
    // converted. FULL makes each commit in the write-ahead log reach the disk before it returns.
    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);"
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

PreferenceValues PreferenceDatabase::ReadAll()
{
    PreferenceValues values;
    for (const Statement rows = Prepare("SELECT key, value FROM prefs"); Step(rows);) {
        if (std::optional<PreferenceValue> value = ColumnValue(rows.get(), 1))
            values[ColumnText(rows.get(), 0)] = std::move(*value);
    }
    return values;
}

void PreferenceDatabase::Write(const PreferenceChanges& changes)
{
    // Takes the write lock at the start, so another writer makes this fail before any row has
    // changed.
    Execute("BEGIN IMMEDIATE");
    try {
        for (const auto& [key, value] : changes)
            WriteRow(key, value);
        Execute("COMMIT");
    } catch (...) {
        // Some failures have rolled back already, so the result says nothing.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        // The exception already carries its message, so it does not matter that the rollback may
        // replace the connection's last error.
        throw;
    }
}

void PreferenceDatabase::CopyTo(const std::filesystem::path& target)
{
    const std::string unfinished = target.string() + ".new";
    std::error_code error;
    // VACUUM INTO refuses a target that already has content, such as a copy that was cut short.
    // Should the removal fail, the error shows up in Step below, and the old target is still
    // untouched.
    std::filesystem::remove(unfinished, error);
    const Statement copy = Prepare("VACUUM INTO ?1");
    Check(Bind(copy.get(), 1, unfinished));
    Step(copy);
    std::filesystem::rename(unfinished, target, error);
    if (error)
        throw StorageError(fmt::format("{}: {}", target.string(), error.message()));
}

void PreferenceDatabase::CheckContents()
{
    // Closing a damaged file must not fold the write-ahead log into it.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The check stops at the first problem. A sound file gives a single row that says "ok".
    const Statement verdict = Prepare("PRAGMA integrity_check(1)");
    if (!Step(verdict) || ColumnText(verdict.get(), 0) != "ok")
        throw DamagedDatabase(fmt::format("{}: the integrity check failed", file.string()));
    if (EndsInsideAPage())
        throw DamagedDatabase(fmt::format("{}: the end is missing", file.string()));
    // A file cut to nothing is a sound database to SQLite, but has no table.
    Prepare("SELECT key, value FROM prefs");
    // Reached only when every check has passed. After a throw the setting is still on when the
    // connection closes.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

/// SQLite reads the missing bytes as zeros and finds no fault. A write-ahead log may still hold the whole page.
bool PreferenceDatabase::EndsInsideAPage()
{
    const std::filesystem::path log = file.string() + "-wal";
    const Statement pageSize = Prepare("PRAGMA page_size");
    // With pages of 4096 bytes, a file of 10000 leaves a remainder of 1808 and ends inside its
    // third page, while 12288 is exactly three. A log with content makes the answer false whatever
    // the size.
    return Step(pageSize) && std::filesystem::file_size(file) % sqlite3_column_int(pageSize.get(), 0) != 0 &&
        (!std::filesystem::exists(log) || std::filesystem::is_empty(log));
}

void PreferenceDatabase::WriteRow(const std::string& key, const std::optional<PreferenceValue>& value)
{
    // A change without a value deletes its key, and that statement has no second parameter to
    // bind.
    const Statement statement = Prepare(
        value ? "INSERT OR REPLACE INTO prefs(key, value) VALUES (?1, ?2)" : "DELETE FROM prefs WHERE key = ?1");
    Check(Bind(statement.get(), 1, key));
    if (value)
        Check(Bind(statement.get(), 2, *value));
    Step(statement);
}

PreferenceDatabase::Statement PreferenceDatabase::Prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool PreferenceDatabase::Step(const Statement& statement)
{
    const int result = sqlite3_step(statement.get());
    Check(result);
    // False means that the statement has run to its end; a failure has already thrown.
    return result == SQLITE_ROW;
}

void PreferenceDatabase::Execute(const char* sql)
{
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

void PreferenceDatabase::Check(int result) const
{
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    // Asked before MeansDamage, which would take SQLITE_CANTOPEN on a full disk for a damaged file
    // and set off a recovery.
    if (const int cause = sqlite3_system_errno(connection.get()); MeansNoRoom(result, cause))
        throw StorageError(fmt::format("Cannot write to {}: {}.", file.string(), std::strerror(cause)));
    // The text belongs to the connection's latest call, so a result has to be checked before the
    // next call is made.
    const std::string message = fmt::format("{}: {}", file.string(), sqlite3_errmsg(connection.get()));
    if (MeansDamage(result))
        throw DamagedDatabase(message);
    throw StorageError(message);
}
