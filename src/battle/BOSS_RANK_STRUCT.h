#pragma once

#include <map>
#include <string>

namespace Deepward {

/// One line of a world boss's ranking.
struct RANK_STRUCT {
    int rank = 0;
    int uid = 0;
    std::string roleName;
    /// The damage dealt in the period.
    int totalSubHp = 0;
    int combatTimes = 0;
};

/// One boss's rankings of the current and the previous period, and the player's part in each.
struct BOSS_RANK_STRUCT {
    using Lines = std::map<int, RANK_STRUCT>;

    std::string curBossKey;
    std::string preBossKey;
    /// By rank.
    Lines curRank;
    Lines preRank;
    int curMyCombatHp = 0;
    int preMyCombatHp = 0;
    int curMyCombatTimes = 0;
    int preMyCombatTimes = 0;
    bool curMyRewarded = false;
    bool preMyRewarded = false;
    int curBossHp = 0;
    int preBossHp = 0;

    /// One half of the fields above.
    struct Period {
        const std::string& bossKey;
        const Lines& lines;
        int myCombatHp;
        int myCombatTimes;
        bool myRewarded;
        int bossHp;
    };

    /// 0 is the current period, 1 the previous one.
    Period Of(int index) const {
        if (index < 1) {
            return {curBossKey, curRank, curMyCombatHp, curMyCombatTimes, curMyRewarded, curBossHp};
        }
        return {preBossKey, preRank, preMyCombatHp, preMyCombatTimes, preMyRewarded, preBossHp};
    }
};

} // namespace Deepward
