#pragma once

/// While it lives, SQLite's write-ahead log cannot have its memory file in this process, as on a
/// disk that cannot make, grow or map it: a FAT disk through FUSE, some network shares.
class LogMemoryRefused {
public:
    enum class Failure {
        /// The memory file cannot be made.
        Unmade,
        /// It cannot be grown.
        Ungrown,
        /// As on a FAT disk through FUSE, no file can be grown or kept at its size by truncation,
        /// so that the memory file cannot be laid out, nor the log moved into its database.
        Untruncated,
        /// The disk offers no shared memory at all, and SQLite refuses the log.
        Absent,
    };

    explicit LogMemoryRefused(Failure failure);
    LogMemoryRefused(const LogMemoryRefused&) = delete;
    LogMemoryRefused& operator=(const LogMemoryRefused&) = delete;
    /// Files opened meanwhile work as on any disk again.
    ~LogMemoryRefused();
};
