/*
 * Tries file operations on a real disk, where Write prepares a partial file beside its target and
 * a later rename on another thread puts it in place. Any operation on a path must therefore wait
 * for that path's pending rename, and Settle waits for them all. Reads that bypass Files show what
 * is truly on the disk. Failures come from obstacles that live for one scope, and the tests check
 * both the error and what was left behind. The last tests cover names from outside and text
 * helpers.
 */
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "support/ClosedFolder.h"
#include "support/FullDisk.h"
#include "support/TempDir.h"

#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <optional>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing::ElementsAre;

/// What another program finds on the disk, not asking Files.
std::string ReadFromOutside(const std::string& path) {
    std::ostringstream bytes;
    // A file that cannot be opened reads as empty, the same as an empty file.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

/// While it lives, the file cannot be replaced, renamed or removed, by anyone.
class Immutable {
public:
    explicit Immutable(const std::string& path)
        : file_(open(path.c_str(), O_RDONLY | O_CLOEXEC)), set_(SetFlag(true)) {}
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    ~Immutable() {
        // Must be cleared before the folder is deleted, so an instance is declared after its
        // TempDir and dies first.
        SetFlag(false);
        close(file_);
    }
    /// False where the file system or the user cannot do this.
    bool IsSet() const { return set_; }

private:
    bool SetFlag(bool on) const {
        int flags = 0;
        // Reads the flags first, so that only the one bit changes and the file's others stay. A
        // descriptor that failed to open fails here too, and leaves IsSet false.
        if (ioctl(file_, FS_IOC_GETFLAGS, &flags) != 0) {
            return false;
        }
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ioctl(file_, FS_IOC_SETFLAGS, &flags) == 0;
    }

    // Must stay declared before set_: members are initialised in this order, and SetFlag needs the
    // open descriptor.
    int file_;
    bool set_;
};

} // namespace

TEST(Files, EveryOperationSeesTheLatestWrite) {
    const TempDir folder;
    const std::string save = folder / "slots/save";
    // Renames run on another thread: many rounds give a missing wait its chance to show.
    for (int round = 0; round < 50; ++round) {
        const std::string first = std::to_string(round);
        // The two contents differ in each round, such as "7" and "7 and more", so a read that ran
        // ahead of the rename shows the wrong one.
        const std::string second = first + " and more";
        Files::Write(save, first);
        Files::Write(save, second);
        EXPECT_EQ(Files::Read(save), second);
        Files::Write(save, first);
        EXPECT_THAT(Files::List(folder / "slots"), ElementsAre("save"));
        Files::Write(save, second);
        Files::Copy(save, folder / "slots/copy");
        EXPECT_EQ(Files::Read(folder / "slots/copy"), second);
        Files::Write(save, first);
        // The pending rename must not bring the file back after this.
        Files::Remove(folder / "slots");
        EXPECT_FALSE(Files::Exists(save));
        Files::Write(save, first);
        EXPECT_TRUE(Files::Exists(save));
        EXPECT_NO_THROW(Files::ModifiedTime(save));
        Files::Write(save, second);
        // The path leads through a file, so no folder can be made there.
        EXPECT_THROW(Files::MakeFolder(save + "/inside"), Files::Error);
    }
    Files::Write(save, "last");
    // Without this the outside read could run before the last rename.
    Files::Settle();
    EXPECT_EQ(ReadFromOutside(save), "last");
    struct stat status {};
    ASSERT_EQ(stat(save.c_str(), &status), 0);
    // Readable and writable by the owner alone, whatever the umask would allow.
    EXPECT_EQ(status.st_mode & 0777, S_IRUSR | S_IWUSR);
}

