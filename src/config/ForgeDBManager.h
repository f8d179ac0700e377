#pragma once

#include "config/ArmamentQualityEnum.h"
#include "config/records/ForgeDB.h"

namespace Deepward {

/// What a blueprint becomes at each quality.
class ForgeDBManager : public BaseForgeDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::ForgeDB& row) const override;

    using Table::GetOneRow;
    using Table::GetRow;
    const ConfigRecords::ForgeDB* GetOneRow(int blueprintId, ArmamentQualityEnum quality) const;
    const ConfigRecords::ForgeDB& GetRow(int blueprintId, ArmamentQualityEnum quality) const;

    /// Throws for a name that is none of the five.
    static ArmamentQualityEnum QualityOfName(const std::string& qualityName);
};

} // namespace Deepward
