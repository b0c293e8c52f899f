/*
 * Tests the preferences on top of their SQLite file, through restarts, failed writes and damage to
 * the file. Start opens the store in the fixture's folder, and its result has to be destroyed
 * before the next Start, since a folder in use is refused. Each start keeps a copy of a sound
 * file, and that copy replaces the file when a later start finds it damaged. The fixture collects
 * error messages from the log, so tests can check what was reported about a recovery.
 */
#include "platform/Preferences.h"

#include "base/Log.h"
#include "platform/desktop/SqlitePreferenceStorage.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public testing::Test, public Trackable {
protected:
    PreferencesTest()
    {
        Log::MessageReceived().Add(*this, [this](const LogEntry& entry) {
            if (entry.level == LogLevel::Error)
                errors.push_back(entry.text);
        });
    }

    Preferences Start() { return Preferences(std::make_shared<SqlitePreferenceStorage>(folder.Path())); }

    void PlayUntil(int level)
    {
        Preferences preferences = Start();
        preferences.SetInt("level", level);
        // The padding makes the file several pages long, so that the damage done at byte 4096 or
        // by cutting at 9000 hits stored content.
        preferences.SetString("padding", std::string(20'000, 'x'));
        preferences.Flush();
    }

    void RunSql(const char* sql)
    {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(connection);
    }

    static void Scribble(const fs::path& target, int position)
    {
        // Opening for both reading and writing keeps the existing content, so just the 100 bytes
        // at the position change. The temporary stream closes at the end of the statement, which
        // writes them out.
        std::fstream(target, std::ios::in | std::ios::out).seekp(position) << std::string(100, '?');
    }

    TemporaryFolder folder;
    const fs::path file = folder.Path() / "prefs.db";
    std::vector<std::string> errors;
};

TEST_F(PreferencesTest, OnlyFlushedWritesSurviveARestart)
{
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end after four characters. The last letter takes two of the eight bytes.
    const std::string text("it's\0 é", 8);
    {
        Preferences preferences = Start();
        preferences.SetInt("gone", 1);
        preferences.SetFloat("whole", 2);
        preferences.SetFloat("tenth", 0.1f);
        preferences.SetString("'; DROP TABLE prefs; --", text);
        preferences.SetString("empty", "");
        preferences.Flush();
        preferences.DeleteKey("gone");
        preferences.Flush();
        // Set after the last Flush, so it can be read in this session and is gone after the block
        // ends.
        preferences.SetInt("late", 1);
        EXPECT_EQ(preferences.GetInt("late"), 1);
    }
    const Preferences preferences = Start();
    EXPECT_EQ(preferences.GetFloat("whole"), 2);
    EXPECT_EQ(preferences.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(preferences.GetString("'; DROP TABLE prefs; --"), text);
    EXPECT_EQ(preferences.GetString("empty", "absent"), "");
    EXPECT_FALSE(preferences.HasKey("gone"));
    EXPECT_FALSE(preferences.HasKey("late"));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(PreferencesTest, AHandWrittenFileIsReadAndMistypedValuesGiveTheFallback)
{
    // The value column has no type, so SQLite keeps each value as written. The number 4294967297
    // is 2 to the power of 32 plus 1 and would turn into 1 if it were cut to 32 bits.
    RunSql("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES ('int', 5), ('text', '5'),"
           "('real', 1e300), ('wide', 4294967297), ('null', NULL), ('blob', x'35')");
    const Preferences preferences = Start();
    EXPECT_EQ(preferences.GetInt("int"), 5);
    EXPECT_EQ(preferences.GetString("int", "fallback"), "fallback");
    for (const char* key : {"text", "real", "wide", "null", "blob"}) {
        EXPECT_EQ(preferences.GetInt(key, -1), -1) << key;
        EXPECT_EQ(preferences.GetFloat(key, -1), -1) << key;
    }
}

TEST_F(PreferencesTest, AFailedFlushThrowsStoresNothingAndIsMadeUpByTheNext)
{
    {
        Preferences preferences = Start();
        // RAISE with FAIL stops the statement but does not undo what came before it. If a was
        // inserted before b, Flush has to roll it back itself for the table to be empty
        // afterwards.
        RunSql("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN new.key = 'b' BEGIN SELECT RAISE(FAIL, 'no'); END");
        preferences.SetInt("a", 1);
        preferences.SetInt("b", 2);
        EXPECT_THROW(preferences.Flush(), StorageError);
        EXPECT_THAT(PreferenceDatabase(file).ReadAll(), testing::IsEmpty());

        RunSql("DROP TRIGGER refuse");
        // Nothing is set again here, so the failed Flush must have kept both changes for this one.
        preferences.Flush();
    }
    EXPECT_EQ(Start().GetInt("a"), 1);
    EXPECT_EQ(Start().GetInt("b"), 2);
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAndTheLastGoodStartTakesItsPlace)
{
    // The cases are an overwritten start, an overwritten middle, two cuts, an emptied file, and a
    // valid database that lacks its table.
    const std::function<void()> damages[] = {[&] { Scribble(file, 0); }, [&] { Scribble(file, 4096); },
        [&] { fs::resize_file(file, 9000); }, [&] { fs::resize_file(file, fs::file_size(file) - 100); },
        [&] { fs::resize_file(file, 0); }, [&] { RunSql("DROP TABLE prefs"); }};
    int number = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++number);
        PlayUntil(number);
        // This start copies the file while it still holds number, and then stores 99. The damage
        // destroys 99, so in the third round, for example, the level comes back as 3.
        PlayUntil(99);
        damage();
        const auto damagedSize = fs::file_size(file);

        EXPECT_EQ(Start().GetInt("level"), number);
        // The damaged file is set aside under a rising number, and its unchanged size shows that
        // it was not repaired in place.
        EXPECT_EQ(fs::file_size(file.string() + ".damaged-" + std::to_string(number)), damagedSize);
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("last good start")));
    }
}

