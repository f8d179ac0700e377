/*
 * Looks up one row for each level of a strengthening track, under a text key made of the track's
 * number and the level. The overloads that take a StrengthenType build that key, and the other
 * getters go through them. What belongs to a track as a whole (name, icon and message) is read
 * from its row of level 1.
 */
#include "config/StrengthenDBManager.h"

#include "config/PictureUrl.h"
#include "platform/base/Log.h"

namespace Deepward {

RowKey StrengthenDBManager::GetPrimaryKey(const ConfigRecords::StrengthenDB& row) const {
    return JoinKey({row.id(), row.LV()});
}

const ConfigRecords::StrengthenDB* StrengthenDBManager::GetOneRow(StrengthenType type,
                                                                  int level) const {
    // Accuracy at level 4 becomes "2_4". The argument is a RowKey, so this calls the table's own
    // overload and not this one again.
    return GetOneRow(JoinKey({static_cast<int>(type), level}));
}

const ConfigRecords::StrengthenDB& StrengthenDBManager::GetRow(StrengthenType type,
                                                               int level) const {
    return GetRow(JoinKey({static_cast<int>(type), level}));
}

const std::string& StrengthenDBManager::GetName(StrengthenType type) const {
    return GetRow(type, 1).name();
}

std::string StrengthenDBManager::GetUrl(StrengthenType type) const {
    return IconUrl(GetRow(type, 1).url());
}

const std::string& StrengthenDBManager::GetMsg(StrengthenType type) const {
    return GetRow(type, 1).message();
}

int StrengthenDBManager::GetNeed(StrengthenType type, int level) const {
    return GetRow(type, level).need_num();
}

const std::string& StrengthenDBManager::GetDesc(StrengthenType type, int level) const {
    return GetRow(type, level).desc();
}

int StrengthenDBManager::GetStrenthenValue(StrengthenType type, int level) const {
    // Answered before the lookup, so a level of 0 or below gives no bonus and needs no row.
    if (level <= 0) {
        return 0;
    }
    switch (type) {
    case StrengthenType::Health:
        return GetRow(type, level).HP_bonus();
    case StrengthenType::Accuracy:
        return GetRow(type, level).HIT_bonus();
    case StrengthenType::Dodge:
        return GetRow(type, level).DR_bonus();
    case StrengthenType::Attack:
        return GetRow(type, level).ATK_bonus();
    case StrengthenType::Deffence:
        return GetRow(type, level).RD_bonus();
    }
    // Reached only by a number outside the five tracks that was cast to the enum.
    Log::Error("Undefined Strengthen Type !!!");
    return 0;
}

} // namespace Deepward
