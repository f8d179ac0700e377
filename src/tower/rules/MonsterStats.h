#pragma once

/// A monster's values in a fight, and what it drops.
struct MonsterStats {
    int HP = 1;
    int ATK = 1;
    int DEF = 1;
    int DROP_EXP = 1;
    int DROP_GOLD = 1;

    bool operator==(const MonsterStats&) const = default;
};
