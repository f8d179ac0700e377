#pragma once

#include "platform/base/SingletonTemplate.h"

namespace Deepward {

/// What the trial keeps in memory only: the flags that the battle and the windows go by, the
/// camp's offers, and the totals of the run that has just ended.
class GlobalInfo : public SingletonTemplate<GlobalInfo> {
public:
    /// The length of the recruit list that the offers index.
    static constexpr int RECRUIT_COUNT = 13;

    GlobalInfo() { RandomheroID(); }

    /// Draws three distinct offers.
    void RandomheroID();
    /// Captures the run's totals for the end panel.
    void RecordInfo();

    /// The trial's map may be dragged.
    bool canSlide = false;
    bool isRogue = false;
    /// The battle under way is a layer's boss room.
    bool isBoss = false;
    bool isRogueFight = false;

    int theOne = 0;
    int theTwo = 0;
    int theThree = 0;

    int enemyNum = 0;
    int eliteNum = 0;
    int bossNum = 0;
    int coinNum = 0;
    int expNum = 0;
    int diffcult = 0;
    /// The level of the room last clicked.
    int level = 1;
};

} // namespace Deepward
