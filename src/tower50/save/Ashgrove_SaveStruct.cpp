/*
 * Converts the game record to and from JSON and wraps it in a save file with a short summary
 * beside it. A single list of fields serves both directions, so writing and reading agree on the
 * keys. From reads the record and then checks it, so its callers receive only records that passed.
 */
#include "tower50/save/Ashgrove_SaveStruct.h"

#include "platform/storage/SaveJson.h"
#include "tower/board/Board.h"
#include "tower/board/FloorKeeper.h"
#include "tower/rules/HeroStats.h"
#include "tower/save/SaveSlots.h"

#include <algorithm>

namespace {

/// Calls `visit(key, field)` for each field, in the stored order.
template <class Record, class Visit>
void ForEachField(Record& record, Visit visit) {
    // A field that is not listed here is neither written nor read.
    visit("isDebug", record.isDebug);
    visit("difficult", record.difficult);
    visit("saveName", record.saveName);
    visit("PlayerGrid", record.PlayerGrid);
    visit("PlayerFloorNum", record.PlayerFloorNum);
    visit("PlayerMaxFloorNum", record.PlayerMaxFloorNum);
    visit("PlayerAttr", record.PlayerAttr);
    visit("Bag", record.Bag);
    visit("NotepadActiveIndexes", record.NotepadActiveIndexes);
    visit("Floors", record.Floors);
    visit("FloorWalls", record.FloorWalls);
    visit("FlowBoolVars", record.FlowBoolVars);
    visit("FlowStringVars", record.FlowStringVars);
    visit("FlowIntVars", record.FlowIntVars);
}

bool IsSound(const Ashgrove_SaveStruct& record) {
    // Needs a living FloorKeeper, which knows the floors that exist. One unsound floor rejects the
    // whole record.
    return HeroStats::FromAttr(record.PlayerAttr) && Board::Contains(record.PlayerGrid) &&
           FloorKeeper::Instance()->HasFloor(record.PlayerFloorNum) &&
           std::ranges::all_of(record.Floors, [](const auto& floor) {
               return FloorRecords::IsSound(floor.second);
           });
}

} // namespace

void to_json(Json& json, const Ashgrove_SaveStruct& record) {
    ForEachField(record, [&json](const char* key, const auto& field) { json[key] = field; });
}

void from_json(const Json& json, Ashgrove_SaveStruct& record) {
    // A missing key throws here instead of leaving the default, so a newly listed field makes
    // files without it unreadable.
    ForEachField(record, [&json](const char* key, auto& field) { json.at(key).get_to(field); });
}

Ashgrove_SaveStruct Ashgrove_SaveStruct::From(const SaveData& file) {
    auto record = file.Get<Ashgrove_SaveStruct>(SaveSlots::RECORD_KEY);
    if (!IsSound(record)) {
        throw SaveError("the saved game holds impossible values");
    }
    return record;
}

SaveData Ashgrove_SaveStruct::ToFile(const std::string& displayName) const {
    SaveData file;
    // A placeholder, which the last Set replaces with the record.
    file.Set(SaveSlots::RECORD_KEY, false);
    // Taken from the argument; the record's own saveName may differ and is stored unchanged inside
    // the record.
    file.Set("saveName", displayName);
    file.Set("game", "50");
    file.Set("difficult", difficult);
    file.Set("PlayerFloorNum", PlayerFloorNum);
    file.Set("PlayerAttr", PlayerAttr);
    // Its place was only reserved, because adding a key may copy the values before it.
    file.Set(SaveSlots::RECORD_KEY, *this);
    return file;
}
