#include "server/Database.h"

#include "platform/base/Log.h"

#include <sqlite3.h>

#include <fmt/ranges.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace Server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

// Columns named *_digest hold the SHA-256 of a secret or of an identity, never the value itself.
constexpr const char* SCHEMA = R"sql(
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

/// Whether the file's header says that it keeps a rollback journal rather than a log.
bool KeepsRollbackJournal(const std::string& path) {
    // Bytes 18 and 19 of the header are 1 for a rollback journal and 2 for the log.
    constexpr std::size_t VERSION_AT = 18;
    std::ifstream file(path, std::ios::binary);
    char version = 0;
    return file.seekg(VERSION_AT) && file.get(version) && version == 1;
}

/// The file as a URI for reading alone. SQLite reads a database in WAL mode through a memory file
/// beside it, which a folder that takes no writes may lack and cannot make or change. While no
/// log of later transactions lies beside the database, its file alone holds them all, and it is
/// read as a file that nothing changes, which needs no memory file; else the log is read through
/// the memory file as it stands. A file that keeps a rollback journal needs no memory file, and is
/// read with its locks, so that a transaction cut off halfway is never read as done.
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
    if (BytesOf(path + "-wal") > 0) {
        return uri + "?readonly_shm=1";
    }
    return KeepsRollbackJournal(path) ? uri : uri + "?immutable=1";
}

/// Whether a file lies there that holds no byte.
bool IsEmptyFile(const std::string& path) {
    return std::filesystem::exists(path) && BytesOf(path) == 0;
}

/// The files beside a database in which SQLite keeps its transactions until they are in the file.
constexpr const char* LOG_SUFFIXES[] = {"-wal", "-journal"};

/// Moves what lies in the logs beside an emptied database out of SQLite's way, which would delete
/// them, since they belong to the file as it was and cannot be laid on an empty one. Gives the
/// names they are kept under.
std::vector<std::string> KeepLogsOfEmptiedFile(const std::string& path) {
    std::vector<std::string> kept;
    for (const char* suffix : LOG_SUFFIXES) {
        const std::string log = path + suffix;
        if (BytesOf(log) > 0) {
            std::error_code failed;
            std::filesystem::rename(log, log + ".orphaned", failed);
            if (!failed) {
                kept.push_back(log + ".orphaned");
            }
        }
    }
    return kept;
}

enum class LogSupport {
    Works,
    /// The disk cannot make, grow or map the log's memory file, or SQLite refuses the log.
    Refused,
    /// The folder took too few writes to tell.
    Unknown,
};

/// Whether SQLite's failure lies in the log's own files: its memory file could not be made, grown,
/// mapped or locked, or the log itself could not be made, where the database could.
bool IsLogFailure(const SQLite::Exception& error) {
    switch (error.getExtendedErrorCode()) {
    case SQLITE_IOERR_SHMOPEN:
    case SQLITE_IOERR_SHMSIZE:
    case SQLITE_IOERR_SHMMAP:
    case SQLITE_IOERR_SHMLOCK:
        return true;
    default:
        return error.getErrorCode() == SQLITE_CANTOPEN;
    }
}

/// Tries the log on a database of its own beside `path`, which is gone again after, so that the
/// service's file never changes its journal where the log cannot be had: another process may
/// have that file open, and could not read it while it said that it keeps a log.
LogSupport TryLog(const std::string& path) {
    std::string probe = path + "-probe-XXXXXX";
    const int descriptor = mkstemp(probe.data());
    if (descriptor < 0) {
        return LogSupport::Unknown;
    }
    close(descriptor);
    LogSupport support = LogSupport::Unknown;
    try {
        SQLite::Database db(probe, SQLite::OPEN_READWRITE);
        db.exec("PRAGMA synchronous = OFF");
        if (db.execAndGet("PRAGMA journal_mode = WAL").getString() != "wal") {
            support = LogSupport::Refused;
        } else {
            try {
                db.exec("CREATE TABLE probe (x)");
                support = LogSupport::Works;
            } catch (const SQLite::Exception& error) {
                support = IsLogFailure(error) ? LogSupport::Refused : LogSupport::Unknown;
            }
        }
    } catch (const SQLite::Exception&) {
        // As on a full disk: the database itself took no write.
    }
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code none;
        std::filesystem::remove(probe + suffix, none);
    }
    return support;
}

} // namespace

Database::Database(const std::string& path, Access access)
    : isReadOnly_(access == Access::ReadOnly), wasEmpty_(IsEmptyFile(path)),
      connection_(isReadOnly_ ? ReadOnlyUri(path) : path,
                  isReadOnly_ ? SQLite::OPEN_READONLY | SQLite::OPEN_URI
                              : SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                  BUSY_TIMEOUT_MS) {
    if (isReadOnly_) {
        // As a file that a full disk let be made but not filled.
        if (wasEmpty_ ||
            connection_.execAndGet("SELECT count(*) FROM sqlite_schema").getInt() == 0) {
            throw SQLite::Exception("it holds no tables yet", SQLITE_CANTOPEN);
        }
        return;
    }
    const std::vector<std::string> keptLogs =
        wasEmpty_ ? KeepLogsOfEmptiedFile(path) : std::vector<std::string>();
    if (TryLog(path) == LogSupport::Refused) {
        UseRollbackJournal(path);
    } else {
        // Where the log cannot be told to work, the database as it stands says what fails.
        connection_.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    }
    connection_.exec(SCHEMA);
    if (wasEmpty_) {
        // As a first start on a full disk leaves it, or a file emptied since: whatever it
        // held is gone, so the logins that players keep name no account here.
        Log::Warning("[Service] {} was empty, and is taken as a new database{}", path,
                     keptLogs.empty() ? ""
                                      : fmt::format("; what its log held is kept as {}",
                                                    fmt::join(keptLogs, " and ")));
    }
}

void Database::UseRollbackJournal(const std::string& path) {
    // Locked for this connection alone before it first reads, SQLite keeps a log's index in its
    // own memory: so a log that a kill left is read, and moved into the file as the journal
    // changes, with no memory file, while no other process uses the database.
    connection_.exec("PRAGMA locking_mode = EXCLUSIVE");
    try {
        // The journal is deleted after each transaction, which takes only what every disk that
        // takes files does: to make, write and delete one.
        const std::string mode = connection_.execAndGet("PRAGMA journal_mode = DELETE").getString();
        if (mode != "delete") {
            throw SQLite::Exception("SQLite keeps the journal " + mode, SQLITE_ERROR);
        }
    } catch (const SQLite::Exception& error) {
        if (BytesOf(path + "-wal") == 0) {
            throw;
        }
        throw SQLite::Exception(
            fmt::format("its log {}-wal holds transactions that this disk cannot move into it "
                        "({}); both are left as they are, and are whole on a disk that can",
                        path, error.what()),
            error.getExtendedErrorCode());
    }
    // The lock goes with the next read.
    connection_.exec("PRAGMA locking_mode = NORMAL");
    connection_.execAndGet("SELECT count(*) FROM sqlite_schema");
    // A rollback journal is only safe from a power cut when each commit reaches the disk.
    connection_.exec("PRAGMA synchronous = FULL");
    Log::Warning("[Service] {} keeps a rollback journal: this disk cannot hold the memory file "
                 "of SQLite's write-ahead log",
                 path);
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
