/*
 * Runs the service where SQLite cannot use its write-ahead log and checks that accounts, purchases
 * and saves work on a rollback journal instead. LogMemoryRefused imposes one kind of failure for
 * as long as it lives, so it has to exist before the Restart that opens the database. The Journal
 * tests run once for each failure and cover a fresh start, a log left by a kill and a transaction
 * cut off halfway. OnAFatDisk repeats the main path on a real mounted disk.
 */
#include "ServiceTest.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "server/Service.h"
#include "support/ClosedFolder.h"
#include "support/LogMemory.h"
#include "support/TempDir.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

using Failure = LogMemoryRefused::Failure;
using testing::AllOf;
using testing::Each;
using testing::HasSubstr;

std::string JournalModeOf(const std::string& path) {
    return SQLite::Database(path).execAndGet("PRAGMA journal_mode").getString();
}

/// The service on disks where SQLite's write-ahead log cannot have its memory file.
class Journal : public ServiceTest, public testing::WithParamInterface<Failure> {
protected:
    // SQLite names its side files after this path, with -wal, -shm or -journal added, and the
    // tests build their names in the same way.
    std::string DatabasePath() const { return data_ / "service/service.db"; }

    std::string JournalMode() const { return JournalModeOf(DatabasePath()); }

    /// Stops the service as a kill would, with its last transactions in the log alone.
    void Kill() {
        const std::string copy = data_ / "killed";
        // Copied while the service is still running, because closing the last connection moves the
        // log into the file and deletes it. The copies then replace what that orderly stop left
        // behind.
        std::filesystem::copy_file(DatabasePath(), copy);
        std::filesystem::copy_file(DatabasePath() + "-wal", copy + "-wal");
        service_.reset();
        std::filesystem::rename(copy, DatabasePath());
        std::filesystem::rename(copy + "-wal", DatabasePath() + "-wal");
        // The memory file is only an index of the log, which SQLite builds again from the log
        // itself.
        std::filesystem::remove(DatabasePath() + "-shm");
    }

    /// The files of the service's folder that SQLite keeps.
    std::vector<std::string> DatabaseFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data_ / "service")) {
            const std::string name = entry.path().filename();
            if (name.starts_with("service.db")) {
                names.push_back(name);
            }
        }
        // A directory is listed in no particular order, so the names are sorted before they are
        // compared.
        std::ranges::sort(names);
        return names;
    }
};

TEST_P(Journal, ARollbackJournalServesAllThatTheLogWould) {
    // The fixture's service has already made a database on a healthy disk. It is removed so that
    // the first start under the failure creates its own. Removing a file that does not exist is no
    // error here.
    service_.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(DatabasePath() + suffix);
    }
    const LogMemoryRefused refused(GetParam());
    Log::Recorder log(Log::Level::Warning);
    Restart();
    const Player ann = RichPlayer("ann");
    EXPECT_TRUE(Accepted(Ask(ann, "store/useCdKey", {{"cdkey", "WELCOME"}})));
    const int gems = Gems(ann);
    // RichPlayer starts with 500 gems, so the code has added some. The balance is kept as the base
    // for the sums below.
    EXPECT_GT(gems, 500);
    for (const int tower : {1003, 1002}) {
        EXPECT_TRUE(Accepted(Ask(ann, "store/buy", {{"store_id", "2"}}, tower)));
    }
    EXPECT_TRUE(Accepted(
        Ask(ann, "cloudsave/upload", {{"level", "3"}, {"save_data", std::string(2048, 's')}})));
    EXPECT_EQ(Ask(ann, "cloudsave/get", {{"limit", "1"}})["list"].size(), 1);
    // SQLite's name for the rollback journal that is deleted at the end of each transaction.
    EXPECT_EQ(JournalMode(), "delete");

    // A shared server beside it on the same file, each seeing what the other wrote.
    Server::Service shared(Options(), keys_);
    // Calls the second service directly instead of over HTTP, so the form is put together and
    // signed by hand. It uses the login made at the first service, which the second can only know
    // from the shared file.
    const Json bought = Json::parse(shared
                                        .Answer("/api/store/buy",
                                                {Sign({{"store_id", "102"},
                                                       {"uid", ann.at("uid")},
                                                       {"sid", ann.at("sid")},
                                                       {"device_id", ann.at("device_id")}}),
                                                 {}},
                                                url_)
                                        .body);
    EXPECT_TRUE(Accepted(bought));
    // The two purchases above cost 600 together and this one 10. The first service must see what
    // the second has spent.
    EXPECT_EQ(Gems(ann), gems - 600 - 10);
    Restart();
    EXPECT_EQ(Gems(ann), gems - 600 - 10);
    // Neither a log nor a memory file nor a leftover journal may lie beside the database.
    EXPECT_EQ(DatabaseFiles(), std::vector<std::string>{"service.db"});
    // Once for each start, and nothing else.
    EXPECT_THAT(log.Take(),
                testing::ElementsAre(
                    AllOf(HasSubstr(DatabasePath()), HasSubstr("keeps a rollback journal")),
                    HasSubstr("keeps a rollback journal"), HasSubstr("keeps a rollback journal")));
}

