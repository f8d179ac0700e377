#pragma once

#include <string>
#include <vector>

namespace Deepward {

/// A monster as the battle meets it: a row of the world's table or, during a trial run, a row of
/// the trial's table scaled by the run's difficulty.
struct MonsterStats {
    /// Throws when the table in force has no such monster.
    static MonsterStats Of(int monsterId);

    std::string name;
    std::string portraitUrl;
    int type = 0;
    int health = 0;
    int shield = 0;
    int attack = 0;
    int speed = 0;
    int dodge = 0;
    std::vector<int> skills;
};

} // namespace Deepward
