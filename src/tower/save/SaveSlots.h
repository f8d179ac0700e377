#pragma once

#include "platform/storage/SaveFile.h"
#include "tower/save/SaveInfo.h"
#include "tower/save/SaveSettingInfo.h"

#include <optional>

/// The files that both towers share: the running game, the slots and the settings. The name ""
/// means the running game. Nothing here throws; a failure is logged and answered with false.
class SaveSlots {
public:
    static constexpr int maxSave = 100;
    static constexpr int MAX_NAME_LENGTH = 26;
    static constexpr const char* AUTOSAVE = "autosave";
    /// Holds the whole of a 50-floor game; its summary lies under other keys.
    static constexpr const char* RECORD_KEY = "save";
    static constexpr const char* DAMAGED_TEXT = "存档已损坏，无法读取";
    /// What the player is told when a slot or the running game cannot be written.
    static constexpr const char* FAILED_TEXT = "存档失败，请检查磁盘空间";

    static std::string saveDirectory();
    static ::SaveFile GetSettings(const std::string& name);
    static bool Exists(const std::string& name);
    /// Tells the player nothing: each caller says what could not go, in its own words.
    static bool Delete(const std::string& name);

    /// None when the file is missing.
    static std::optional<SaveInfo> LoadSaveFileInfo(const std::string& name = "");
    /// These three are empty when the file is missing or damaged.
    static std::string GetSaveName(const std::string& name);
    static std::string GetSaveGame(const std::string& name);
    static std::string GetSaveDifficult(const std::string& name);

    /// Refuses a name longer than MAX_NAME_LENGTH, a missing slot and a damaged one quietly (the
    /// slot's button tells of the damage); tells the player when the slot cannot be written.
    static bool Rename(const std::string& slot, const std::string& displayName);
    /// Makes a slot the running game; false when it is missing or damaged.
    static bool LoadFile(const std::string& slot);
    /// Makes the running game a slot.
    static bool CopyToSlot(const std::string& slot);

    static SaveSettingInfo LoadSetting();
    static bool SaveSetting(const SaveSettingInfo& info);

    /// Tells the player when a game or a slot could not be written, with FAILED_TEXT.
    static bool Report(bool saved);
};
