/*
 * Gathers the running game into `game_`, writes it out, and reads it back for the parts of the
 * game that ask. Saving records hero, bag, current floor and story variables before anything is
 * written. Opening reads a slot and verifies it before LoadFile is called, so a damaged save is
 * found early. Floors and variables are then restored from `game_` through the Load methods.
 */
#include "tower/save/SaveLoad.h"

#include "platform/story/Flowchart.h"
#include "tower/DialogManager.h"
#include "tower/GameManager.h"
#include "tower/MapManager.h"
#include "tower/PlayerManager.h"
#include "tower/board/Board.h"
#include "tower/board/BoardHero.h"
#include "tower/save/FloorRecord.h"
#include "tower/save/TrySave.h"

namespace {

// Names of the groups under a floor node whose objects are saved. Capture and Apply must use the
// same list, since Apply destroys objects that are in its groups but not in the record.
constexpr const char* floorElements[] = {"Doors", "Stairs", "Monsters",
                                         "Items", "NPC",    "GridTrigger"};

std::string FloorKey(int floorNum) {
    return "FLOOR_" + std::to_string(floorNum);
}

/// The saved values of the story's public variables; one of another type throws.
std::map<std::string, StoryValue> StoredVariables(const SaveData& game) {
    std::map<std::string, StoryValue> stored;
    for (const auto& [key, variable] : DialogManager::Instance()->flowChat().AllVariables()) {
        // Private variables are passed over, and a public one the save does not know keeps its
        // present value.
        if (!variable.isPublic || !game.Has(key)) {
            continue;
        }
        // The type of the live variable, not of the saved value, picks the reader; that is how a
        // mismatch comes to throw.
        if (std::holds_alternative<bool>(variable.value)) {
            stored[key] = game.Get<bool>(key);
        } else if (std::holds_alternative<int>(variable.value)) {
            stored[key] = game.Get<int>(key);
        } else {
            stored[key] = game.Get<std::string>(key);
        }
    }
    return stored;
}

} // namespace

bool SaveLoad::Open(const std::string& slot) {
    const std::string name = Exists(slot) ? slot : "";
    const bool readable = TrySave([&] {
        game_ = GetSettings(name).Read();
        // A save without a "game" entry counts as this tower's. One of the other tower, or one
        // that does not exist, is replaced by empty data and not verified.
        if (!Exists(name) || game_.Get("game", "24") != "24") {
            game_ = SaveData();
        } else {
            Verify();
        }
    });
    // LoadFile waits until reading and checking have both succeeded for a slot that exists.
    if (readable && !name.empty()) {
        LoadFile(name);
    }
    return readable;
}

void SaveLoad::Verify() const {
    // Each reader throws on a value of the wrong type.
    LoadGameDifficult();
    LoadMagicModeRate();
    LoadPlayerMaxFloorNum();
    LoadBag();
    LoadSpendTime();
    StoredVariables(game_);
    // LoadPlayerAttr is empty unless exactly seven attributes were saved, so a missing hero fails
    // here.
    bool sound = LoadPlayerAttr() && Board::Contains(LoadPlayerGrid()) &&
                 MapManager::Instance()->HasFloor(LoadPlayerFloorNum());
    for (int floorNum = 0; floorNum <= MapManager::BASEMENT; ++floorNum) {
        // A floor without a record yields an empty one, which passes as sound; floors not yet
        // visited therefore do no harm.
        sound = sound && FloorRecords::IsSound(game_.Get(FloorKey(floorNum), FloorRecord{}));
    }
    if (!sound) {
        // Thrown inside the TrySave of Open, along the same path as the readers' type errors.
        throw SaveError("the saved game holds impossible values");
    }
}

bool SaveLoad::SaveAll(const std::string& displayName) {
    // RecordGame reads the hero's cell, so without a hero on the board nothing is recorded or
    // written.
    if (!BoardHero::Instance()) {
        return false;
    }
    Log::Info("SaveData , floorNum: {}", MapManager::Instance()->curFloorNum());
    // Both recording steps must come before the write, which stores `game_` as it then stands.
    RecordGame(displayName);
    RecordFlowchartVariables();
    return Report(TrySave([this] {
        GetSettings("").Write(game_);
        Log::Info("Saveall");
    }));
}

bool SaveLoad::SaveFile(const std::string& slot) {
    // The copy is made only after SaveAll has succeeded, so a failed save does not reach the slot.
    return SaveAll(GetSaveName(slot)) && Report(CopyToSlot(slot));
}

void SaveLoad::RecordGame(const std::string& displayName) {
    const MapManager& map = *MapManager::Instance();
    game_.Set("saveName", displayName);
    game_.Set("game", "24");
    game_.Set("difficult", GameManager::DIFFICULT);
    game_.Set("magicModeRate", GameManager::Instance()->magicModeRate);
    game_.Set("PlayerGrid", BoardHero::Instance()->grid());
    game_.Set("PlayerFloorNum", map.curFloorNum());
    game_.Set("PlayerMaxFloorNum", map.maxFloorNum);
    game_.Set("PlayerAttr", PlayerManager::Instance()->GetAttr());
    game_.Set("SpendTime", DialogManager::Instance()->spendTime());
    game_.Set("Bag", HeroBag::Instance()->items());
    // Only the current floor is captured. The other floors keep whatever record `game_` already
    // holds, so a change on a floor is lost unless it is captured before the hero leaves.
    game_.Set(FloorKey(map.curFloorNum()), FloorRecords::Capture(*map.curMap(), floorElements));
}

void SaveLoad::RecordFlowchartVariables() {
    for (const auto& [key, variable] : DialogManager::Instance()->flowChat().AllVariables()) {
        if (!variable.isPublic) {
            continue;
        }
        // Must cover the same types as StoredVariables. Whatever is neither bool nor int is taken
        // as a string, and std::get throws if it is not.
        if (const auto* flag = std::get_if<bool>(&variable.value)) {
            game_.Set(key, *flag);
        } else if (const auto* number = std::get_if<int>(&variable.value)) {
            game_.Set(key, *number);
        } else {
            game_.Set(key, std::get<std::string>(variable.value));
        }
    }
}

void SaveLoad::LoadFlowchartVariables() const {
    // The whole map is built before any variable is set, so a value of the wrong type throws while
    // the story is still unchanged.
    const auto stored = StoredVariables(game_);
    for (const auto& [key, value] : stored) {
        DialogManager::Instance()->flowChat().SetVariable(key, value);
    }
    Log::Info("Loaded {} flowchart variables", stored.size());
}

void SaveLoad::LoadFloor(int floorNum, const Node& floor) const {
    const std::string key = FloorKey(floorNum);
    // A floor with no record stays as it was built, all its objects in place.
    if (game_.Has(key)) {
        FloorRecords::Apply(game_.Get<FloorRecord>(key), floor, floorElements);
    } else {
        Log::Info("LoadFloor Not Exists, {}", key);
    }
}

std::string SaveLoad::LoadGameDifficult() const {
    const std::string mode = game_.Get("difficult", "");
    // A missing entry and an empty one both mean mode "classic".
    return mode.empty() ? "classic" : mode;
}

std::optional<HeroStats> SaveLoad::LoadPlayerAttr() const {
    // A missing entry becomes an empty list, which FromAttr turns into no hero rather than a
    // default one.
    return HeroStats::FromAttr(game_.Get("PlayerAttr", std::vector<int>{}));
}

void SaveLoad::OnApplicationPause(bool paused) {
    // Saves on the way into the pause, not on resuming; SaveAll itself declines when no hero is on
    // the board.
    if (paused) {
        SaveAll();
    }
}
