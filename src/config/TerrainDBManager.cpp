/*
 * Finds a map's row by id and gives its size, its scale and its mix of terrain. The mix is
 * gathered from nine name columns and nine odds columns into two lists that keep the order of the
 * columns.
 */
#include "config/TerrainDBManager.h"

namespace Deepward {

RowKey TerrainDBManager::GetPrimaryKey(const ConfigRecords::TerrainDB& row) const {
    return row.id();
}

Cell TerrainDBManager::GetSize(int id) const {
    return {GetWidth(id), GetHeight(id)};
}

int TerrainDBManager::GetWidth(int id) const {
    return GetRow(id).width_grid();
}

// The height of a map is the column length_grid, so GetSize gives {width_grid, length_grid}.
int TerrainDBManager::GetHeight(int id) const {
    return GetRow(id).length_grid();
}

int TerrainDBManager::GetScale(int id) const {
    return GetRow(id).scale();
}

std::vector<std::string> TerrainDBManager::GetTerrainNames(int id) const {
    const auto& row = GetRow(id);
    std::vector<std::string> names{row.terrain1_type(), row.terrain2_type(), row.terrain3_type(),
                                   row.terrain4_type(), row.terrain5_type(), row.terrain6_type(),
                                   row.terrain7_type(), row.terrain8_type(), row.terrain9_type()};
    std::erase(names, "");
    return names;
}

std::vector<int> TerrainDBManager::GetTerrainWeights(int id) const {
    const auto& row = GetRow(id);
    std::vector<int> weights{row.terrain1_odds(), row.terrain2_odds(), row.terrain3_odds(),
                             row.terrain4_odds(), row.terrain5_odds(), row.terrain6_odds(),
                             row.terrain7_odds(), row.terrain8_odds(), row.terrain9_odds()};
    // Removal closes the gaps: odds of 5, 0, 3 and then zeros give {5, 3}. Names are filtered by a
    // test of their own, so the lists stay parallel only for a row that leaves the same grades
    // unused in both.
    std::erase_if(weights, [](int weight) { return weight < 1; });
    return weights;
}

} // namespace Deepward