TEST_F(PreferencesTest, ARecoveryThatRunsOutOfRoomIsTakenUpAgain)
{
    PlayUntil(1);
    PlayUntil(2);
    Scribble(file, 0);
    const auto startWithoutRoom = [this] {
        // One page is too little for the padded copy, so the recovery breaks off in the child
        // process. Its exit code 1 means that the start threw a StorageError.
        const rlimit onePage{4096, 4096};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &onePage);
        _exit(testing::Value([this] { Start(); }, testing::Throws<StorageError>()));
    };
    EXPECT_EXIT(startWithoutRoom(), testing::ExitedWithCode(1), "");
    // The parent has no such limit and finds the folder as the child left it. Level 1 shows that
    // the copy outlived the interrupted attempt.
    EXPECT_EQ(Start().GetInt("level"), 1);
}

TEST_F(PreferencesTest, WithoutASoundCopyTheGameStartsFresh)
{
    PlayUntil(1);
    Scribble(file, 0);
    // The game was started just once before the damage, on an empty folder, so there is no earlier
    // state to return to.
    EXPECT_FALSE(Start().HasKey("level"));

    PlayUntil(2);
    PlayUntil(3);
    Scribble(file, 0);
    Scribble(folder.Path() / "prefs.db.backup", 0);
    EXPECT_FALSE(Start().HasKey("level"));
    EXPECT_TRUE(fs::exists(folder.Path() / "prefs.db.backup.damaged-1"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("new game"), HasSubstr("new game")));
}

TEST_F(PreferencesTest, ADirectoryThatIsInUseOrUnwritableIsRefused)
{
    const Preferences first = Start();
    EXPECT_THAT([&] { Start(); }, ThrowsMessage<StorageError>(HasSubstr("already running")));
    // The path leads below prefs.db, which is a file, so no directory can be created there.
    EXPECT_THAT(
        [&] { SqlitePreferenceStorage(file / "below"); }, ThrowsMessage<StorageError>(HasSubstr("Cannot write")));
}

} // namespace
