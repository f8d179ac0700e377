#pragma once

#include "config/records/RogueChestDB.h"

namespace Deepward {

/// The trial's kinds of chest. Entry k - 1 of each list belongs to kind k.
class RogueChestDBManager : public BaseRogueChestDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::RogueChestDB& row) const override;

    static constexpr int CHEST_KIND_COUNT = 4;

    int GetWeight(int id) const;
    std::vector<int> GetWeightList() const;
    std::vector<std::string> GetNameList() const;
    std::vector<int> GetDropNumList() const;
};

} // namespace Deepward
