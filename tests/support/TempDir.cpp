/*
 * Makes a uniquely named temporary folder, and ignores errors on removal because a destructor must
 * not throw.
 */
#include "support/TempDir.h"

#include "platform/base/Error.h"

#include <cstdlib>
#include <filesystem>

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "deepward-XXXXXX") {
    if (mkdtemp(path_.data()) == nullptr) {
        Fail("cannot make {}", path_);
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
