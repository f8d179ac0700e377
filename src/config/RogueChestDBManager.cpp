/*
 * Reads the chest rows one at a time by id or a whole column at once. The three lists are all
 * requested with CHEST_KIND_COUNT, so that one index stands for the same kind of chest in each of
 * them.
 */
#include "config/RogueChestDBManager.h"

namespace Deepward {

RowKey RogueChestDBManager::GetPrimaryKey(const ConfigRecords::RogueChestDB& row) const {
    return row.id();
}

int RogueChestDBManager::GetWeight(int id) const {
    return GetRow(id).weight();
}

std::vector<int> RogueChestDBManager::GetWeightList() const {
    return ListColumn(CHEST_KIND_COUNT, &ConfigRecords::RogueChestDB::weight);
}

std::vector<std::string> RogueChestDBManager::GetNameList() const {
    return ListColumn(CHEST_KIND_COUNT, &ConfigRecords::RogueChestDB::name);
}

std::vector<int> RogueChestDBManager::GetDropNumList() const {
    return ListColumn(CHEST_KIND_COUNT, &ConfigRecords::RogueChestDB::drop_item_num);
}

} // namespace Deepward
