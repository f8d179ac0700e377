/*
 * Serves the difficulty table in two shapes: single cells looked up by id, and whole columns
 * gathered over the ids 1 to DIFFICULTY_COUNT. Both ways go through GetRow, so an id without a row
 * throws and gives no default.
 */
#include "config/RogueDiffcultDBManager.h"

namespace Deepward {

RowKey RogueDiffcultDBManager::GetPrimaryKey(const ConfigRecords::RogueDiffcultDB& row) const {
    return row.id();
}

const std::string& RogueDiffcultDBManager::GetDiffcultName(int id) const {
    return GetRow(id).name();
}

const std::string& RogueDiffcultDBManager::GetColor(int id) const {
    return GetRow(id).color();
}

const std::string& RogueDiffcultDBManager::GetDifficultDes(int id) const {
    return GetRow(id).difficult_des();
}

int RogueDiffcultDBManager::GetCoinMult(int id) const {
    return GetRow(id).coinMult();
}

int RogueDiffcultDBManager::GetExpMult(int id) const {
    return GetRow(id).expMult();
}

// ListColumn asks for the ids in turn, whatever the order of the file, so the name of difficulty 3
// lands at index 2. One missing id makes the whole call throw.
std::vector<std::string> RogueDiffcultDBManager::GetNameList() const {
    return ListColumn(DIFFICULTY_COUNT, &ConfigRecords::RogueDiffcultDB::name);
}

std::vector<std::string> RogueDiffcultDBManager::GetInfoList() const {
    return ListColumn(DIFFICULTY_COUNT, &ConfigRecords::RogueDiffcultDB::info);
}

std::vector<int> RogueDiffcultDBManager::GetHealthMult() const {
    return ListColumn(DIFFICULTY_COUNT, &ConfigRecords::RogueDiffcultDB::healthMult);
}

std::vector<int> RogueDiffcultDBManager::GetDmgMult() const {
    return ListColumn(DIFFICULTY_COUNT, &ConfigRecords::RogueDiffcultDB::dmgMult);
}

} // namespace Deepward
