#pragma once

#include <sys/resource.h>

/// While it lives, this process can write no byte to a file, as if its disk were full.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit before_{};
    void (*signalBefore_)(int) = nullptr;
};