TEST_P(Journal, TheLogOfAKillIsMovedIntoTheFileBeforeTheJournalChangesOrLeftWhole) {
    const Player ann = RichPlayer("ann");
    Kill();
    // Makes sure that there are transactions in the log, as the test would otherwise prove
    // nothing.
    ASSERT_GT(std::filesystem::file_size(DatabasePath() + "-wal"), 0);
    const std::string log = Files::Read(DatabasePath() + "-wal");
    {
        const LogMemoryRefused refused(GetParam());
        Log::Recorder lines(Log::Level::Warning);
        // These failures still allow the log to be moved. The 500 gems were in the log, so finding
        // them in a lone service.db shows that it was moved before the mode changed.
        if (GetParam() != Failure::Untruncated) {
            Restart();
            EXPECT_EQ(Gems(ann), 500);
            EXPECT_EQ(JournalMode(), "delete");
            EXPECT_EQ(DatabaseFiles(), std::vector<std::string>{"service.db"});
            return;
        }
        // SQLite cannot move a log into its file without truncating it to its size.
        EXPECT_THAT([&] { Server::Service(Options(), keys_); },
                    testing::ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr(DatabasePath() + "-wal"), HasSubstr("cannot move"))));
        // The service cannot open its database, yet Restart goes through and requests are answered
        // with code 507 instead of old or empty data.
        Restart();
        EXPECT_EQ(Ask(ann, "store/useCdKey", {{"cdkey", "WELCOME"}})["code"], 507);
        // Compared byte for byte: the failed attempts must not have touched the only copy of the
        // last transactions.
        EXPECT_EQ(Files::Read(DatabasePath() + "-wal"), log);
        const std::vector<std::string> told = lines.Take();
        EXPECT_THAT(told, testing::Contains(HasSubstr("cannot move")));
        EXPECT_THAT(told,
                    Each(AllOf(HasSubstr(DatabasePath()), testing::Not(HasSubstr("folder")))));
        // Stopped while the failure still holds, so that the Restart below is the first to open
        // the file on a healthy disk.
        service_.reset();
    }
    // On a disk that can, nothing was lost.
    Restart();
    EXPECT_EQ(Gems(ann), 500);
}

TEST_P(Journal, ATransactionCutOffHalfwayIsNeverReadAsDone) {
    const Player ann = RichPlayer("ann");
    service_.reset();
    const LogMemoryRefused refused(GetParam());
    // This start switches the database to a rollback journal. Stopping again leaves the file to
    // the connection below.
    Restart();
    service_.reset();
    {
        // A transaction whose changes SQLite had begun to write into the file, as a kill leaves
        // it: the journal holds what they replaced.
        SQLite::Database db(DatabasePath(), SQLite::OPEN_READWRITE);
        // With a cache of two pages, the large blob forces SQLite to write changed pages into the
        // file before any commit. The file then holds gems of 0 and the journal the pages with
        // 500.
        db.exec("PRAGMA cache_size = 2; BEGIN; UPDATE accounts SET gems = 0");
        db.exec("INSERT INTO crash_files (time, error, data) VALUES (0, '', zeroblob(200000))");
        ASSERT_TRUE(std::filesystem::exists(DatabasePath() + "-journal"));
        // Copied inside the open transaction, since closing the connection rolls it back and
        // removes the journal.
        std::filesystem::copy_file(DatabasePath(), data_ / "cut");
        std::filesystem::copy_file(DatabasePath() + "-journal", data_ / "cut-journal");
    }
    // Both copies have to be in place together: without its journal the half-written file would
    // pass for a finished one.
    std::filesystem::rename(data_ / "cut", DatabasePath());
    std::filesystem::rename(data_ / "cut-journal", DatabasePath() + "-journal");
    {
        // While the folder is closed the journal cannot be played back. The service must then
        // answer 507 and not report the unfinished balance.
        const ClosedFolder closed(data_.Path());
        Restart();
        EXPECT_EQ(Ask(ann, "app/init")["code"], 507);
    }
    Restart();
    // Once the folder is open again SQLite restores the old pages, so the balance is 500 and not
    // 0.
    EXPECT_EQ(Gems(ann), 500);
}

