#pragma once

#include <linux/capability.h>
#include <optional>
#include <string>

/// While it lives, this thread and the threads that it starts are held to the folders'
/// permissions, even as root.
class HeldToPermissions {
public:
    /// `andToOwners`: nor may they change the modes or the owner of what another user owns.
    explicit HeldToPermissions(bool andToOwners = false);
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

/// While it lives, the folder and everything in it belong to another user, with modes that this
/// thread and the threads that it starts may use but not change: chmod and chown answer EPERM,
/// as on a FAT stick, a share or a FUSE folder. Open, they may write there; closed, nobody may,
/// as on such a disk mounted read-only. Group and others hold bits either way, as such disks show.
class FixedModes {
public:
    enum class Writing { Open, Closed };

    FixedModes(std::string folder, Writing writing);
    FixedModes(const FixedModes&) = delete;
    FixedModes& operator=(const FixedModes&) = delete;
    /// Gives everything back to this user, open to it.
    ~FixedModes();

private:
    std::string folder_;
    std::optional<HeldToPermissions> held_;
};
