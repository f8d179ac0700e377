#pragma once

#include "core/I_Manager.h"
#include "core/save/SaveCodec.h"
#include "platform/storage/SaveFile.h"

#include <optional>
#include <string>

namespace Deepward {

/// The main game's save files. A record goes to a temporary copy first and then replaces the save,
/// each step atomically, and a save that cannot be deciphered is read from that copy instead.
class BaseSaveManager : public I_Manager {
public:
    /// Must precede the first load or save.
    void SetCodec(SaveCodec codec) { codec_ = codec; }
    void Init() override;
    void Dispose() override {}
    virtual bool Save(const std::string& name) = 0;
    virtual bool Load(const std::string& name) = 0;

    SaveFile GetSettings(const std::string& name) const;
    std::string GetPath(const std::string& name) const { return GetSettings(name).Path(); }
    bool Exists(const std::string& name) const { return GetSettings(name).Exists(); }
    void Delete(const std::string& name) const { GetSettings(name).Delete(); }
    std::string LoadRawString(const std::string& name) const { return GetSettings(name).ReadRaw(); }
    /// Writes whatever it is given; text from outside goes through SaveManager::TryRestore.
    void OverrideFileWithRawData(const std::string& name, std::string_view text) const;

protected:
    struct LoadedFile {
        SaveStruct record;
        /// Whether the record came from the temporary copy, because the save was damaged.
        bool fromCopy = false;
    };

    /// None when the file is missing, even if its temporary copy is there.
    std::optional<LoadedFile> LoadFile(const std::string& name) const;
    /// The temporary copy's record, for a save that was read but could not be played because of
    /// `failure`, which is logged. None when there is no copy or it holds the same bytes.
    std::optional<SaveStruct> LoadCopyInstead(const std::string& name,
                                              std::string_view failure) const;
    /// Stamps the record's header. A failed write throws.
    bool SaveToFile(const std::string& name, SaveStruct& record) const;
    SaveStruct Decode(std::string_view text) const;

    /// Seconds; 0 switches the autosave off.
    int autoSaveInterval = 1;

private:
    SaveStruct ReadLogged(const std::string& name) const;
    bool HasCopyLogged(const std::string& name) const;
    SaveStruct ReadCopy(const std::string& name) const;
    const SaveCodec& Codec() const;

    std::string saveDirectory;
    SaveCodec codec_;
};

} // namespace Deepward
