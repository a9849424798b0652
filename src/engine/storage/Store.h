// Saved progress: integers and booleans by key, kept in an SQLite file.
//
// Trouble with the file never stops the game. A damaged file, or one that refuses our writes, is set
// aside and a fresh one begun with every value. Where nothing can be written, what the file holds is
// read all the same, and the values last for this run. Either way one line is logged.
//
// What one step of the game sets is saved together: inside a `Transaction` flushes wait, and the
// outermost one to end writes everything in a single commit, so a kill keeps all of it or none.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Store {
public:
    static constexpr std::string_view fileName = "progress.sqlite";
    // Values are read within plus or minus this, which leaves room to add to them.
    static constexpr int largest = 1'000'000'000;

    // Without a folder the values are kept in memory.
    explicit Store(const std::optional<std::string>& folder = std::nullopt);
    ~Store();

    std::optional<int> find(std::string_view key) const;
    int getInt(std::string_view key) const { return find(key).value_or(0); }
    bool getBool(std::string_view key) const { return getInt(key) != 0; }

    void setInt(std::string_view key, int value);  // A boolean is 0 or 1.
    // Once this returns, what was set survives the death of the process; inside a transaction,
    // once the outermost has ended.
    void flush();

    class Transaction;

private:
    class Database;

    void open(const std::string& folder);
    void readOnly();
    void startAfresh(std::string_view reason);
    void giveUp(std::string_view reason);
    void commit(const std::set<std::string>& keys);

    std::map<std::string, std::int64_t, std::less<>> values_;
    std::set<std::string> unsaved_;
    std::string file_;
    std::unique_ptr<Database> database_;
    int openTransactions_ = 0;
};

class Store::Transaction {
public:
    explicit Transaction(Store& store) : store_(store) { ++store_.openTransactions_; }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction() {
        if (--store_.openTransactions_ == 0) store_.flush();
    }

private:
    Store& store_;
};

}  // namespace engine
