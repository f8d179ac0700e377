/*
 * Resolves the path of a save file once, then reads, writes, copies or deletes what lies there.
 * Parsed reads and writes pass through the raw ones, which turn file errors into a SaveError. A
 * commit reads the stored values, merges its own over them and writes the whole file back.
 */
#include "platform/storage/SaveFile.h"

#include "platform/base/Device.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace {

constexpr const char* DEFAULT_FILE = "SaveFile";

template <class Operation>
auto WithSaveErrors(Operation operation) {
    try {
        return operation();
    } catch (const Files::Error& error) {
        ThrowSaveError(error);
    }
}

} // namespace

SaveFile::SaveFile() : SaveFile(DEFAULT_FILE) {}

SaveFile::SaveFile(const std::string& path)
    : path_(path.starts_with('/') ? path : WithSaveErrors([&] {
          return Files::Inside(Device::DataDir(), path);
      })) {}

bool SaveFile::Exists() const {
    return Files::Exists(path_);
}

DateTime SaveFile::Timestamp() const {
    return WithSaveErrors([&] { return Files::ModifiedTime(path_); });
}

SaveData SaveFile::Read() const {
    // A missing file gives no values, so its absence is checked before a read that would fail.
    return Exists() ? SaveData::Parse(ReadRaw()) : SaveData();
}

void SaveFile::Write(const SaveData& data) const {
    WriteRaw(data.ToText());
}

std::string SaveFile::ReadRaw() const {
    return WithSaveErrors([&] { return Files::Read(path_); });
}

void SaveFile::WriteRaw(std::string_view bytes) const {
    WithSaveErrors([&] { Files::Write(path_, bytes); });
}

void SaveFile::CopyTo(const SaveFile& target) const {
    // The bytes are copied unparsed, so a damaged file can be copied too.
    target.WriteRaw(ReadRaw());
}

void SaveFile::Delete() const {
    WithSaveErrors([&] { Files::Remove(path_); });
}

SaveData SaveFile::ReadOrSetAside() const {
    try {
        // Only undecipherable bytes are handled here; a failed read still reaches the caller.
        return Read();
    } catch (const SaveDecipherError& error) {
        Log::Warning("[SaveFile] {}: {}", path_, error.what());
        SetAside();
        return {};
    }
}

void SaveFile::SetAside() const {
    try {
        // The copy comes first: if it fails, the delete is skipped and the file remains.
        CopyTo(SaveFile(path_ + ".damaged"));
        Delete();
    } catch (const SaveError& error) {
        // Left where it is, it still counts as missing, and the next write replaces it.
        Log::Warning("[SaveFile] cannot set {} aside: {}", path_, error.what());
    }
}

void SaveWriter::Commit() const {
    // A damaged file throws here, before anything is written.
    SaveData stored = file_.Read();
    stored.Merge(*this);
    file_.Write(stored);
}
