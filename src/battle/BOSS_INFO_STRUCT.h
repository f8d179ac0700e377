#pragma once

#include "core/ItemDic.h"

#include <string>

namespace Deepward {

/// One map's world boss in the current period, as the game service describes it.
struct BOSS_INFO_STRUCT {
    int configId = 0;
    std::string name;
    /// The portrait's file name, unchecked.
    std::string stageImgName;
    int monsterId = 0;
    int hp = 0;
    int atk = 0;
    int speed = 0;
    int conditionMap = 0;
    /// Given by every fight, won or not.
    ItemDic dropItems;
    ItemDic reward1;
    ItemDic reward2;
    ItemDic reward3;
    ItemDic reward4To10;
    /// For those who took part but are not ranked.
    ItemDic rewardOthers;
    int periodType = 0;
    int periodRefreshHour = 0;
    int periodFreeTimes = 0;
    int periodPayTimes = 0;
    int periodPayPrice = 0;
    /// Shared by the bosses of a period, of which a player may fight one.
    std::string bossKey;
    int bossId = 0;
    int remainHp = 0;
    int combatTimes = 0;
    int curMyCombatTimes = 0;
    /// Seconds until the next period.
    int remainTime = 0;
};

} // namespace Deepward
