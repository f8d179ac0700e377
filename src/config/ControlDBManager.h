#pragma once

#include "config/records/ControlDB.h"

namespace Deepward {

/// The five classes of fighter and how they counter one another.
class ControlDBManager : public BaseControlDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::ControlDB& row) const override;

    /// The factor on a blow. During a trial run monsters are those of the trial's table.
    float GetRestrainMutiplier(int attackerId, int recipientId, bool isRogue) const;
    /// The share of damage that this monster's shield turns away.
    float GetShieldMultiplier(int recipientId, bool isRogue) const;
    std::string GetUrl(int id) const;
    std::string GetUrlTypeTwo(int id) const;
};

} // namespace Deepward
