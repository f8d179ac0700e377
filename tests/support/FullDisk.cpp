#include "support/FullDisk.h"

#include <csignal>
#include <system_error>

namespace {

constexpr rlim_t ROOM_BYTES = 0;

void Limit(const rlimit& limit) {
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        throw std::system_error(errno, std::generic_category(), "setrlimit");
    }
}

} // namespace

FullDisk::FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    // A write past the limit then fails with an error instead of ending the process.
    signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
    Limit({ROOM_BYTES, before_.rlim_max});
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signalBefore_);
}