TEST(Files, AWriteThatCannotBeMadeThrowsAtOnceAndKeepsTheOldFile) {
    struct Obstacle {
        const char* name;
        std::function<void(const std::string& slots)> make;
        bool keepsTheOldFile = true;
        bool fillsTheDisk = false;
        /// Whether the failure names the disk as its cause.
        bool isUnwritable = false;
    };
    const std::vector<Obstacle> obstacles = {
        {.name = "a folder in the file's place",
         .make =
             [](const std::string& slots) {
                 // Here the old file itself makes way for a folder, so there is no old content
                 // left to compare.
                 Files::Remove(slots + "/save");
                 Files::MakeFolder(slots + "/save/inside");
             },
         .keepsTheOldFile = false},
        {.name = "a folder in the partial file's place",
         .make = [](const std::string& slots) { Files::MakeFolder(slots + "/save.partial"); }},
        {.name = "a full disk",
         .make = [](const std::string&) {},
         .fillsTheDisk = true,
         .isUnwritable = true},
        {.name = "a folder closed to writing",
         .make = [](const std::string& slots) { chmod(slots.c_str(), S_IRUSR | S_IXUSR); },
         .isUnwritable = true},
    };
    for (const Obstacle& obstacle : obstacles) {
        const TempDir folder;
        const std::string slots = folder / "slots";
        Files::Write(slots + "/save", "old");
        // The old file must be in place before the obstacle, or its own rename would meet it.
        Files::Settle();
        obstacle.make(slots);
        // Taken after the obstacle, which may add entries itself. The same list afterwards shows
        // that the failed write left no partial file.
        const std::vector<std::string> before = Files::List(slots);
        {
            // The inner scope lifts the hold and frees the disk before the results are looked at.
            const HeldToPermissions held;
            std::optional<FullDisk> full;
            if (obstacle.fillsTheDisk) {
                full.emplace();
            }
            try {
                Files::Write(slots + "/save", "new");
                ADD_FAILURE() << obstacle.name << " let the file be written";
            } catch (const Files::Error& error) {
                EXPECT_EQ(Files::IsUnwritable(error), obstacle.isUnwritable) << obstacle.name;
            }
        }
        chmod(slots.c_str(), S_IRWXU);
        Files::Settle();
        EXPECT_EQ(Files::List(slots), before) << obstacle.name;
        if (obstacle.keepsTheOldFile) {
            EXPECT_EQ(ReadFromOutside(slots + "/save"), "old") << obstacle.name;
        }
    }
}

// Declared ahead because the next test needs it before its definition.
mode_t ModesOf(const std::string& path);

TEST(Files, AnAppendIsOnTheDiskWhenItReturnsAfterTheWriteBeforeIt) {
    const TempDir folder;
    const std::string log = folder / "kept/log";
    // Also makes the missing folder. No Settle follows, since an append must be on the disk by its
    // return.
    Files::Append(log, "one\n");
    EXPECT_EQ(ReadFromOutside(log), "one\n");
    EXPECT_EQ(ModesOf(log), S_IRUSR | S_IWUSR);
    // Renames run on another thread: many rounds give a missing wait its chance to show.
    for (int round = 0; round < 50; ++round) {
        // If the append did not wait for this write's rename, its line would go into the old file
        // and be replaced along with it. Each write replaces the whole file, so lines do not pile
        // up over the rounds.
        Files::Write(log, "whole\n");
        Files::Append(log, "two\n");
        EXPECT_EQ(ReadFromOutside(log), "whole\ntwo\n") << round;
    }

    for (const bool fillsTheDisk : {true, false}) {
        const HeldToPermissions held;
        std::optional<FullDisk> full;
        std::optional<ClosedFolder> closed;
        if (fillsTheDisk) {
            full.emplace();
        } else {
            closed.emplace(folder.Path());
        }
        try {
            Files::Append(log, "three\n");
            ADD_FAILURE() << "the file took it";
        } catch (const Files::Error& error) {
            EXPECT_TRUE(Files::IsUnwritable(error)) << error.what();
            EXPECT_THAT(error.what(), testing::HasSubstr(log));
        }
    }
    // Neither failure left even a part of its line.
    EXPECT_EQ(ReadFromOutside(log), "whole\ntwo\n");
    EXPECT_THROW(Files::Append(folder / "kept", "into a folder"), Files::Error);
}

TEST(Files, AFailedRenameReachesTheNextOperationOnItsPath) {
    const TempDir folder;
    const std::string save = folder / "save";
    Files::Write(save, "old");
    Files::Write(folder / "other", "other");
    Files::Settle();
    const Immutable locked(save);
    if (!locked.IsSet()) {
        GTEST_SKIP() << "this file system or user cannot make a file immutable";
    }
    // Does not throw: the partial file can be written, and only the later rename fails on the
    // locked target.
    Files::Write(save, "new");
    EXPECT_EQ(Files::Read(folder / "other"), "other");
    // The failure is thrown once, to the first operation on this path; the next read finds the old
    // content. The other path never hears of it.
    EXPECT_THROW(Files::Read(save), Files::Error);
    EXPECT_EQ(Files::Read(save), "old");

    // Nothing asks for it: it is logged once when everything settles, and still thrown.
    Files::Write(save, "new");
    Log::Recorder warnings(Log::Level::Warning);
    Files::Settle();
    Files::Settle();
    EXPECT_THAT(warnings.Take(), ElementsAre(testing::HasSubstr(save)));
    // Logging did not use up the error, so this write throws it and writes nothing.
    EXPECT_THROW(Files::Write(save, "newer"), Files::Error);
    EXPECT_THAT(Files::List(folder.Path()), ElementsAre("other", "save"));
}

