#include "platform/base/Files.h"

#include "platform/base/Clock.h"
#include "platform/base/JobThread.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <map>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace Files {
namespace {

/// Whether a write failed with `cause` (an errno value) because the disk would not take it.
bool RefusesWrites(int cause) {
    return cause == ENOSPC || cause == EDQUOT || cause == EFBIG || cause == EROFS ||
           cause == EACCES || cause == EPERM;
}

/// An error of a change to the disk, marked when the disk refused it.
[[noreturn]] void ThrowChangeError(const std::string& message, int cause) {
    if (RefusesWrites(cause)) {
        throw UnwritableError(message);
    }
    throw Error(message);
}

[[noreturn]] void ThrowLastReadError(const std::string& path) {
    throw Error(fmt::format("cannot read {}: {}", path, std::strerror(errno)));
}

[[noreturn]] void ThrowLastWriteError(const std::string& path) {
    const int cause = errno;
    ThrowChangeError(fmt::format("cannot write {}: {}", path, std::strerror(cause)), cause);
}

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) {
            close(number_);
        }
    }
    int Get() const { return number_; }

private:
    int number_;
};

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

void StampWithClock(int file) {
    const std::int64_t now = DateTime::Now().unixMilliseconds;
    const timespec stamp{.tv_sec = now / 1000, .tv_nsec = now % 1000 * 1'000'000};
    const std::array stamps{stamp, stamp};
    futimens(file, stamps.data());
}

/// The file name under which a new file is written before it takes its place.
std::string PartialOf(const std::string& path) {
    return path + ".partial";
}

/// Gives one name to each file, however the caller spelt it.
std::string KeyOf(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored).lexically_normal();
}

/// Which pending renames an operation must wait for.
enum class Reach {
    File,       // the path itself
    Folder,     // the files right inside the path, as a listing sees them
    Everything, // the path and everything below it
    Ancestors,  // the path and every folder above it
};

bool Concerns(const std::string& pendingKey, const std::string& key, Reach reach) {
    switch (reach) {
    case Reach::File:
        return pendingKey == key;
    case Reach::Folder:
        return std::filesystem::path(pendingKey).parent_path() == key;
    case Reach::Everything:
        return pendingKey == key || pendingKey.starts_with(key + '/');
    case Reach::Ancestors:
        return pendingKey == key || key.starts_with(pendingKey + '/');
    }
    return true;
}

/// Puts written files in their places on a thread of its own, since renaming a file over
/// another can wait for the disk to take the new one's data. An operation on a path waits for
/// that path's rename first, and a rename that failed is kept until an operation claims it.
class Renamer {
public:
    void Add(const std::string& partial, const std::string& path) {
        renames_.Add({.partial = partial, .path = path, .key = KeyOf(path)});
    }

    void WaitFor(const std::string& path, Reach reach) {
        const std::string key = KeyOf(path);
        renames_.WaitWhileAny(
            [&](const Rename& rename) { return Concerns(rename.key, key, reach); });
    }

    /// Waits, then throws the failed rename of that path, if there was one.
    void Claim(const std::string& path) {
        WaitFor(path, Reach::File);
        const std::lock_guard lock(mutex_);
        if (failures_.empty()) {
            return;
        }
        if (const auto failed = failures_.find(KeyOf(path)); failed != failures_.end()) {
            const Failure failure = failed->second;
            failures_.erase(failed);
            ThrowChangeError(failure.message, failure.cause);
        }
    }

    /// Forgets the failed renames that a removal makes moot.
    void Forget(const std::string& path) {
        const std::lock_guard lock(mutex_);
        const std::string key = KeyOf(path);
        std::erase_if(failures_, [&](const auto& failure) {
            return Concerns(failure.first, key, Reach::Everything);
        });
    }

    void Settle() {
        renames_.Settle();
        const std::lock_guard lock(mutex_);
        for (auto& [key, failure] : failures_) {
            if (!failure.logged) {
                Log::Warning("[Files] {}", failure.message);
                failure.logged = true;
            }
        }
    }

private:
    struct Rename {
        std::string partial;
        std::string path;
        std::string key;
    };
    struct Failure {
        std::string message;
        int cause = 0; // an errno value
        bool logged = false;
    };

    /// Notes a failure before the rename leaves the queue, so that whoever waited for the
    /// path finds it.
    void Run(const Rename& next) {
        if (rename(next.partial.c_str(), next.path.c_str()) == 0) {
            return;
        }
        const int cause = errno;
        unlink(next.partial.c_str());
        const std::lock_guard lock(mutex_);
        failures_[next.key] = {
            .message = fmt::format("cannot write {}: {}", next.path, std::strerror(cause)),
            .cause = cause};
    }

