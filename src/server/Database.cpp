#include "server/Database.h"

#include "platform/base/Log.h"

#include <sqlite3.h>

#include <filesystem>

namespace Server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

// Columns named *_digest hold the SHA-256 of a secret or of an identity, never the value itself.
constexpr const char* SCHEMA = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
PRAGMA foreign_keys = ON;
PRAGMA secure_delete = ON;
BEGIN IMMEDIATE;
CREATE TABLE IF NOT EXISTS accounts (
    uid INTEGER PRIMARY KEY AUTOINCREMENT,
    identity_digest TEXT NOT NULL UNIQUE,
    openid TEXT NOT NULL,
    name TEXT NOT NULL,
    rolename TEXT UNIQUE,
    gems INTEGER NOT NULL DEFAULT 0 CHECK (gems >= 0));
INSERT INTO sqlite_sequence SELECT 'accounts', 10000
    WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'accounts');
CREATE TABLE IF NOT EXISTS logins (
    uid INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    device_digest TEXT NOT NULL,
    sid_digest TEXT NOT NULL,
    PRIMARY KEY (uid, device_digest));
CREATE TABLE IF NOT EXISTS achievements (
    uid INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    app INTEGER NOT NULL,
    id INTEGER NOT NULL,
    time INTEGER NOT NULL,
    PRIMARY KEY (uid, app, id));
CREATE TABLE IF NOT EXISTS videos (
    uid INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    order_id TEXT NOT NULL,
    offer TEXT NOT NULL,
    day INTEGER NOT NULL,
    paid INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (uid, order_id));
CREATE TABLE IF NOT EXISTS claims (
    uid INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    good INTEGER NOT NULL,
    day INTEGER NOT NULL,
    count INTEGER NOT NULL,
    last_time INTEGER NOT NULL,
    PRIMARY KEY (uid, good));
CREATE TABLE IF NOT EXISTS gem_offers (
    device_digest TEXT PRIMARY KEY,
    day INTEGER NOT NULL,
    gems INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS redemptions (
    uid INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    code_digest TEXT NOT NULL,
    PRIMARY KEY (uid, code_digest));
CREATE TABLE IF NOT EXISTS boss_fights (
    id INTEGER PRIMARY KEY,
    period INTEGER NOT NULL,
    boss INTEGER NOT NULL,
    uid INTEGER REFERENCES accounts ON DELETE SET NULL,
    damage INTEGER NOT NULL,
    team TEXT NOT NULL,
    signature TEXT NOT NULL UNIQUE);
CREATE INDEX IF NOT EXISTS boss_fights_by_boss ON boss_fights (period, boss);
CREATE INDEX IF NOT EXISTS boss_fights_by_player ON boss_fights (uid, period);
CREATE TABLE IF NOT EXISTS boss_rewards (
    uid INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    period INTEGER NOT NULL,
    boss INTEGER NOT NULL,
    PRIMARY KEY (uid, period, boss));
CREATE TABLE IF NOT EXISTS cloud_saves (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    uid INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    day INTEGER NOT NULL,
    time INTEGER NOT NULL,
    level INTEGER NOT NULL,
    metadata TEXT NOT NULL,
    size INTEGER NOT NULL,
    data TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS cloud_saves_by_player ON cloud_saves (uid);
CREATE TABLE IF NOT EXISTS download_codes (
    uid INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    code_digest TEXT NOT NULL,
    expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS crash_files (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    uid INTEGER REFERENCES accounts ON DELETE CASCADE,
    time INTEGER NOT NULL,
    error TEXT NOT NULL,
    data BLOB NOT NULL);
COMMIT;
)sql";

/// The bytes of a file, 0 when there is none.
std::uintmax_t BytesOf(const std::string& path) {
    std::error_code none;
    const std::uintmax_t bytes = std::filesystem::file_size(path, none);
    return none ? 0 : bytes;
}

/// The file as a URI for reading alone. SQLite reads a database in WAL mode through a memory file
/// beside it, which a folder that takes no writes may lack and cannot make or change. While no
/// log of later transactions lies beside the database, its file alone holds them all, and it is
/// read as a file that nothing changes, which needs no memory file; else the log is read through
/// the memory file as it stands.
std::string ReadOnlyUri(const std::string& path) {
    std::string uri = "file://";
    for (const char character : std::filesystem::absolute(path).string()) {
        if (character == '%' || character == '?' || character == '#') {
            constexpr const char* HEX = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(character);
            uri += {'%', HEX[byte / 16], HEX[byte % 16]};
        } else {
            uri += character;
        }
    }
    return uri + (BytesOf(path + "-wal") == 0 ? "?immutable=1" : "?readonly_shm=1");
}

/// Whether a file lies there that holds no byte, neither in itself nor in a log beside it.
bool IsEmptyFile(const std::string& path) {
    return std::filesystem::exists(path) && BytesOf(path) == 0 && BytesOf(path + "-wal") == 0;
}

} // namespace

Database::Database(const std::string& path, Access access)
    : isReadOnly_(access == Access::ReadOnly), wasEmpty_(IsEmptyFile(path)),
      connection_(isReadOnly_ ? ReadOnlyUri(path) : path,
                  isReadOnly_ ? SQLite::OPEN_READONLY | SQLite::OPEN_URI
                              : SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                  BUSY_TIMEOUT_MS) {
    if (!isReadOnly_) {
        connection_.exec(SCHEMA);
        if (wasEmpty_) {
            // As a first start on a full disk leaves it, or a file emptied since: whatever it
            // held is gone, so the logins that players keep name no account here.
            Log::Warning("[Service] {} was empty, and is taken as a new database", path);
        }
    } else if (connection_.execAndGet("SELECT count(*) FROM sqlite_schema").getInt() == 0) {
        // As a file that a full disk let be made but not filled.
        throw SQLite::Exception("it holds no tables yet", SQLITE_CANTOPEN);
    }
}

SQLite::Statement& Database::Prepare(const char* sql) {
    return statements_.try_emplace(sql, connection_, sql).first->second;
}

Transaction::Transaction(Database& database) : database_(database) {
    // Read-only, the first statement that would write fails instead.
    database_.Run(database_.IsReadOnly() ? "BEGIN" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (committed_) {
        return;
    }
    try {
        database_.Run("ROLLBACK");
    } catch (const SQLite::Exception&) {
        // Harmless: after a full disk or an I/O error SQLite has rolled back by itself.
    }
}

void Transaction::Commit() {
    database_.Run("COMMIT");
    committed_ = true;
}

} // namespace Server
