/*
 * Answers questions about a building from its config row. The type, name and icon lookups accept
 * an unknown id and fall back to false, an empty name or the default icon, while GetCost needs an
 * id that has a row.
 */
#include "config/BuildingDBManager.h"

#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/PictureUrl.h"

namespace Deepward {
namespace {

constexpr int HOUSE_TYPE = 1;

} // namespace

RowKey BuildingDBManager::GetPrimaryKey(const ConfigRecords::BuildingDB& row) const {
    return row.id();
}

bool BuildingDBManager::IsBuilding(int buildingId) const {
    return GetOneRow(buildingId) != nullptr;
}

bool BuildingDBManager::IsHouse(int buildingId) const {
    const auto* row = GetOneRow(buildingId);
    return row && row->type() == HOUSE_TYPE;
}

std::string BuildingDBManager::GetName(int buildingId) const {
    const auto* row = GetOneRow(buildingId);
    return row ? row->name() : "";
}

std::string BuildingDBManager::GetUrl(int buildingId) const {
    const auto* row = GetOneRow(buildingId);
    return IconUrlOrDefault(row ? row->url() : "");
}

ItemDic BuildingDBManager::GetCost(int buildingId) const {
    const auto& row = GetRow(buildingId);
    // A row has three fixed pairs of item and amount, which are combined into one ItemDic.
    return DB().ItemDB->SumPositive({{row.need1(), row.need1_num()},
                                     {row.need2(), row.need2_num()},
                                     {row.need3(), row.need3_num()}});
}

} // namespace Deepward
