/*
 * Answers questions about the installation and keeps two values for the process: the data folder
 * and the id stored in it. SetDataDir must come before DataDir or Id, which otherwise throw.
 */
#include "platform/base/Device.h"

#include "platform/base/Digest.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

#include <cstdlib>
#include <filesystem>
#include <sys/utsname.h>

namespace Device {
namespace {

constexpr std::size_t ID_BYTES = 16;

std::string dataDir;
std::string id;

// An id of the wrong length, such as from an empty file, is replaced; a good one has 32 characters
// for 16 bytes. A failed read skips the write, leaving the file alone, and the fresh id then
// serves until SetDataDir is called.
std::string LoadOrMakeId() {
    const std::string path = DataDir() + "/device-id";
    std::string fresh = Digest::RandomHex(ID_BYTES);
    try {
        if (std::string stored = Files::Exists(path) ? Files::Read(path) : "";
            stored.size() == fresh.size()) {
            return stored;
        }
        Files::Write(path, fresh);
    } catch (const Files::Error& error) {
        Log::Warning("[Device] {}", error.what());
    }
    return fresh;
}

} // namespace

std::string AppVersion() {
    return DEEPWARD_VERSION;
}

std::string AppIdentifier() {
    return "games.deepward.desktop";
}

std::string Model() {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + " " + system.machine;
}

std::string Id() {
    if (id.empty()) {
        id = LoadOrMakeId();
    }
    return id;
}

const std::string& DataDir() {
    if (dataDir.empty()) {
        Fail("the data folder has not been chosen");
    }
    return dataDir;
}

void SetDataDir(const std::string& folder) {
    // Made absolute so that a later change of the working directory does not move it.
    dataDir = std::filesystem::absolute(folder);
    // The id belongs to the folder, so the next Id call reads the new one's.
    id.clear();
}

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/deepward";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share/deepward";
}

std::string ProgramDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace Device
