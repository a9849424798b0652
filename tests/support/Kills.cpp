#include "support/Kills.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "engine/storage/Store.h"
#include "support/TempFolder.h"

namespace game {
namespace {

constexpr int killedStatus = 42;

// Commits of every connection in this process, and the one that ends it (0 for none).
int commits = 0;
int lastCommit = 0;

int countCommit(void* /*unused*/, sqlite3* /*database*/, const char* /*schema*/, int /*pages*/) {
    if (++commits == lastCommit) _exit(killedStatus);
    return SQLITE_OK;
}

// The store keeps a write-ahead log, whose hook runs once a commit is in the log: a kill there
// keeps the commit, as a kill between two of the game's commits would. Opening a connection sets
// a hook of its own after the extensions have run, so each statement sets the counting one again.
int watchCommits(unsigned /*event*/, void* /*context*/, void* statement, void* /*sql*/) {
    sqlite3_wal_hook(sqlite3_db_handle(static_cast<sqlite3_stmt*>(statement)), countCommit, nullptr);
    return SQLITE_OK;
}

int watchConnection(sqlite3* database, const char** /*error*/, const sqlite3_api_routines* /*api*/) {
    return sqlite3_trace_v2(database, SQLITE_TRACE_STMT, watchCommits, nullptr);
}

void watchEveryConnection() {
    static const bool watching = [] {
        // SQLite calls an extension's entry point with the arguments above, whatever its declared type.
        return sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchConnection)) == SQLITE_OK;
    }();
    ASSERT_TRUE(watching);
}

std::string differences(const SavedRows& left, const SavedRows& before, const SavedRows& after) {
    std::ostringstream text;
    const auto valueIn = [](const SavedRows& rows, const std::string& key) {
        const auto found = rows.find(key);
        return found == rows.end() ? std::string("none") : std::to_string(found->second);
    };
    SavedRows keys = left;
    keys.insert(before.begin(), before.end());
    keys.insert(after.begin(), after.end());
    for (const auto& [key, unused] : keys) {
        const std::string now = valueIn(left, key);
        if (now != valueIn(before, key) || now != valueIn(after, key)) {
            text << "\n  " << key << ": " << now << " (before " << valueIn(before, key) << ", after "
                 << valueIn(after, key) << ")";
        }
    }
    return text.str();
}

}  // namespace

SavedRows savedRows(const std::string& folder) {
    const std::string file = folder + "/" + std::string(engine::Store::fileName);
    SavedRows rows;
    if (!std::filesystem::exists(file)) return rows;
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(database, "SELECT key, value FROM progress", -1, &select, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    while (sqlite3_step(select) == SQLITE_ROW) {
        rows[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] = sqlite3_column_int64(select, 1);
    }
    sqlite3_finalize(select);
    sqlite3_close(database);
    return rows;
}

void expectSavedWhole(Player& player, const PlayedStep& play,
                      const std::function<void(const std::string& folder)>& afterKill) {
    watchEveryConnection();
    SavedRows before;
    int commitsBefore = 0;
    SavedRows after;
    {
        const TempFolder reference;
        play(reference.path(), [&] {
            before = savedRows(reference.path());
            commitsBefore = commits;
        });
        after = savedRows(reference.path());
        player.launch();  // The children are not to share an open file with their parent.
    }
    const int stepCommits = commits - commitsBefore;
    ASSERT_NE(before, after) << "the step saves nothing";

    for (int kept = 0; kept <= stepCommits; ++kept) {
        SCOPED_TRACE("killed after " + std::to_string(kept) + " of the step's " + std::to_string(stepCommits) +
                     " commits");
        const TempFolder folder;
        const pid_t child = fork();
        if (child == 0) {
            try {
                play(folder.path(), [&] {
                    if (kept == 0) _exit(killedStatus);
                    lastCommit = commits + kept;
                });
            } catch (...) {
            }
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == killedStatus)
            << "the child ended otherwise than by the kill, with status " << status;
        const SavedRows left = savedRows(folder.path());
        EXPECT_TRUE(left == before || left == after) << "the file holds" << differences(left, before, after);
        if (afterKill) afterKill(folder.path());
    }
}

}  // namespace game
