/*
 * Keeps one record of the running game and moves it between the save files, the story's flowchart
 * and the nodes of the floors. Saving collects the current floor, the hero and the public
 * flowchart variables into the record, then writes it out. Loading fills the record and pushes the
 * variables back at once, while the floors wait until LoadFloor is called for them. Opened doors,
 * dead monsters, hidden walls and counters bypass the record: they live in flowchart variables and
 * reach it with those.
 */
#include "tower50/save/Ashgrove_SaveLoad.h"

#include "platform/story/Flowchart.h"
#include "services/FlowVariables.h"
#include "tower/board/BoardHero.h"
#include "tower/board/FloorKeeper.h"
#include "tower/board/HeroAttributes.h"
#include "tower/board/StoryBridge.h"
#include "tower/save/TrySave.h"
#include "tower50/Ashgrove_GameManager.h"
#include "tower50/Ashgrove_NotepadManager.h"
#include "tower50/board/Ashgrove_TilemapManager.h"
#include "tower50/objects/Ashgrove_Door.h"

namespace {

// SaveFloor and LoadFloor both pass this list, so what is captured and what is applied cover the
// same groups.
constexpr const char* floorElements[] = {"Doors", "Stairs",      "Monsters",  "Items",
                                         "NPC",   "GridTrigger", "HiddenWall"};
constexpr const char* OPENED_DOORS = "OPENED_DOORS";
constexpr const char* DIE_MONSTERS = "DIE_MONSTERS";
constexpr const char* HIDDEN_WALLS = "HIDDEN_WALLS";

Flowchart& Chart() {
    return StoryBridge::Instance()->flowChat();
}

template <class T>
T StoredOrBlank(const OrderedMap<std::string, T>& stored, const std::string& key) {
    // The blank is false, 0 or an empty string, depending on the type of the variable.
    return stored.contains(key) ? stored.at(key) : T{};
}

// The floor number keeps doors of the same name on different floors apart: "Door" on floor 12
// becomes "12_Door".
std::string DoorEntry(const std::string& name, int floorNum) {
    return std::to_string(floorNum) + "_" + name;
}

} // namespace

void Ashgrove_SaveLoad::Begin(const std::string& difficult) {
    save = {};
    save.difficult = difficult;
    // Reads the record that was just emptied, so it must come after the reset.
    LoadFlowchartVariables();
}

bool Ashgrove_SaveLoad::Load(const std::string& name) {
    return TrySave([&] {
        // From throws on a bad file before the assignment happens, so the record and the story
        // keep their state.
        save = Ashgrove_SaveStruct::From(GetSettings(name).Read());
        LoadFlowchartVariables();
    });
}

bool Ashgrove_SaveLoad::IsReadable(const std::string& name) {
    // The record is built and dropped again; only whether that threw matters.
    return TrySave([&] { Ashgrove_SaveStruct::From(GetSettings(name).Read()); });
}

bool Ashgrove_SaveLoad::SaveFile(const std::string& slot) {
    // The copy is made only after the running game was written, so a failed write cannot put an
    // outdated game into the slot.
    return Save(GetSaveName(slot)) && Report(CopyToSlot(slot));
}

bool Ashgrove_SaveLoad::Save(const std::string& displayName) {
    // A slain hero, in the moment before the game ends, must not replace a game that can be played.
    if (!BoardHero::Instance() || HeroAttributes::Instance()->HP <= 0) {
        return false;
    }
    Log::Info("saveName: {}", displayName);
    Log::Info("SaveLoad Save!");
    // Both record steps must come before ToFile, which writes whatever the record holds at that
    // moment.
    RecordGame();
    RecordFlowchartVariables();
    return Report(TrySave([&] { GetSettings("").Write(save.ToFile(displayName)); }));
}

void Ashgrove_SaveLoad::RecordGame() {
    const FloorKeeper& map = *FloorKeeper::Instance();
    // The record holds a floor as it was last captured, so the current one is captured again to
    // include what has changed since.
    SaveFloor(map.curFloorNum(), *map.curMap());
    save.isDebug = Ashgrove_GameManager::DEBUG;
    save.difficult = Ashgrove_GameManager::DIFFICULT;
    save.PlayerGrid = BoardHero::Instance()->grid();
    save.PlayerFloorNum = map.curFloorNum();
    save.PlayerMaxFloorNum = map.maxFloorNum;
    save.PlayerAttr = HeroAttributes::Instance()->GetAttr();
    save.Bag = HeroBag::Instance()->items();
    save.NotepadActiveIndexes = Ashgrove_NotepadManager::Instance()->activeIndexes;
}

