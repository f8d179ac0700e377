#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Server {

/// The service's SQLite file. Statements are literals, prepared once; values are always bound.
class Database {
public:
    /// The result of a query, read row by row. Its statement is free again when it is destroyed.
    class Rows {
    public:
        explicit Rows(SQLite::Statement& statement) : statement_(statement) {}
        Rows(const Rows&) = delete;
        ~Rows() { statement_.tryReset(); }

        bool Next() { return statement_.executeStep(); }
        int Int(int column) const { return statement_.getColumn(column).getInt(); }
        std::int64_t Long(int column) const { return statement_.getColumn(column).getInt64(); }
        std::string Text(int column) const { return statement_.getColumn(column).getString(); }

    private:
        SQLite::Statement& statement_;
    };

    enum class Access { ReadWrite, ReadOnly };

    /// Opens the file, creating it and its tables when needed; a file of no bytes is taken as a
    /// new one, with a warning. It keeps SQLite's write-ahead log, or a rollback journal on a disk
    /// that cannot hold the log's memory file, saying so. Read-only, it takes the file as it
    /// stands, for a folder that takes no writes: each statement that would write fails as
    /// read-only, and a file that holds no tables yet cannot be opened.
    explicit Database(const std::string& path, Access access = Access::ReadWrite);

    bool IsReadOnly() const { return isReadOnly_; }

    template <typename... Values>
    Rows Query(const char* sql, const Values&... values) {
        SQLite::Statement& statement = Prepare(sql);
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, values), ...);
        return Rows(statement);
    }

    /// Returns the number of rows changed.
    template <typename... Values>
    int Run(const char* sql, const Values&... values) {
        Query(sql, values...).Next();
        return connection_.getChanges();
    }

    /// The first value of the first row; none without a row.
    template <typename... Values>
    std::optional<int> Find(const char* sql, const Values&... values) {
        Rows rows = Query(sql, values...);
        return rows.Next() ? std::optional(rows.Int(0)) : std::nullopt;
    }

    /// The first value of a statement that always gives a row.
    template <typename... Values>
    int Get(const char* sql, const Values&... values) {
        return Find(sql, values...).value();
    }

private:
    /// For a disk on which SQLite's write-ahead log cannot be had.
    void UseRollbackJournal(const std::string& path);
    SQLite::Statement& Prepare(const char* sql);

    bool isReadOnly_;
    /// Whether the file held no byte as it was opened.
    bool wasEmpty_;
    SQLite::Database connection_;
    std::map<std::string_view, SQLite::Statement> statements_;
};

/// Undoes everything done to the database during its life unless it is committed. On a writable
/// database it takes the write lock at once, so an operator's command makes a request wait
/// instead of fail.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& database_;
    bool committed_ = false;
};

} // namespace Server
