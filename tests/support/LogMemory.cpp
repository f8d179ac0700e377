/*
 * Puts a shim in front of SQLite's default file system so that chosen operations fail on demand.
 * Open lets the disk open the file, then swaps the file's method table for a copy in which only
 * truncation and memory mapping are replaced. Those two consult the failure in force at each call
 * and otherwise pass on to the disk's own methods.
 */
#include "support/LogMemory.h"

#include <sqlite3.h>

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

std::atomic<std::optional<LogMemoryRefused::Failure>> failing;
sqlite3_vfs* disk = nullptr;
sqlite3_vfs shim;

/// The methods of a file as the disk gives them, by the file's own methods in this shim.
std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> diskMethods;
/// The shim's methods, by the disk's and whether they offer shared memory.
std::map<std::pair<const sqlite3_io_methods*, bool>, sqlite3_io_methods> shimMethods;
std::mutex methodsMutex;

// The file now points at the shim's table, so the disk's table has to be looked up by that
// address.
const sqlite3_io_methods& DiskMethods(sqlite3_file* file) {
    const std::lock_guard lock(methodsMutex);
    return *diskMethods.at(file->pMethods);
}

int MapMemory(sqlite3_file* file, int region, int bytes, int extend, void volatile** memory) {
    // No failure and Absent share a path: Absent works through the table chosen in Open, not here.
    switch (failing.load().value_or(LogMemoryRefused::Failure::Absent)) {
    case LogMemoryRefused::Failure::Unmade:
        return SQLITE_CANTOPEN;
    case LogMemoryRefused::Failure::Ungrown:
        return SQLITE_IOERR_SHMSIZE;
    case LogMemoryRefused::Failure::Untruncated:
        // SQLite lays a new memory file out by truncation.
        return SQLITE_IOERR_SHMOPEN;
    case LogMemoryRefused::Failure::Absent:
        break;
    }
    return DiskMethods(file).xShmMap(file, region, bytes, extend, memory);
}

int Truncate(sqlite3_file* file, sqlite3_int64 bytes) {
    const sqlite3_io_methods& methods = DiskMethods(file);
    sqlite3_int64 size = 0;
    // Only real shrinking passes: with 4096 bytes in the file, a cut to 4096 fails and a cut to 0
    // succeeds.
    if (failing.load() == LogMemoryRefused::Failure::Untruncated &&
        methods.xFileSize(file, &size) == SQLITE_OK && bytes >= size) {
        return SQLITE_IOERR_TRUNCATE;
    }
    return methods.xTruncate(file, bytes);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    const int result = disk->xOpen(disk, name, file, flags, outFlags);
    if (result != SQLITE_OK || file->pMethods == nullptr) {
        return result;
    }
    const bool offersMemory = failing.load() != LogMemoryRefused::Failure::Absent;
    const std::lock_guard lock(methodsMutex);
    // Open files keep pointers to these entries, which stay valid because a map does not move its
    // elements when it grows.
    const auto [entry, isNew] = shimMethods.try_emplace({file->pMethods, offersMemory});
    sqlite3_io_methods& methods = entry->second;
    if (isNew) {
        methods = *file->pMethods;
        methods.xTruncate = Truncate;
        methods.xShmMap = MapMemory;
        if (!offersMemory) {
            // Without the methods of shared memory, and of mapping the file.
            methods.iVersion = 1;
        }
        // Must be recorded before the file's pointer is replaced below, or the lookup would lead
        // back to the shim.
        diskMethods[&methods] = file->pMethods;
    }
    file->pMethods = &methods;
    return result;
}

} // namespace

LogMemoryRefused::LogMemoryRefused(Failure failure) {
    if (disk == nullptr) {
        // Found before the shim is registered as the default; afterwards this would return the
        // shim itself.
        disk = sqlite3_vfs_find(nullptr);
        shim = *disk;
        shim.zName = "log-memory-refused";
        shim.xOpen = Open;
    }
    if (failing.exchange(failure)) {
        throw std::logic_error("the log's memory is refused already");
    }
    // The 1 makes it the default, so connections that name no file system use it.
    sqlite3_vfs_register(&shim, 1);
}

LogMemoryRefused::~LogMemoryRefused() {
    sqlite3_vfs_unregister(&shim);
    failing = std::nullopt;
}