void Ashgrove_SaveLoad::RecordFlowchartVariables() {
    for (const auto& [key, variable] : Chart().AllVariables()) {
        if (!variable.isPublic) {
            continue;
        }
        // A variable holds a bool, an int or a string, and each type has its own map. The last
        // branch takes a string for granted: std::get throws for another type.
        if (const auto* flag = std::get_if<bool>(&variable.value)) {
            save.FlowBoolVars[key] = *flag;
        } else if (const auto* number = std::get_if<int>(&variable.value)) {
            save.FlowIntVars[key] = *number;
        } else {
            save.FlowStringVars[key] = std::get<std::string>(variable.value);
        }
    }
}

// Goes through the variables of the chart, not those of the record. A public variable that the
// record lacks is set to blank instead of keeping its value from the previous game, and a recorded
// key that the chart lacks is ignored.
void Ashgrove_SaveLoad::LoadFlowchartVariables() const {
    for (const auto& [key, variable] : Chart().AllVariables()) {
        if (!variable.isPublic) {
            continue;
        }
        if (std::holds_alternative<bool>(variable.value)) {
            Chart().SetBooleanVariable(key, StoredOrBlank(save.FlowBoolVars, key));
        } else if (std::holds_alternative<int>(variable.value)) {
            Chart().SetIntegerVariable(key, StoredOrBlank(save.FlowIntVars, key));
        } else {
            Chart().SetStringVariable(key, StoredOrBlank(save.FlowStringVars, key));
        }
    }
}

void Ashgrove_SaveLoad::SaveFloor(int floorNum, const Node& floor) {
    // The key of a door that is still swinging open has been spent already.
    for (const Handle<Ashgrove_Door>& door : floor.GetComponentsInChildren<Ashgrove_Door>()) {
        if (door) {
            door->FinishOpening();
        }
    }
    // Replaces any earlier record of this floor.
    save.Floors[floorNum] = FloorRecords::Capture(floor, floorElements);
}

void Ashgrove_SaveLoad::LoadFloor(int floorNum, const Node& floor) const {
    if (save.Floors.contains(floorNum)) {
        FloorRecords::Apply(save.Floors.at(floorNum), floor, floorElements);
    }
    // Wall edits are kept apart from the floor records, so they are applied even to a floor that
    // has no such record.
    LoadFloorWalls(floorNum, floor);
}

void Ashgrove_SaveLoad::SaveFloorWalls(int floorNum, Cell cell, TileTerrian terrian) {
    // On a board 11 wide, column 3 of row 2 gets the key 2 * 11 + 3 = 25. This is reversible only
    // while x lies within 0 and SIZE - 1. A second edit of a cell replaces the first.
    save.FloorWalls[floorNum][cell.y * Board::SIZE + cell.x] = terrian;
}

void Ashgrove_SaveLoad::LoadFloorWalls(int floorNum, const Node& floor) const {
    if (!save.FloorWalls.contains(floorNum)) {
        return;
    }
    // A floor with recorded walls must have this component, as the pointer is used unchecked.
    Ashgrove_TilemapManager& tilemap = *floor.GetComponent<Ashgrove_TilemapManager>();
    for (const auto& [key, terrian] : save.FloorWalls.at(floorNum)) {
        // Undoes the key of SaveFloorWalls: 25 % 11 is column 3 and 25 / 11 is row 2.
        tilemap.SetOneWall({key % Board::SIZE, key / Board::SIZE}, terrian, false, false);
    }
}

void Ashgrove_SaveLoad::AddOpenedDoor(const std::string& name, int floorNum) {
    Utils::FlowStringsAdd(Chart(), OPENED_DOORS, DoorEntry(name, floorNum), true);
}

bool Ashgrove_SaveLoad::ContainsOpenedDoor(const std::string& name, int floorNum) {
    return Utils::FlowStringsContains(Chart(), OPENED_DOORS, DoorEntry(name, floorNum));
}

void Ashgrove_SaveLoad::AddDieMonster(const std::string& name) {
    Utils::FlowStringsAdd(Chart(), DIE_MONSTERS, name, true);
}

bool Ashgrove_SaveLoad::ContainsDieMonster(const std::string& name) {
    return Utils::FlowStringsContains(Chart(), DIE_MONSTERS, name);
}

void Ashgrove_SaveLoad::AddHiddenWall(const std::string& name) {
    Utils::FlowStringsAdd(Chart(), HIDDEN_WALLS, name, true);
}

bool Ashgrove_SaveLoad::ContainsHiddenWall(const std::string& name) {
    return std::ranges::count(GetAllHiddenWalls(), name) > 0;
}

std::vector<std::string> Ashgrove_SaveLoad::GetAllHiddenWalls() {
    return Utils::FlowStringsGetAll(Chart(), HIDDEN_WALLS);
}

void Ashgrove_SaveLoad::AddToCounter(const std::string& variable, int amount) {
    Utils::FlowIntergerAdd(Chart(), variable, amount);
}

int Ashgrove_SaveLoad::GetCounter(const std::string& variable) {
    return Utils::FlowGetInteger(Chart(), variable);
}
