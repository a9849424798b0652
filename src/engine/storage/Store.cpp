#include "engine/storage/Store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The write-ahead log and its index, which live beside the file while it is open.
constexpr std::array journals{"-wal", "-shm"};

// The file is at fault: it is damaged, or it holds something other than our table, or its own
// rules refuse a write. It is set aside, and progress goes on in a fresh one.
struct DamagedFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool isTheFilesFault(int result) {
    switch (result & 0xff) {
        case SQLITE_ERROR:
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_SCHEMA:
        case SQLITE_CONSTRAINT:
        case SQLITE_MISMATCH:
        case SQLITE_TOOBIG:
        case SQLITE_RANGE:
        case SQLITE_FORMAT: return true;
        default: return false;  // A full disk, a lock, a folder that cannot be written...
    }
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) { return file.string() + std::string(suffix); }

// Renames the file and its journal to a name that no earlier casualty has.
fs::path setAside(const fs::path& file) {
    fs::path aside;
    for (int n = 1; aside.empty() || fs::exists(aside); ++n) {
        aside = file.string() + ".damaged-" + std::to_string(n);
    }
    for (const std::string_view suffix : {"", journals[0], journals[1]}) {
        if (fs::exists(withSuffix(file, suffix))) fs::rename(withSuffix(file, suffix), withSuffix(aside, suffix));
    }
    return aside;
}

// Whether this process may change the file and make or change its journals beside it.
bool canWrite(const fs::path& file) {
    const auto mayWrite = [](const fs::path& path) { return access(path.c_str(), W_OK) == 0; };
    if (!mayWrite(file.parent_path())) return false;
    return std::ranges::all_of(std::array{file, withSuffix(file, journals[0]), withSuffix(file, journals[1])},
                               [&](const fs::path& path) { return !fs::exists(path) || mayWrite(path); });
}

// A copy of the file and its log in a folder of its own, gone with this object.
class Snapshot {
public:
    explicit Snapshot(const fs::path& file) {
        std::string folder = (fs::temp_directory_path() / "marblewick-XXXXXX").string();
        if (!mkdtemp(folder.data())) throw std::runtime_error("no folder for a copy of it");
        folder_ = folder;
        fs::copy_file(file, copy());
        const fs::path log = withSuffix(file, journals[0]);
        if (fs::exists(log)) fs::copy_file(log, withSuffix(copy(), journals[0]));
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    ~Snapshot() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path copy() const { return folder_ / "copy.sqlite"; }

private:
    fs::path folder_;
};

}  // namespace

class Store::Database {
public:
    // The file is checked before anything is written, so that a file set aside is kept as found.
    explicit Database(const fs::path& file) {
        sqlite3* handle = nullptr;
        const int result = sqlite3_open(file.c_str(), &handle);
        handle_.reset(handle);
        check(result);
        sqlite3_busy_timeout(handle, 1000);
        checkHealth();
        checkTable();
        // With a write-ahead log a commit survives a kill without waiting for the disk.
        execute(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS progress (key TEXT PRIMARY KEY NOT NULL, value)");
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

    void checkHealth() {
        const Statement health = prepare("PRAGMA quick_check");
        if (!step(health) || firstText(health) != "ok") throw DamagedFile("it fails its integrity check");
    }

    // Either there is no `progress` yet, or it is the table that this store makes: a text key that
    // is the primary key, and a value.
    void checkTable() {
        std::string kind;
        {
            const Statement row = prepare("SELECT type FROM sqlite_master WHERE name = 'progress' COLLATE NOCASE");
            if (!step(row)) return;
            kind = firstText(row);
        }
        if (kind != "table") throw DamagedFile("its progress is a " + kind + ", not a table");

        std::vector<std::string> columns;
        const Statement column = prepare(
            "SELECT name || ':' || upper(type) || CASE WHEN pk THEN ' primary' ELSE '' END FROM "
            "pragma_table_info('progress')");
        while (step(column)) columns.push_back(firstText(column));
        if (columns != std::vector<std::string>{"key:TEXT primary", "value:"}) {
            throw DamagedFile("its progress table has other columns");
        }
    }

    int check(int result) {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        const std::string message = sqlite3_errmsg(handle_.get());
        if (isTheFilesFault(result)) throw DamagedFile(message);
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
    file_ = fs::path(folder) / fileName;
    if (!canWrite(file_)) return readOnly();
    try {
        database_ = std::make_unique<Database>(file_);
        values_ = database_->readAll();
    } catch (const DamagedFile& error) {
        startAfresh(error.what());
    }
}

// What the file holds is read from a copy, so that nothing is left beside it.
void Store::readOnly() {
    std::string reason = file_ + " cannot be written";
    if (fs::exists(file_)) {
        try {
            const Snapshot snapshot(file_);
            values_ = Database(snapshot.copy()).readAll();
        } catch (const std::exception& error) {
            reason += ", nor read (" + std::string(error.what()) + ")";
        }
    }
    giveUp(reason);
}

void Store::startAfresh(std::string_view reason) {
    database_.reset();
    const fs::path aside = setAside(file_);
    logError("store",
             "starting afresh; the damaged file is kept as " + aside.string() + " (" + std::string(reason) + ")");
    database_ = std::make_unique<Database>(file_);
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
        try {
            commit(unsaved_);
        } catch (const DamagedFile& error) {
            // The fresh file is given everything, not only what this flush brought.
            startAfresh(error.what());
            std::set<std::string> everything;
            for (const auto& [key, value] : values_) everything.insert(key);
            commit(everything);
        }
    } catch (const std::runtime_error& error) {
        giveUp(error.what());
    }
    unsaved_.clear();
}

// A commit cut short is rolled back when its connection closes.
void Store::commit(const std::set<std::string>& keys) {
    if (!database_) return;
    database_->execute("BEGIN IMMEDIATE");
    for (const std::string& key : keys) database_->write(key, values_[key]);
    database_->execute("COMMIT");
}

}  // namespace engine
