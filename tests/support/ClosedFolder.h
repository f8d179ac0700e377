#pragma once

#include <linux/capability.h>
#include <string>

/// While it lives, this thread and the threads that it starts are held to the folders'
/// permissions, even as root.
class HeldToPermissions {
public:
    HeldToPermissions();
    HeldToPermissions(const HeldToPermissions&) = delete;
    HeldToPermissions& operator=(const HeldToPermissions&) = delete;
    ~HeldToPermissions();

private:
    __user_cap_header_struct header_{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct before_[2]{};
};

/// While it lives, this thread and the threads that it starts can write nothing in the folder, as
/// if it lay on a disk mounted read-only: each file and folder in it is closed to writing.
class ClosedFolder {
public:
    explicit ClosedFolder(std::string folder);
    ClosedFolder(const ClosedFolder&) = delete;
    ClosedFolder& operator=(const ClosedFolder&) = delete;
    /// Opens everything in it to its owner again.
    ~ClosedFolder();

private:
    HeldToPermissions held_;
    std::string folder_;
};
