/*
 * Reads a monster's row into a MonsterStats, from the world's table or, in a rogue run, from the
 * rogue table with health and attack scaled by difficulty.
 */
#include "battle/MonsterStats.h"

#include "config/DBManager.h"
#include "config/MonsterDBManager.h"
#include "config/RogueDiffcultDBManager.h"
#include "config/RogueMonsterDBManager.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/GlobalInfo.h"

namespace Deepward {
namespace {

/// The difficulty table gives its attack factor in tenths, of which only whole tens count.
constexpr int ATTACK_FACTOR_UNIT = 10;

// A template because the two tables are different types that offer the same accessors.
template <class Table>
MonsterStats Read(const Table& table, int monsterId) {
    const auto& row = table->GetRow(monsterId);
    return {.name = row.name(),
            .portraitUrl = table->GetUrl(monsterId),
            .type = row.monster_type(),
            .health = row.HP(),
            .shield = row.Shield(),
            .attack = row.ATK(),
            .speed = row.SPEED(),
            .dodge = row.dodge(),
            .skills = row.extra_skill()};
}

} // namespace

MonsterStats MonsterStats::Of(int monsterId) {
    if (!GlobalInfo::Instance().isRogue) {
        return Read(DB().MonsterDB, monsterId);
    }
    MonsterStats stats = Read(DB().RogueMonsterDB, monsterId);
    // Difficulty counts from 1 and the factor lists from 0; at() throws for a difficulty outside
    // the list.
    const int index = Explore_rougeManager::Instance().difficulty - 1;
    stats.health *= DB().RogueDiffcultDB->GetHealthMult().at(index);
    // The division comes first and drops the remainder, so a factor of 25 doubles the attack.
    stats.attack *= DB().RogueDiffcultDB->GetDmgMult().at(index) / ATTACK_FACTOR_UNIT;
    return stats;
}

} // namespace Deepward