    std::mutex mutex_;
    std::map<std::string, Failure> failures_;
    /// Last, so that the renames left are run while the failures can still be noted.
    JobThread<Rename> renames_{[this](const Rename& next) { Run(next); }};
};

Renamer& Renames() {
    static Renamer renamer;
    return renamer;
}

} // namespace

bool IsUnwritable(const std::exception& error) {
    return dynamic_cast<const Unwritable*>(&error) != nullptr;
}

bool Exists(const std::string& path) {
    Renames().WaitFor(path, Reach::File);
    return access(path.c_str(), F_OK) == 0;
}

std::string Read(const std::string& path) {
    Renames().Claim(path);
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        ThrowLastReadError(path);
    }
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (const ssize_t count = read(file.Get(), block.data(), block.size())) {
        if (count > 0) {
            bytes.append(block.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            ThrowLastReadError(path);
        }
    }
    return bytes;
}

void Write(const std::string& path, std::string_view bytes) {
    // The rename still under way writes from the same partial file.
    Renames().Claim(path);
    MakeFolder(std::filesystem::path(path).parent_path());
    // The rename would fail later; say so now, as for any other reason not to write.
    if (struct stat status{}; stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = EISDIR;
        ThrowLastWriteError(path);
    }
    const std::string partial = PartialOf(path);
    {
        const Descriptor file(
            open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
        const bool written = file.Get() >= 0 && WriteAll(file.Get(), bytes);
        if (written && Clock::IsVirtual()) {
            StampWithClock(file.Get());
        }
        if (!written) {
            const int cause = errno;
            unlink(partial.c_str());
            errno = cause;
            ThrowLastWriteError(path);
        }
    }
    Renames().Add(partial, path);
}

void Append(const std::string& path, std::string_view bytes) {
    Renames().Claim(path);
    MakeFolder(std::filesystem::path(path).parent_path());
    const Descriptor file(
        open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (file.Get() < 0 || !WriteAll(file.Get(), bytes)) {
        ThrowLastWriteError(path);
    }
    if (Clock::IsVirtual()) {
        StampWithClock(file.Get());
    }
}

void Copy(const std::string& from, const std::string& to) {
    Write(to, Read(from));
}

void Remove(const std::string& path) {
    Renames().WaitFor(path, Reach::Everything);
    Renames().Forget(path);
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error) {
        ThrowChangeError(fmt::format("cannot remove {}: {}", path, error.message()), error.value());
    }
}

void MakeFolder(const std::string& path) {
    if (path.empty()) {
        return;
    }
    Renames().WaitFor(path, Reach::Ancestors);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        ThrowChangeError(fmt::format("cannot make the folder {}: {}", path, error.message()),
                         error.value());
    }
}

void MakePrivateFolder(const std::string& path) {
    namespace fs = std::filesystem;
    MakeFolder(path);
    // Only what others may do is taken away: a folder closed to writing stays closed.
    constexpr fs::perms OTHERS = fs::perms::group_all | fs::perms::others_all;
    std::error_code error;
    const fs::perms modes = fs::status(path, error).permissions();
    if (error || (modes & OTHERS) == fs::perms::none) {
        return;
    }
    fs::permissions(path, OTHERS, fs::perm_options::remove, error);
    if (!error) {
        return;
    }
    static std::mutex mutex;
    static std::set<std::string> told;
    const std::lock_guard lock(mutex);
    if (told.insert(KeyOf(path)).second) {
        Log::Warning("[Files] the disk keeps the modes of {} as they are: {}", path,
                     error.message());
    }
}

std::vector<std::string> List(const std::string& folder) {
    Renames().WaitFor(folder, Reach::Folder);
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

DateTime ModifiedTime(const std::string& path) {
    Renames().Claim(path);
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        ThrowLastReadError(path);
    }
    return {status.st_mtim.tv_sec * 1000 + status.st_mtim.tv_nsec / 1'000'000};
}

void Settle() {
    Renames().Settle();
}

void Settle(const std::string& path) {
    Renames().WaitFor(path, Reach::File);
}

bool StaysInside(std::string_view relativePath) {
    if (relativePath.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) {
        return false;
    }
    return std::ranges::none_of(Strings::Split(relativePath, '/'), [](const std::string& name) {
        return name.empty() || name == "." || name == "..";
    });
}

std::string Inside(const std::string& folder, std::string_view relativePath) {
    if (!StaysInside(relativePath)) {
        throw Error(fmt::format("the name \"{}\" leads out of its folder", relativePath));
    }
    return fmt::format("{}/{}", folder, relativePath);
}

} // namespace Files
