/*
 * Draws the camp's three offers and copies a run's totals, which then outlast the reset of the
 * run's own fields.
 */
#include "rogue/GlobalInfo.h"

#include "platform/base/Random.h"
#include "rogue/Explore_rougeManager.h"

#include <numeric>

namespace Deepward {

void GlobalInfo::RandomheroID() {
    std::vector<int> indices(RECRUIT_COUNT);
    std::iota(indices.begin(), indices.end(), 0);
    for (int* offer : {&theOne, &theTwo, &theThree}) {
        *offer = indices.at(Random::Range(0, static_cast<int>(indices.size())));
        // Removing the drawn value leaves only unused ones for the next draw.
        std::erase(indices, *offer);
    }
}

void GlobalInfo::RecordInfo() {
    const auto& run = Explore_rougeManager::Instance();
    enemyNum = run.enemyNum;
    eliteNum = run.eliteNum;
    bossNum = run.bossNum;
    coinNum = run.coinNum;
    expNum = run.expNum;
    diffcult = run.difficulty;
}

} // namespace Deepward
