#pragma once

#include "config/records/MonsterDB.h"
#include "core/ItemDic.h"

namespace Deepward {

/// The enemies of the world maps and the world bosses.
class MonsterDBManager : public BaseMonsterDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::MonsterDB& row) const override;

    bool IsMonster(int monsterId) const;
    /// Rolls the drops anew on every call.
    ItemDic GetDrop(int monsterId) const;
    std::string GetUrl(int monsterId) const;
    std::string GetBossNameBanner(int monsterId) const;
};

} // namespace Deepward
