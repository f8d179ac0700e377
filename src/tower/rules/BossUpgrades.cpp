/*
 * Replaces a monster's values with fixed ones once certain bosses are dead. The tables hold
 * complete values rather than increases, so applying them again to a monster already upgraded
 * changes nothing.
 */
#include "tower/rules/BossUpgrades.h"

#include <span>

namespace {

struct Upgrade {
    int monsterId;
    MonsterStats stats;
};

constexpr Upgrade AFTER_FLOOR_16[] = {
    {20012, {3333, 1200, 1133, 100, 112}},
    {20028, {1600, 1306, 1200, 100, 117}},
    {20049, {20000, 1333, 1333, 133, 133}},
    {20051, {2000, 1106, 973, 93, 106}},
};

constexpr Upgrade AFTER_FLOOR_21[] = {
    {20008, {60000, 3400, 3000, 343, 390}}, {20012, {4999, 2400, 2266, 125, 140}},
    {20028, {2400, 2612, 2400, 125, 146}},  {20049, {30000, 2666, 2666, 166, 166}},
    {20051, {3000, 2212, 1946, 116, 132}},
};

// A linear search by id; a monster not in the table keeps the values passed in.
MonsterStats Upgraded(std::span<const Upgrade> upgrades, int monsterId, const MonsterStats& stats) {
    for (const Upgrade& upgrade : upgrades) {
        if (upgrade.monsterId == monsterId) {
            return upgrade.stats;
        }
    }
    return stats;
}

} // namespace

MonsterStats BossUpgrades::Apply(int monsterId, const MonsterStats& stats, bool killed16,
                                 bool killed21) {
    // The order matters: where both flags are set and both tables list the id, the floor 21 values
    // win. Monster 20012 goes to 3333 HP, then 4999, while 20008 changes only with the second
    // flag.
    const MonsterStats first = killed16 ? Upgraded(AFTER_FLOOR_16, monsterId, stats) : stats;
    return killed21 ? Upgraded(AFTER_FLOOR_21, monsterId, first) : first;
}