TEST(Files, AStaleTemporaryFromAKilledRunDoesNoHarm) {
    const TempDir folder;
    const std::string save = folder / "save";
    // The very name that Write uses for its partial file, which must be overwritten and not taken
    // for an obstacle or a save.
    std::ofstream(folder / "save.partial") << "half of a save";
    EXPECT_FALSE(Files::Exists(save));
    Files::Write(save, "whole");
    EXPECT_EQ(Files::Read(save), "whole");
    EXPECT_THAT(Files::List(folder.Path()), ElementsAre("save"));
}

/// The modes of a file, as the disk shows them.
mode_t ModesOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    // Drops the bits for the kind of file and keeps the nine permission bits.
    return status.st_mode & 0777;
}

TEST(Files, APrivateFolderIsClosedToOthersWhereTheDiskKeepsModesAndMadeWhereItDoesNot) {
    // A folder's modes before and after it is made private. Only the bits of group and others are
    // taken away: 0777 becomes 0700, but 0555 becomes 0500, since the owner gains nothing.
    struct Disk {
        const char* name;
        mode_t before; // of a folder there before, or 0 for none
        std::optional<FixedModes::Writing> fixed;
        mode_t after;
    };
    const std::vector<Disk> disks = {
        {.name = "a new folder", .before = 0, .after = S_IRWXU},
        {.name = "a folder open to all", .before = 0777, .after = S_IRWXU},
        {.name = "a folder closed to writing", .before = 0555, .after = S_IRUSR | S_IXUSR},
        {.name = "a disk that refuses a change of modes",
         .before = 0777,
         .fixed = FixedModes::Writing::Open,
         .after = 0777},
        {.name = "such a disk, read-only",
         .before = 0777,
         .fixed = FixedModes::Writing::Closed,
         .after = 0555},
    };
    for (const Disk& disk : disks) {
        const TempDir folder;
        const std::string state = folder / "state";
        if (disk.before != 0) {
            Files::MakeFolder(state);
            // Set separately, because the umask may take bits from a folder as it is made.
            chmod(state.c_str(), disk.before);
        }
        Log::Recorder warnings(Log::Level::Warning);
        {
            std::optional<FixedModes> fixed;
            if (disk.fixed) {
                fixed.emplace(folder.Path(), *disk.fixed);
            }
            EXPECT_NO_THROW(Files::MakePrivateFolder(state)) << disk.name;
            // The second call meets a folder already dealt with. It must succeed as well, and on a
            // disk that refuses it must not warn again.
            EXPECT_NO_THROW(Files::MakePrivateFolder(state)) << disk.name;
            // Checked while the disk's fixed modes are still in force.
            EXPECT_EQ(ModesOf(state), disk.after) << disk.name;
        }
        // A refusal is told once, naming the folder.
        const std::vector<std::string> told = warnings.Take();
        EXPECT_EQ(told.size(), disk.fixed ? 1 : 0) << disk.name;
        EXPECT_THAT(told, testing::Each(testing::HasSubstr(state))) << disk.name;
    }
    const TempDir folder;
    const ClosedFolder closed(folder.Path());
    // Fixed modes are tolerated, but a folder that cannot be made at all is an error.
    EXPECT_THROW(Files::MakePrivateFolder(folder / "state"), Files::UnwritableError);
}

TEST(Files, NamesFromOutsideStayInTheirFolder) {
    for (const char* name : {"", "/etc/passwd", "..", "a/../../b", "a//b", "a\\b", "a/"}) {
        EXPECT_THROW(Files::Inside("root", name), Files::Error) << name;
    }
    // Two dots inside a longer name are harmless; only a segment that is ".." climbs.
    EXPECT_EQ(Files::Inside("root", "a/b..png"), "root/a/b..png");
}

TEST(Strings, CountCharactersAndSurviveBrokenBytes) {
    // Ten bytes of UTF-8, but four characters.
    EXPECT_EQ(Strings::Length("魔晶x∞"), 4);
    EXPECT_EQ(Strings::Left("魔é😀晶", 3), "魔é😀");
    // The first two bytes begin a three-byte character that never ends and together become one
    // replacement mark; the lone last byte becomes another. The literal is split so that the "a"
    // is not read as part of the hex escape.
    EXPECT_EQ(Strings::Decode("\xE9\xAD"
                              "a\xFF"),
              U"\uFFFDa\uFFFD");
}

TEST(Strings, ReadAndWriteNumbers) {
    EXPECT_EQ(Strings::ParseInt(" -12 "), -12);
    // The last is one more than the largest 32-bit int.
    for (const char* text : {"", "1x", "1.5", "2147483648"}) {
        EXPECT_FALSE(Strings::ParseInt(text)) << text;
    }
    // The shortest text that gives the same float, with no stray digits and, for whole numbers, no
    // point.
    EXPECT_EQ(Strings::FromFloat(0.1F + 0.2F), "0.3");
    EXPECT_EQ(Strings::FromFloat(15), "15");
}
