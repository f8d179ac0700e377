/*
 * Looks up a fight by its row id and returns one column of it: the enemies, the coins or the
 * experience. An unknown id throws.
 */
#include "config/RogueRoomDBManager.h"

namespace Deepward {

RowKey RogueRoomDBManager::GetPrimaryKey(const ConfigRecords::RogueRoomDB& row) const {
    return row.id();
}

const std::vector<int>& RogueRoomDBManager::GetLayerMonster(int id) const {
    return GetRow(id).moster();
}

int RogueRoomDBManager::GetCoinNum(int id) const {
    return GetRow(id).drop_item_num();
}

int RogueRoomDBManager::GetExpMult(int id) const {
    return GetRow(id).exp();
}

} // namespace Deepward
