#include "support/ClosedFolder.h"

#include <filesystem>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// Changes the folder and everything in it.
void ChangeWriting(const std::string& folder, fs::perms bits, fs::perm_options how) {
    fs::permissions(folder, bits, how);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_symlink()) {
            fs::permissions(entry.path(), bits, how);
        }
    }
}

} // namespace

HeldToPermissions::HeldToPermissions() {
    syscall(SYS_capget, &header_, before_);
    __user_cap_data_struct held[2] = {before_[0], before_[1]};
    held[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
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
    ChangeWriting(folder_, fs::perms::owner_write, fs::perm_options::add);
}
