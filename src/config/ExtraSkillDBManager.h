#pragma once

#include "config/BuffTransitionLocation.h"
#include "config/BuffTransitionPlayTiming.h"
#include "config/records/ExtraSkillDB.h"

namespace Deepward {

/// The extra skills of heroes and monsters, and the effects they create.
class ExtraSkillDBManager : public BaseExtraSkillDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::ExtraSkillDB& row) const override;

    bool IsSkillOrBuff(int id) const;
    /// Empty for an effect without an icon.
    std::string GetUrl(int id) const;
    const std::string& GetTransitionName(int id, bool enemy) const;
    BuffTransitionLocation GetAllyBuffTransitionLocation(int id) const;
    BuffTransitionPlayTiming GetBuffTransitionPlayTiming(int id) const;
    const std::string& GetBuffAudioName(int id) const;
};

} // namespace Deepward
