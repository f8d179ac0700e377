/*
 * Keeps the running game, the slots and the settings as files, and turns a slot name into a file
 * through GetSettings. Work that may fail runs inside TrySave, which logs a SaveError and gives
 * false. LoadSaveFileInfo parses a file into a summary; the three name getters and LoadFile build
 * on it, so each of these calls reads the file anew. No state is kept here between calls.
 */
#include "tower/save/SaveSlots.h"

#include "platform/base/Device.h"
#include "platform/base/Strings.h"
#include "platform/storage/SaveJson.h"
#include "tower/rules/HeroStats.h"
#include "tower/save/TrySave.h"
#include "tower/widgets/TowerUi.h"

namespace {

constexpr const char* SETTINGS_FILE = "SettingSave";

// Throws SaveError when the record has no usable hero, which is how LoadSaveFileInfo comes to mark
// a file as damaged. A record without a "game" entry counts as "24", and one without "difficult"
// as "classic".
SaveInfo Summarise(const SaveFile& file) {
    const SaveData data = SaveData::Parse(file.ReadRaw(), SaveSlots::RECORD_KEY);
    const auto hero = HeroStats::FromAttr(data.Get<std::vector<int>>("PlayerAttr"));
    if (!hero)
        throw SaveError(file.Path() + " holds no hero");
    return {.level = hero->LEVEL,
            .floorNum = data.Get("PlayerFloorNum", 0),
            .HP = hero->HP,
            .ATK = hero->ATK,
            .DEF = hero->DEF,
            .timestamp = file.Timestamp(),
            .saveName = data.Get("saveName", ""),
            .game = data.Get("game", "24"),
            .difficult = data.Get("difficult", "classic")};
}

} // namespace

std::string SaveSlots::saveDirectory() {
    return Device::DataDir() + "/save";
}

SaveFile SaveSlots::GetSettings(const std::string& name) {
    // The default SaveFile is the running game; a named one lies under "save/".
    return name.empty() ? SaveFile() : SaveFile("save/" + name);
}

bool SaveSlots::Exists(const std::string& name) {
    return GetSettings(name).Exists();
}

bool SaveSlots::Delete(const std::string& name) {
    return TrySave([&] { GetSettings(name).Delete(); });
}

std::optional<SaveInfo> SaveSlots::LoadSaveFileInfo(const std::string& name) {
    if (!Exists(name))
        return std::nullopt;
    SaveInfo info;
    // When Summarise throws, the assignment never happens: info keeps its defaults and only the
    // damaged flag tells the caller. A missing file has already been answered with nullopt.
    const bool readable = TrySave([&] { info = Summarise(GetSettings(name)); });
    info.damaged = !readable;
    return info;
}

std::string SaveSlots::GetSaveName(const std::string& name) {
    return LoadSaveFileInfo(name).value_or(SaveInfo{}).saveName;
}

std::string SaveSlots::GetSaveGame(const std::string& name) {
    return LoadSaveFileInfo(name).value_or(SaveInfo{}).game;
}

std::string SaveSlots::GetSaveDifficult(const std::string& name) {
    return LoadSaveFileInfo(name).value_or(SaveInfo{}).difficult;
}

bool SaveSlots::Rename(const std::string& slot, const std::string& displayName) {
    if (Strings::Length(displayName) > MAX_NAME_LENGTH || !Exists(slot))
        return false;
    const ::SaveFile file = GetSettings(slot);
    SaveData data;
    // Reading and writing are two separate steps, so that only a failed write reaches Report. A
    // throw in here comes before the write and leaves the file as it was.
    const bool readable = TrySave([&] {
        data = file.Read();
        data.Set("saveName", displayName);
        // A 50-floor game carries its name inside its record as well.
        if (data.Has(RECORD_KEY)) {
            // This is a copy of the record, so the changed name counts only once the copy is set
            // back into data.
            auto record = data.Get<Json>(RECORD_KEY);
            if (!record.is_object())
                throw SaveError(file.Path() + " holds no game");
            record["saveName"] = displayName;
            data.Set(RECORD_KEY, record);
        }
    });
    return readable && Report(TrySave([&] { file.Write(data); }));
}

bool SaveSlots::LoadFile(const std::string& slot) {
    Log::Info("加载文件{}", slot);
    const auto info = LoadSaveFileInfo(slot);
    // The summary is checked before copying, so that a damaged slot does not replace the running
    // game.
    return info && !info->damaged && TrySave([&] { GetSettings(slot).CopyTo(SaveFile()); });
}

bool SaveSlots::CopyToSlot(const std::string& slot) {
    // Copies the file on disk, so progress that is only in memory must be written first.
    return TrySave([&] { SaveFile().CopyTo(GetSettings(slot)); });
}

SaveSettingInfo SaveSlots::LoadSetting() {
    SaveSettingInfo info;
    TrySave([&] {
        const SaveData data = SaveFile(SETTINGS_FILE).Read();
        // The four values are gathered before info is assigned, so a throw on the way leaves all
        // the defaults in place. A single absent key falls back to its own default.
        info = {data.Get("musicVolume", info.musicVolume),
                data.Get("soundVolume", info.soundVolume),
                data.Get("isBattleTipToggle", info.isBattleTipToggle),
                data.Get("showLinjie", info.showLinjie)};
    });
    return info;
}

bool SaveSlots::SaveSetting(const SaveSettingInfo& info) {
    SaveData data;
    data.Set("musicVolume", info.musicVolume);
    data.Set("soundVolume", info.soundVolume);
    data.Set("isBattleTipToggle", info.isBattleTipToggle);
    data.Set("showLinjie", info.showLinjie);
    return TrySave([&] { SaveFile(SETTINGS_FILE).Write(data); });
}

bool SaveSlots::Report(bool saved) {
    // Hands the result on unchanged, so that a caller can return it directly.
    if (!saved) {
        TowerUi::Tip(FAILED_TEXT);
    }
    return saved;
}
