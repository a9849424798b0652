/*
 * Puts the store through kills, damaged files, read-only places and tables that are not its own,
 * on real SQLite files. A test prepares a folder, through the store itself, raw SQL or junk bytes,
 * then lets a store read, set and flush there. It judges the outcome by what a later store reads,
 * by the bytes left in the folder and by what was logged to stderr. A store closes its file when
 * it is destroyed, so the scopes and child processes decide whether the next one finds a closed
 * file or an interrupted one.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>

#include "engine/storage/Store.h"
#include "support/Reader.h"
#include "support/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Store;
using testing::HasSubstr;

// A file that cannot be opened gives an empty string, not an error.
std::string bytesOf(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Every file in the folder, by name, with a hash of what it holds.
std::map<std::string, std::size_t> contents(const std::string& folder) {
    std::map<std::string, std::size_t> files;
    for (const auto& file : fs::directory_iterator(folder)) {
        files[file.path().filename()] = std::hash<std::string>()(bytesOf(file.path()));
    }
    return files;
}

int countOf(const std::string& text, std::string_view part) {
    int count = 0;
    // Moving on by one character counts overlapping matches too: "aa" is found twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class Saving : public testing::Test {
protected:
    // What the store logs while `work` uses it.
    static std::string logOf(const std::string& folder, const std::function<void(Store&)>& work) {
        // The store is destroyed before the capture ends, so whatever it logs while closing is
        // included. GoogleTest allows one stderr capture at a time, so `work` must not start
        // another.
        testing::internal::CaptureStderr();
        {
            Store store(folder);
            work(store);
        }
        return testing::internal::GetCapturedStderr();
    }
    static void writeSeven(Store& store) {
        // Nothing may be carried over from the file that was there. The last check must hold even
        // where the flush could not reach a disk.
        EXPECT_EQ(store.find("key"), std::nullopt);
        store.setInt("key", 7);
        store.flush();
        EXPECT_EQ(store.getInt("key"), 7);
    }
    static void runSql(const std::string& folder, const char* sql) {
        sqlite3* database = nullptr;
        // SQLite creates the file if there is none, so this can also lay out a database before any
        // store has opened it.
        sqlite3_open((folder + "/" + std::string(Store::fileName)).c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        sqlite3_close(database);
    }
    void runSql(const char* sql) const { runSql(folder.path(), sql); }
    // Saves these and closes the file, or leaves them in the log as a kill would.
    void saveValues(const std::map<std::string, int>& values, bool killed = false) const {
        // With `killed`, the parent only waits, while the child goes on below and does the saving.
        if (killed && fork() != 0) {
            ASSERT_GT(wait(nullptr), 0);
            return;
        }
        Store store(folder.path());
        for (const auto& [key, value] : values) store.setInt(key, value);
        store.flush();
        // _exit runs no destructors, so the store is never closed and its last changes stay in the
        // log beside the file.
        if (killed) _exit(0);
    }

    TempFolder folder;
};

// A child counts upwards, saving each number and then telling it down a pipe, until it is killed.
TEST_F(Saving, EveryFlushedValueSurvivesTwoHundredKills) {
    // The fixed seed gives the same series of report counts on every run.
    std::mt19937 chance(1);
    for (int round = 0; round < 200; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) {
            // The -1 is sent before the store is opened, so a round that waits for a single report
            // can kill the child while it is still opening the file.
            int count = -1;
            if (write(ends[1], &count, sizeof count) < 0) _exit(1);
            Store store(folder.path());
            for (count = store.getInt("count") + 1;; ++count) {
                store.setInt("count", count);
                store.setInt("twice", 2 * count);
                store.flush();
                // Reported only after the flush has returned, so every count that the parent hears
                // must already be saved.
                if (write(ends[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        // Without this the parent would itself keep the pipe open, and the draining loop below
        // would never see its end.
        close(ends[1]);
        int flushed = 0;
        const auto listen = [&] { return read(ends[0], &flushed, sizeof flushed) > 0; };
        for (auto reports = 1 + chance() % 12; reports > 0; --reports) ASSERT_TRUE(listen());
        // Reports sent before the kill may still be in the pipe. They count as well, so they are
        // read until `flushed` holds the last one.
        kill(child, SIGKILL);
        while (listen()) continue;
        close(ends[0]);
        waitpid(child, nullptr, 0);

        ASSERT_EQ(logOf(folder.path(),
                        [&](Store& store) {
                            // The count may be ahead, as the child can die between a flush and its
                            // report. The two values were set before the same flush, so one must
                            // never be saved without the other.
                            EXPECT_GE(store.getInt("count"), flushed);
                            EXPECT_EQ(store.getInt("twice"), 2 * store.getInt("count"));
                        }),
                  "");
    }
}

TEST_F(Saving, ADamagedFileIsSetAsideAndNeverOverwritten) {
    const std::string junk(5000, 'x');
    // The second round finds damaged-1 already taken, and must choose a new name instead of
    // replacing it.
    for (const std::string number : {"1", "2"}) {
        folder.write(Store::fileName, junk);
        const std::string log = logOf(folder.path(), writeSeven);
        const std::string aside = folder / "progress.sqlite.damaged-" + number;
        EXPECT_THAT(log, HasSubstr(aside));
        EXPECT_EQ(std::ranges::count(log, '\n'), 1);
        EXPECT_EQ(std::filesystem::file_size(aside), junk.size());
        EXPECT_EQ(Store(folder.path()).getInt("key"), 7);
    }
    // This time the file starts as a real database, but its length is forced to 5000 bytes.
    std::filesystem::resize_file(folder / Store::fileName, 5000);
    EXPECT_THAT(logOf(folder.path(), writeSeven), HasSubstr("damaged-3"));
}

TEST_F(Saving, AnUnwritableFolderGivesOneWarningAndValuesLastForTheRun) {
    folder.write("file", "");
    // A path below a regular file can never become a folder, whatever the user's permissions are.
    const std::string log = logOf(folder / "file/below", writeSeven);
    EXPECT_THAT(log, HasSubstr("progress will not be saved"));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1);
}

// Once with the values in the file itself, and once with the last of them still in its log.
TEST_F(Saving, AReadOnlyFolderIsReadWholeSaysOnceThatNothingWillBeSavedAndIsLeftAsItWas) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "closed");
        saveValues({{"coins", 5000}, {"level", 40}});
        saveValues({{"level", 41}}, killed);
        // SQLite removes the log when the last connection closes cleanly, so it exists only after
        // the kill. This proves that the two rounds really differ.
        ASSERT_EQ(fs::exists(folder / "progress.sqlite-wal"), killed);
        fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::remove);
        const auto found = contents(folder.path());

        const std::string said = asReader([this] {
            Store store(folder.path());
            std::fprintf(stderr, "read %d %d\n", store.getInt("coins"), store.getInt("level"));
            // Two flushes, so that a warning given on each one would show as an extra line.
            for (const int coins : {5020, 5040}) {
                store.setInt("coins", coins);
                store.flush();
            }
        });
        EXPECT_EQ(countOf(said, "\n"), 2) << said;
        EXPECT_EQ(countOf(said, "progress will not be saved"), 1) << said;
        // 41 was saved last. In the killed round, reading the file without its log could miss it.
        EXPECT_THAT(said, HasSubstr("read 5000 41"));
        EXPECT_EQ(contents(folder.path()), found);

        // Entries can be removed only from a folder that is writable, and the next round needs an
        // empty one.
        fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
    }
}

TEST_F(Saving, AReadOnlyFileLeavesNothingBesideItThatStopsALaterRunFromSaving) {
    saveValues({{"key", 7}});
    const std::string file = folder / Store::fileName;
    // Only the file is locked. The folder still accepts new files, so a log could be left beside
    // the database.
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);
    const std::string said = asReader([this] {
        Store store(folder.path());
        std::fprintf(stderr, "read %d\n", store.getInt("key"));
        store.setInt("key", 8);
        store.flush();
    });
    EXPECT_THAT(said, HasSubstr("progress will not be saved"));
    EXPECT_THAT(said, HasSubstr("read 7"));
    EXPECT_THAT(contents(folder.path()), testing::ElementsAre(testing::Key("progress.sqlite")));

    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(asReader([this] {
                  Store store(folder.path());
                  store.setInt("key", 9);
                  store.flush();
              }),
              "");
    EXPECT_EQ(Store(folder.path()).getInt("key"), 9);
}

// None of these files is damaged, but none holds the table that the store keeps, or lets it write.
TEST_F(Saving, AFileThatRefusesOurValuesIsSetAsideAndItsValuesGoOnInAFreshOne) {
    const std::string withOldValue =
        "CREATE TABLE progress (key TEXT PRIMARY KEY NOT NULL, value); INSERT INTO progress VALUES ('old', 5);";
    // `isRead` tells whether the old 5 can still be read. The trigger and the check refuse only
    // writes; the other three must read as unset, even the view, whose columns have the right
    // names.
    const struct {
        std::string what, sql;
        bool isRead;
    } cases[] = {
        {"a view",
         "CREATE TABLE t (key, value); INSERT INTO t VALUES ('old', 5); "
         "CREATE VIEW progress AS SELECT * FROM t",
         false},
        {"other columns",
         "CREATE TABLE progress (name TEXT PRIMARY KEY, amount); INSERT INTO progress VALUES ('old', 5)", false},
        {"a numbered key", "CREATE TABLE progress (key INTEGER PRIMARY KEY, value); INSERT INTO progress VALUES (1, 5)",
         false},
        {"a rule against new rows",
         withOldValue + "CREATE TRIGGER no BEFORE INSERT ON progress BEGIN SELECT RAISE(ABORT, 'none'); END", true},
        {"a check that values are small",
         "CREATE TABLE progress (key TEXT PRIMARY KEY NOT NULL, value CHECK (value < 7));"
         "INSERT INTO progress VALUES ('old', 5);",
         true},
    };
    for (const auto& [what, sql, isRead] : cases) {
        SCOPED_TRACE(what);
        const TempFolder here;
        runSql(here.path(), sql.c_str());
        const std::string found = bytesOf(here / Store::fileName);

        const std::string log = logOf(here.path(), [isRead = isRead](Store& store) {
            // An unset key reads as 0.
            EXPECT_EQ(store.getInt("old"), isRead ? 5 : 0);
            // 7 breaks the rule that values stay below 7, while the 5 already there keeps to it.
            store.setInt("old", 7);
            store.setInt("key", 7);
            store.flush();
        });
        EXPECT_THAT(log, HasSubstr("kept as " + here / "progress.sqlite.damaged-1"));
        EXPECT_EQ(countOf(log, "\n"), 1) << log;
        const Store fresh(here.path());
        EXPECT_EQ(fresh.getInt("key"), 7);
        EXPECT_EQ(fresh.getInt("old"), 7);
        if (!isRead) {
            EXPECT_TRUE(bytesOf(here / "progress.sqlite.damaged-1") == found) << "kept as it was found";
        }
    }
}

TEST_F(Saving, ValuesOfAnotherTypeAreUnsetAndHugeOnesAreReinedIn) {
    // Creates the table, still empty, and closes the file, so that the SQL below has somewhere to
    // insert.
    Store(folder.path()).flush();
    runSql(
        "INSERT INTO progress VALUES ('text', 'many'), ('real', 1.5), ('blob', x'00'), ('null', NULL),"
        "('huge', 9000000000000), ('low', -9000000000000)");
    const Store store(folder.path());
    // Nothing is converted: 1.5 is not rounded to a number, nor is a blob or NULL taken for 0.
    for (const auto* key : {"text", "real", "blob", "null"}) EXPECT_EQ(store.find(key), std::nullopt) << key;
    // Nine million million does not fit a 32-bit int, so cutting off its high bits would give an
    // unrelated number. It is held at the limit on its own side of zero instead.
    EXPECT_EQ(store.getInt("huge"), Store::largest);
    EXPECT_EQ(store.getInt("low"), -Store::largest);
}

}  // namespace
}  // namespace game
