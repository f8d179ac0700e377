#include "platform/base/Files.h"

#include "platform/base/Clock.h"
#include "platform/base/Strings.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Files {
namespace {

[[noreturn]] void ThrowLastError(std::string_view verb, const std::string& path) {
    throw Error(fmt::format("cannot {} {}: {}", verb, path, std::strerror(errno)));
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

} // namespace

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::string Read(const std::string& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        ThrowLastError("read", path);
    }
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (const ssize_t count = read(file.Get(), block.data(), block.size())) {
        if (count > 0) {
            bytes.append(block.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            ThrowLastError("read", path);
        }
    }
    return bytes;
}

void Write(const std::string& path, std::string_view bytes) {
    MakeFolder(std::filesystem::path(path).parent_path());
    const std::string partial = path + ".partial";
    const Descriptor file(
        open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
    const bool written = file.Get() >= 0 && WriteAll(file.Get(), bytes);
    if (written && Clock::IsVirtual()) {
        StampWithClock(file.Get());
    }
    if (!written || rename(partial.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        unlink(partial.c_str());
        errno = cause;
        ThrowLastError("write", path);
    }
}

void Copy(const std::string& from, const std::string& to) {
    Write(to, Read(from));
}

void Remove(const std::string& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error) {
        throw Error(fmt::format("cannot remove {}: {}", path, error.message()));
    }
}

void MakeFolder(const std::string& path) {
    std::error_code error;
    if (!path.empty()) {
        std::filesystem::create_directories(path, error);
    }
    if (error) {
        throw Error(fmt::format("cannot make the folder {}: {}", path, error.message()));
    }
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

DateTime ModifiedTime(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        ThrowLastError("read", path);
    }
    return {status.st_mtim.tv_sec * 1000 + status.st_mtim.tv_nsec / 1'000'000};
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
