/*
 * Reads the chance and the name of a room kind from the row with that id, and throws for an
 * unknown one.
 */
#include "config/RogueWeightDBManager.h"

namespace Deepward {

RowKey RogueWeightDBManager::GetPrimaryKey(const ConfigRecords::RogueWeightDB& row) const {
    return row.id();
}

int RogueWeightDBManager::GetChance(int type) const {
    return GetRow(type).chance();
}

const std::string& RogueWeightDBManager::GetRoomName(int id) const {
    return GetRow(id).name();
}

} // namespace Deepward
