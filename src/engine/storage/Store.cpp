#include "engine/storage/Store.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct DamagedFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Renames the file and its journal to a name that no earlier casualty has.
fs::path setAside(const fs::path& file) {
    fs::path aside;
    for (int n = 1; aside.empty() || fs::exists(aside); ++n) {
        aside = file.string() + ".damaged-" + std::to_string(n);
    }
    for (const std::string suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside.string() + suffix);
    }
    return aside;
}

}  // namespace

class Store::Database {
public:
    explicit Database(const fs::path& file) {
        sqlite3* handle = nullptr;
        const int result = sqlite3_open(file.c_str(), &handle);
        handle_.reset(handle);
        check(result);
        sqlite3_busy_timeout(handle, 1000);
        // With a write-ahead log a commit survives a kill without waiting for the disk.
        execute(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS progress (key TEXT PRIMARY KEY NOT NULL, value)");
        const Statement health = prepare("PRAGMA quick_check");
        if (!step(health) || firstText(health) != "ok") throw DamagedFile("it fails its integrity check");
    }

    // A value of another type counts as never written.
    auto readAll() {
        decltype(Store::values_) values;
        const Statement rows = prepare("SELECT key, value FROM progress WHERE typeof(value) = 'integer'");
        while (step(rows)) values[firstText(rows)] = sqlite3_column_int64(rows.get(), 1);
        return values;
    }

    void write(const std::string& key, std::int64_t value) {
        const Statement row = prepare("INSERT OR REPLACE INTO progress (key, value) VALUES (?, ?)");
        sqlite3_bind_text(row.get(), 1, key.c_str(), -1, nullptr);
        sqlite3_bind_int64(row.get(), 2, value);
        step(row);
    }

    void execute(const char* sql) { check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    static std::string firstText(const Statement& row) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), 0));
        return text ? text : "";
    }

    int check(int result) {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        const char* message = sqlite3_errmsg(handle_.get());
        const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
        if (damaged) throw DamagedFile(message);
        throw std::runtime_error(message);
    }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    bool step(const Statement& statement) { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, sqlite3_close};
};

Store::Store(const std::optional<std::string>& folder) {
    if (!folder) return;
    try {
        open(*folder);
    } catch (const std::runtime_error& error) {
        giveUp(*folder + ": " + error.what());
    }
}

Store::~Store() = default;

void Store::open(const std::string& folder) {
    fs::create_directories(folder);
    const fs::path file = fs::path(folder) / fileName;
    try {
        database_ = std::make_unique<Database>(file);
        values_ = database_->readAll();
    } catch (const DamagedFile& error) {
        database_.reset();
        const fs::path aside = setAside(file);
        logError("store", "starting afresh; the damaged file is kept as " + aside.string() + " (" + error.what() + ")");
        database_ = std::make_unique<Database>(file);
    }
}

void Store::giveUp(std::string_view reason) {
    database_.reset();
    logError("store", "progress will not be saved (" + std::string(reason) + ")");
}

std::optional<int> Store::find(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return static_cast<int>(std::clamp<std::int64_t>(found->second, -largest, largest));
}

void Store::setInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
    unsaved_.emplace(key);
}

void Store::flush() {
    if (openTransactions_ > 0) return;
    try {
        if (database_) {
            database_->execute("BEGIN IMMEDIATE");
            for (const std::string& key : unsaved_) database_->write(key, values_[key]);
            database_->execute("COMMIT");
        }
    } catch (const std::runtime_error& error) {
        giveUp(error.what());
    }
    unsaved_.clear();
}

}  // namespace engine
