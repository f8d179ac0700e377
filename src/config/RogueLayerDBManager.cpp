/*
 * Keys the layer rows by id and returns a row's room kinds, throwing for an unknown id.
 */
#include "config/RogueLayerDBManager.h"

namespace Deepward {

RowKey RogueLayerDBManager::GetPrimaryKey(const ConfigRecords::RogueLayerDB& row) const {
    return row.id();
}

const std::vector<int>& RogueLayerDBManager::GetRoomType(int id) const {
    return GetRow(id).isRoomType();
}

} // namespace Deepward
