/*
 * Finds an enemy's row by its monster_id and returns its name, or the portrait address that
 * PortraitUrl builds from the row. An unknown id throws.
 */
#include "config/RogueMonsterDBManager.h"

#include "config/PictureUrl.h"

namespace Deepward {

RowKey RogueMonsterDBManager::GetPrimaryKey(const ConfigRecords::RogueMonsterDB& row) const {
    return row.monster_id();
}

const std::string& RogueMonsterDBManager::GetMosterName(int id) const {
    return GetRow(id).name();
}

std::string RogueMonsterDBManager::GetUrl(int monsterId) const {
    return PortraitUrl(GetRow(monsterId).moster_head());
}

} // namespace Deepward
