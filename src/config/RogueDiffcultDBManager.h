/*
 * Gives the difficulty table its key and its column getters, and fixes how many difficulties the
 * list getters cover.
 */
#pragma once

#include "config/records/RogueDiffcultDB.h"

namespace Deepward {

/// The trial's difficulties. Entry d - 1 of each list belongs to difficulty d.
class RogueDiffcultDBManager : public BaseRogueDiffcultDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::RogueDiffcultDB& row) const override;

    // The list getters read exactly the ids 1 to this number, so raising it to 7 needs a row 7
    // first.
    static constexpr int DIFFICULTY_COUNT = 6;

    const std::string& GetDiffcultName(int id) const;
    const std::string& GetColor(int id) const;
    const std::string& GetDifficultDes(int id) const;
    int GetCoinMult(int id) const;
    int GetExpMult(int id) const;
    std::vector<std::string> GetNameList() const;
    std::vector<std::string> GetInfoList() const;
    std::vector<int> GetHealthMult() const;
    std::vector<int> GetDmgMult() const;
};

} // namespace Deepward
