/*
 * Works out how strongly one class of fighter hits another. Fighter ids are first turned into
 * class numbers, and a class number is also the key of its row here. That row holds two lists of
 * opposing classes with a percentage for each.
 */
#include "config/ControlDBManager.h"

#include <algorithm>

#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "config/MonsterDBManager.h"
#include "config/PictureUrl.h"
#include "config/RogueMonsterDBManager.h"

namespace Deepward {
namespace {

int MonsterClass(int monsterId, bool isRogue) {
    return isRogue ? DB().RogueMonsterDB->GetRow(monsterId).monster_type()
                   : DB().MonsterDB->GetRow(monsterId).monster_type();
}

int FighterClass(int fighterId, bool isRogue) {
    // The hero table is tried first, even in a trial run, so hero and monster ids must not
    // overlap.
    const auto* hero = DB().HeroDB->GetOneRow(fighterId);
    return hero ? hero->hero_type() : MonsterClass(fighterId, isRogue);
}

float FromPercent(int percent) {
    return static_cast<float>(percent) / 100.0f;
}

} // namespace

RowKey ControlDBManager::GetPrimaryKey(const ConfigRecords::ControlDB& row) const {
    return row.id();
}

float ControlDBManager::GetRestrainMutiplier(int attackerId, int recipientId, bool isRogue) const {
    const auto& attacker = GetRow(FighterClass(attackerId, isRogue));
    const int recipient = FighterClass(recipientId, isRogue);
    // With control_num containing 3 and control_attck_num at 120, a recipient of class 3 gives
    // 1.2. A class in both lists takes this factor, and one in neither gives 1.0.
    if (std::ranges::count(attacker.control_num(), recipient) > 0) {
        return FromPercent(attacker.control_attck_num());
    }
    if (std::ranges::count(attacker.controled_num(), recipient) > 0) {
        return FromPercent(attacker.controled_attck_num());
    }
    return 1.0f;
}

float ControlDBManager::GetShieldMultiplier(int recipientId, bool isRogue) const {
    // Skips the hero lookup, so the recipient must be a monster.
    return FromPercent(GetRow(MonsterClass(recipientId, isRogue)).controled_shied_num());
}

std::string ControlDBManager::GetUrl(int id) const {
    return IconUrlOrDefault(GetRow(id).address());
}

std::string ControlDBManager::GetUrlTypeTwo(int id) const {
    return SecondStyleIconUrlOrDefault(GetRow(id).address());
}

} // namespace Deepward
