/*
 * Reads the icon, animation and sound of an extra skill or effect. IsSkillOrBuff is the check for
 * an unknown id; the other lookups need one that has a row.
 */
#include "config/ExtraSkillDBManager.h"

#include "config/PictureUrl.h"

namespace Deepward {

RowKey ExtraSkillDBManager::GetPrimaryKey(const ConfigRecords::ExtraSkillDB& row) const {
    return row.Skill_id();
}

bool ExtraSkillDBManager::IsSkillOrBuff(int id) const {
    return GetOneRow(id) != nullptr;
}

std::string ExtraSkillDBManager::GetUrl(int id) const {
    const std::string& icon = GetRow(id).buff_icon();
    // No default icon here, so a caller can tell that the effect has none.
    return icon.empty() ? "" : IconUrl(icon);
}

const std::string& ExtraSkillDBManager::GetTransitionName(int id, bool enemy) const {
    const auto& row = GetRow(id);
    return enemy ? row.anim_enemy() : row.anim_ally();
}

BuffTransitionLocation ExtraSkillDBManager::GetAllyBuffTransitionLocation(int id) const {
    // The cast checks nothing: the column must hold one of the enum's values, 1 to 3.
    return static_cast<BuffTransitionLocation>(GetRow(id).ally_place());
}

BuffTransitionPlayTiming ExtraSkillDBManager::GetBuffTransitionPlayTiming(int id) const {
    return static_cast<BuffTransitionPlayTiming>(GetRow(id).anim_timing());
}

const std::string& ExtraSkillDBManager::GetBuffAudioName(int id) const {
    return GetRow(id).audio_adress();
}

} // namespace Deepward
