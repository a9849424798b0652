#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "engine/storage/Store.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using engine::Store;
using testing::HasSubstr;

class Saving : public testing::Test {
protected:
    // What the store logs while `work` uses it.
    static std::string logOf(const std::string& folder, const std::function<void(Store&)>& work) {
        testing::internal::CaptureStderr();
        {
            Store store(folder);
            work(store);
        }
        return testing::internal::GetCapturedStderr();
    }
    static void writeSeven(Store& store) {
        EXPECT_EQ(store.find("key"), std::nullopt);
        store.setInt("key", 7);
        store.flush();
        EXPECT_EQ(store.getInt("key"), 7);
    }
    void runSql(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open((folder / Store::fileName).c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    TempFolder folder;
};

// A child counts upwards, saving each number and then telling it down a pipe, until it is killed.
TEST_F(Saving, EveryFlushedValueSurvivesTwoHundredKills) {
    std::mt19937 chance(1);
    for (int round = 0; round < 200; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) {
            int count = -1;
            if (write(ends[1], &count, sizeof count) < 0) _exit(1);
            Store store(folder.path());
            for (count = store.getInt("count") + 1;; ++count) {
                store.setInt("count", count);
                store.setInt("twice", 2 * count);
                store.flush();
                if (write(ends[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        close(ends[1]);
        int flushed = 0;
        const auto listen = [&] { return read(ends[0], &flushed, sizeof flushed) > 0; };
        for (auto reports = 1 + chance() % 12; reports > 0; --reports) ASSERT_TRUE(listen());
        kill(child, SIGKILL);
        while (listen()) continue;
        close(ends[0]);
        waitpid(child, nullptr, 0);

        ASSERT_EQ(logOf(folder.path(),
                        [&](Store& store) {
                            EXPECT_GE(store.getInt("count"), flushed);
                            EXPECT_EQ(store.getInt("twice"), 2 * store.getInt("count"));
                        }),
                  "");
    }
}

TEST_F(Saving, ADamagedFileIsSetAsideAndNeverOverwritten) {
    const std::string junk(5000, 'x');
    for (const std::string number : {"1", "2"}) {
        folder.write(Store::fileName, junk);
        const std::string log = logOf(folder.path(), writeSeven);
        const std::string aside = folder / "progress.sqlite.damaged-" + number;
        EXPECT_THAT(log, HasSubstr(aside));
        EXPECT_EQ(std::ranges::count(log, '\n'), 1);
        EXPECT_EQ(std::filesystem::file_size(aside), junk.size());
        EXPECT_EQ(Store(folder.path()).getInt("key"), 7);
    }
    std::filesystem::resize_file(folder / Store::fileName, 5000);
    EXPECT_THAT(logOf(folder.path(), writeSeven), HasSubstr("damaged-3"));
}

TEST_F(Saving, AnUnwritableFolderGivesOneWarningAndValuesLastForTheRun) {
    folder.write("file", "");
    const std::string log = logOf(folder / "file/below", writeSeven);
    EXPECT_THAT(log, HasSubstr("progress will not be saved"));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1);
}

TEST_F(Saving, ValuesOfAnotherTypeAreUnsetAndHugeOnesAreReinedIn) {
    Store(folder.path()).flush();
    runSql(
        "INSERT INTO progress VALUES ('text', 'many'), ('real', 1.5), ('blob', x'00'), ('null', NULL),"
        "('huge', 9000000000000), ('low', -9000000000000)");
    const Store store(folder.path());
    for (const auto* key : {"text", "real", "blob", "null"}) EXPECT_EQ(store.find(key), std::nullopt) << key;
    EXPECT_EQ(store.getInt("huge"), Store::largest);
    EXPECT_EQ(store.getInt("low"), -Store::largest);
}

}  // namespace
}  // namespace game