/// A real FAT disk through FUSE in place of the data folder, which keeps what was in it.
class FatDisk {
public:
    // Each way out before the end leaves the folder with its old contents and a reason in why_.
    // The caller must have stopped the service, as its files are moved away and copied.
    explicit FatDisk(const TempDir& folder) : folder_(folder.Path()) {
        const std::string image = folder_ + ".img";
        const std::string saved = folder_ + ".saved";
        if (geteuid() != 0 || std::system("command -v fusefat mkfs.vfat >/dev/null") != 0) {
            why_ = "needs root, fusefat and dosfstools";
            return;
        }
        const std::string mount = "truncate -s 64M '" + image + "' && mkfs.vfat -F 32 '" + image +
                                  "' >/dev/null && fusefat -o rw+,umask=022 '" + image + "' '" +
                                  folder_ + "' 2>/dev/null";
        // The contents step aside under another name, so that the disk is mounted on an empty
        // folder and a failed mount can be undone by renaming back.
        std::filesystem::rename(folder_, saved);
        std::filesystem::create_directory(folder_);
        if (std::system(mount.c_str()) != 0) {
            std::filesystem::remove(folder_);
            std::filesystem::rename(saved, folder_);
            why_ = "fusefat cannot mount a disk here";
            return;
        }
        // Copied file by file, as the disk keeps no modes.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(saved)) {
            const std::string to = folder_ + "/" + entry.path().lexically_relative(saved).string();
            if (entry.is_directory()) {
                std::filesystem::create_directory(to);
            } else {
                Files::Write(to, Files::Read(entry.path()));
            }
        }
        Files::Settle();
        std::filesystem::remove_all(saved);
        // Set last, as the destructor unmounts and removes the image only for a disk that was
        // really mounted.
        mounted_ = true;
    }
    // A copy would unmount the same folder a second time when destroyed.
    FatDisk(const FatDisk&) = delete;
    FatDisk& operator=(const FatDisk&) = delete;
    ~FatDisk() {
        if (mounted_) {
            std::system(("umount '" + folder_ + "'").c_str());
            std::filesystem::remove(folder_ + ".img");
        }
    }

    /// Why there is none, where there is none.
    const std::string& Why() const { return why_; }

private:
    std::string folder_;
    std::string why_;
    bool mounted_ = false;
};

using OnAFatDisk = ServiceTest;

TEST_F(OnAFatDisk, TheServiceAndASharedServerServeAllOnOneFile) {
    service_.reset();
    // Removed before the disk copies the folder, so that the service creates its database on the
    // FAT disk itself.
    std::filesystem::remove_all(data_ / "service/service.db");
    std::filesystem::remove_all(data_ / "service/service.db-wal");
    std::filesystem::remove_all(data_ / "service/service.db-shm");
    const FatDisk disk(data_);
    if (!disk.Why().empty()) {
        // The folder is back as it was, so the fixture gets a running service again before the
        // test is skipped.
        Restart();
        GTEST_SKIP() << disk.Why();
    }
    // Records errors only, so the check for an empty log at the end does not concern warnings.
    Log::Recorder log(Log::Level::Error);
    Restart();
    const Player ann = RichPlayer("ann");
    EXPECT_TRUE(Accepted(Ask(ann, "store/useCdKey", {{"cdkey", "WELCOME"}})));
    const int gems = Gems(ann);
    for (const int tower : {1003, 1002}) {
        EXPECT_TRUE(Accepted(Ask(ann, "store/buy", {{"store_id", "2"}}, tower)));
    }
    EXPECT_TRUE(Accepted(
        Ask(ann, "cloudsave/upload", {{"level", "3"}, {"save_data", std::string(2048, 's')}})));
    EXPECT_EQ(Ask(ann, "cloudsave/get", {{"limit", "1"}})["list"].size(), 1);
    {
        // The operator's own process on the same file while the service runs.
        const std::string code = Server::Service::IssueDownloadCode(data_.Path(), 10001);
        EXPECT_FALSE(code.empty());
        Server::Service shared(Options(), keys_);
        EXPECT_EQ(shared.Answer("/api/app/init", {Sign(ann), {}}, url_).status, 200);
    }
    EXPECT_EQ(Gems(ann), gems - 600);
    Restart();
    EXPECT_EQ(Gems(ann), gems - 600);
    EXPECT_EQ(JournalModeOf(data_ / "service/service.db"), "delete");
    // Stopped before the log is read, so that errors on closing count too, and before the disk is
    // unmounted at the end of the test, when no file on it may be open.
    service_.reset();
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Disks, Journal,
                         testing::Values(Failure::Unmade, Failure::Ungrown, Failure::Untruncated,
                                         Failure::Absent),
                         [](const testing::TestParamInfo<Failure>& info) {
                             // The text becomes part of the test's name, so each must be unique
                             // and consist of letters and digits.
                             switch (info.param) {
                             case Failure::Unmade:
                                 return "MemoryCannotBeMade";
                             case Failure::Ungrown:
                                 return "MemoryCannotBeGrown";
                             case Failure::Untruncated:
                                 return "NoFileCanBeTruncatedToItsSize";
                             case Failure::Absent:
                                 return "NoSharedMemory";
                             }
                             // An enum can hold a value outside its list, so the function needs a
                             // return after the switch.
                             return "";
                         });

} // namespace
