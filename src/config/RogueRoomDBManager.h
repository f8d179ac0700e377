#pragma once

#include "config/records/RogueRoomDB.h"

namespace Deepward {

/// The fights of the trial by layer: rows 1-3 are enemies, 4-6 elites and 7-9 bosses.
class RogueRoomDBManager : public BaseRogueRoomDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::RogueRoomDB& row) const override;

    const std::vector<int>& GetLayerMonster(int id) const;
    int GetCoinNum(int id) const;
    int GetExpMult(int id) const;
};

} // namespace Deepward
