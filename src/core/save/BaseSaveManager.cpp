/*
 * Writes each record twice, first to a copy whose name ends in ".temp" and then to the save, and
 * falls back on that copy when reading. LoadFile turns to the copy when the save cannot be
 * deciphered; LoadCopyInstead serves a save that decoded but proved unusable. Init has to set the
 * directory before any file is reached, and a codec has to be set before anything is encoded or
 * decoded; both are checked at the point of use.
 */
#include "core/save/BaseSaveManager.h"

#include "platform/base/Device.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"

namespace Deepward {

namespace {

std::string TempName(const std::string& name) {
    return name + ".temp";
}

void FillIfEmpty(std::string& field, const std::string& value) {
    if (field.empty()) {
        field = value;
    }
}

void Stamp(BaseSaveStruct& header, const std::string& name) {
    header.version = Device::AppVersion();
    header.timestamp = std::to_string(DateTime::Now().UnixSeconds());
    header.saveName = name;
    // The init fields are filled only while empty, so they keep the values of the first write
    // through later saves. They copy the version and timestamp, which therefore have to be set
    // above.
    FillIfEmpty(header.initVersion, header.version);
    FillIfEmpty(header.initTimestamp, header.timestamp);
    FillIfEmpty(header.saveShowName, name);
}

} // namespace

void BaseSaveManager::Init() {
    saveDirectory = Device::DataDir() + "/Deepward";
}

SaveFile BaseSaveManager::GetSettings(const std::string& name) const {
    if (saveDirectory.empty()) {
        Fail("the save manager is not initialised");
    }
    return SaveFile(saveDirectory + "/" + (name.empty() ? "temp" : name));
}

void BaseSaveManager::OverrideFileWithRawData(const std::string& name,
                                              std::string_view text) const {
    GetSettings(name).WriteRaw(text);
}

std::optional<BaseSaveManager::LoadedFile>
BaseSaveManager::LoadFile(const std::string& name) const {
    if (!Exists(name)) {
        return std::nullopt;
    }
    try {
        return LoadedFile{ReadLogged(name)};
    } catch (const SaveDecipherError&) {
        // Only a decipher error gets this far. A NewerSaveError passes straight to the caller, so
        // an older copy does not take the place of a newer save.
        if (!HasCopyLogged(name)) {
            // Rethrown rather than answered with an empty result, which would look like a player
            // who has no save yet.
            throw;
        }
    }
    return LoadedFile{ReadCopy(name), true};
}

std::optional<SaveStruct> BaseSaveManager::LoadCopyInstead(const std::string& name,
                                                           std::string_view failure) const {
    Log::Error("[BaseSaveManager] saveName: {}, {}", name, failure);
    if (!HasCopyLogged(name)) {
        return std::nullopt;
    }
    // A completed SaveToFile leaves the same bytes in both files, and the same bytes would only
    // fail again. They differ when the second write did not succeed, or after
    // OverrideFileWithRawData, which writes the save alone.
    if (LoadRawString(TempName(name)) == LoadRawString(name)) {
        Log::Info("[BaseSaveManager] temp save is the same");
        return std::nullopt;
    }
    return ReadCopy(name);
}

bool BaseSaveManager::HasCopyLogged(const std::string& name) const {
    const bool hasCopy = Exists(TempName(name));
    Log::Info("[BaseSaveManager] load save {} error, temp save exists: {}", name,
              hasCopy ? "True" : "False");
    return hasCopy;
}

SaveStruct BaseSaveManager::ReadCopy(const std::string& name) const {
    Log::Info("[BaseSaveManager] try to load temp save");
    SaveStruct record = ReadLogged(TempName(name));
    Log::Info("[BaseSaveManager] load temp save ok, ret save name: {}", record.saveName);
    return record;
}

SaveStruct BaseSaveManager::ReadLogged(const std::string& name) const {
    try {
        return Decode(LoadRawString(name));
    } catch (const SaveError& error) {
        Log::Error("[BaseSaveManager] saveName: {}, {}", name, error.what());
        throw;
    }
}

SaveStruct BaseSaveManager::Decode(std::string_view text) const {
    return Codec().decode(text);
}

// The old copy is replaced, not deleted first: it may be the only sound save there is. The save
// gets the copy's bytes from memory: reading the copy back would wait for the disk to take it.
bool BaseSaveManager::SaveToFile(const std::string& name, SaveStruct& record) const {
    Stamp(record, name);
    // Encoding comes before both writes, so a record that cannot be encoded leaves the files as
    // they were. If the copy's write throws, the save is not touched.
    const std::string text = Codec().encode(record).ToText();
    GetSettings(TempName(name)).WriteRaw(text);
    GetSettings(name).WriteRaw(text);
    return true;
}

const SaveCodec& BaseSaveManager::Codec() const {
    if (codec_.encode == nullptr || codec_.decode == nullptr) {
        Fail("the save manager has no codec");
    }
    return codec_;
}

} // namespace Deepward
