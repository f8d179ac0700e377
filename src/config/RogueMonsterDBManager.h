#pragma once

#include "config/records/RogueMonsterDB.h"

namespace Deepward {

/// The enemies of the trial, before the factors of its difficulty.
class RogueMonsterDBManager : public BaseRogueMonsterDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::RogueMonsterDB& row) const override;

    const std::string& GetMosterName(int id) const;
    std::string GetUrl(int monsterId) const;
};

} // namespace Deepward
