/*
 * Closes folders to the test by changing modes and owners, and drops the capabilities that would
 * let root ignore them. The capability sets read at construction are kept and put back at
 * destruction. Each guard undoes its folder changes while it has the rights to do so, which fixes
 * the order of steps in FixedModes.
 */
#include "support/ClosedFolder.h"

#include <filesystem>
#include <functional>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// Calls `change` on the folder and on everything in it.
void ForEach(const std::string& folder, const std::function<void(const fs::path&)>& change) {
    change(folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Changing permissions follows a link, so its target, perhaps outside the folder, would be
        // changed.
        if (!entry.is_symlink()) {
            change(entry.path());
        }
    }
}

void ChangeWriting(const std::string& folder, fs::perms bits, fs::perm_options how) {
    ForEach(folder, [&](const fs::path& path) { fs::permissions(path, bits, how); });
}

/// The user and group that own a folder of fixed modes.
constexpr uid_t ANOTHER_USER = 65534;
constexpr gid_t ANOTHER_GROUP = 65534;

} // namespace

HeldToPermissions::HeldToPermissions(bool andToOwners) {
    syscall(SYS_capget, &header_, before_);
    __user_cap_data_struct held[2] = {before_[0], before_[1]};
    // Only the effective set shrinks; the permitted set keeps the capability, which lets the
    // destructor raise it again.
    held[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
    if (andToOwners) {
        held[0].effective &= ~(1U << CAP_FOWNER | 1U << CAP_CHOWN);
    }
    syscall(SYS_capset, &header_, held);
}

HeldToPermissions::~HeldToPermissions() {
    syscall(SYS_capset, &header_, before_);
}

ClosedFolder::ClosedFolder(std::string folder) : folder_(std::move(folder)) {
    ChangeWriting(folder_,
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

ClosedFolder::~ClosedFolder() {
    // This runs before held_ is destroyed, which is enough, since an owner may change modes
    // without CAP_DAC_OVERRIDE.
    ChangeWriting(folder_, fs::perms::owner_write, fs::perm_options::add);
}

FixedModes::FixedModes(std::string folder, Writing writing) : folder_(std::move(folder)) {
    const bool open = writing == Writing::Open;
    ForEach(folder_, [&](const fs::path& path) {
        fs::permissions(path, fs::is_directory(path) ? (open ? fs::perms::all : fs::perms(0555))
                                                     : (open ? fs::perms(0666) : fs::perms(0444)));
        if (lchown(path.c_str(), ANOTHER_USER, ANOTHER_GROUP) != 0) {
            throw fs::filesystem_error("cannot give away", path,
                                       std::error_code(errno, std::generic_category()));
        }
    });
    // Comes last, because giving files away needs the capabilities dropped here.
    held_.emplace(true);
}

FixedModes::~FixedModes() {
    // Comes first, as taking files back needs CAP_CHOWN and CAP_FOWNER again.
    held_.reset();
    ForEach(folder_, [](const fs::path& path) {
        lchown(path.c_str(), getuid(), getgid());
        fs::permissions(path,
                        fs::is_directory(path) ? fs::perms::owner_all
                                               : fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add);
    });
}
