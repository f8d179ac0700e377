#pragma once

#include "platform/base/DateTime.h"
#include "platform/storage/SaveData.h"

/// The place of a save file. Writes are atomic; every failure is a SaveError and leaves the file
/// as it was.
class SaveFile {
public:
    /// The default file.
    SaveFile();
    /// An absolute path, or one below the data folder.
    explicit SaveFile(const std::string& path);

    const std::string& Path() const { return path_; }
    bool Exists() const;
    /// When the file was last written.
    DateTime Timestamp() const;

    /// All values; none when the file is missing. A damaged file throws SaveDecipherError.
    SaveData Read() const;
    /// Makes `data` the whole file.
    void Write(const SaveData& data) const;

    std::string ReadRaw() const;
    void WriteRaw(std::string_view bytes) const;
    void CopyTo(const SaveFile& target) const;
    /// A missing file is no error.
    void Delete() const;

    /// Reads the file. When it cannot be deciphered, it is kept under the name "<path>.damaged"
    /// and counts as missing: for small files that the application can do without. Where no copy
    /// can be made, as on a full disk, it stays in place and still counts as missing.
    SaveData ReadOrSetAside() const;

private:
    void SetAside() const;

    std::string path_;
};

/// Collects values and merges them into a file: keys it did not set keep their stored values.
class SaveWriter : public SaveData {
public:
    explicit SaveWriter(SaveFile file) : file_(std::move(file)) {}

    void Commit() const;

private:
    SaveFile file_;
};
