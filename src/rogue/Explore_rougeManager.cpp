/*
 * Keeps a trial run's state, ends and pays out the run, and manages the bench of units. Most
 * fields are references into the save record, so the resets here change the save itself. Add, Sub
 * and Recuit all end in ChangeBench, which keeps the counts and the sorted id list together and
 * announces new units.
 */
#include "rogue/Explore_rougeManager.h"

#include "battle/RoleManager.h"
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "config/ItemIds.h"
#include "core/Counts.h"
#include "core/EventManager.h"
#include "rogue/GlobalInfo.h"

#include <algorithm>

namespace Deepward {

void Explore_rougeManager::Init() {
    layerNum = std::max(layerNum, 1);
    difficulty = std::max(difficulty, 1);
    if (members.empty()) {
        members = {STARTING_HERO_ID};
    }
    // The id list is not part of the save, so it is rebuilt from the saved bench.
    ReAddInOrder();
}

void Explore_rougeManager::InitRogueInfo() {
    passedRoomValue.clear();
    difficulty = 1;
    iSeed = 0;
    layerNum = 1;
    foodNum = SaveStruct::TRIAL_FOOD;
}

void Explore_rougeManager::GameEnd() {
    // Must come first: the difficulty is reset by the next call and the totals further down.
    GlobalInfo::Instance().RecordInfo();
    InitRogueInfo();
    // A forced quit during the trial leaves the earnings stored, so that a later call can pay
    // them.
    if (isMandatoryQuit && GlobalInfo::Instance().isRogue) {
        return;
    }
    AddCoinAndExp();
    isPassLevel = true;
    heroes_rogue.clear();
    members = {STARTING_HERO_ID};
    // Zeroing the totals after the payout keeps another call from paying them again.
    enemyNum = eliteNum = bossNum = coinNum = expNum = 0;
}

void Explore_rougeManager::AddCoinAndExp() {
    if (expNum > 0) {
        RoleManager::Instance().AddExperience(expNum);
    }
    StoreManager::Instance().Add(ItemIds::COIN, coinNum);
}

int Explore_rougeManager::GetHero(int heroId) const {
    return Counts::Of(heroes_rogue, heroId);
}

void Explore_rougeManager::Add(int heroId, int num) {
    if (num > 0) {
        ChangeBench(heroId, num);
    }
}

void Explore_rougeManager::Sub(int heroId, int num) {
    if (num > 0) {
        ChangeBench(heroId, -num);
    }
}

void Explore_rougeManager::ChangeBench(int heroId, int change) {
    if (!DB().HeroDB->IsHero(heroId)) {
        return;
    }
    // Insertion succeeds only for an id without an entry. A count that falls to zero keeps its
    // entry here, so regaining that unit is not announced as new.
    if (heroes_rogue.try_emplace(heroId, 0).second) {
        // An id left over from the last run must not be listed twice.
        std::erase(sortedHeroes_rogue, heroId);
        AddInOrder(heroId);
        BroadcastOnNewHeroRecuit(heroId);
    }
    heroes_rogue[heroId] = Counts::Changed(GetHero(heroId), change);
}

void Explore_rougeManager::Recuit(int heroId, int num) {
    // Trades one for one: `num` of the preceding unit leave the bench and `num` of heroId join it.
    Sub(DB().HeroDB->GetPreHeroId(heroId), num);
    Add(heroId, num);
    BroadcastRecuit(heroId);
}

int Explore_rougeManager::AddInOrder(int heroId) {
    return Counts::InsertInOrder(sortedHeroes_rogue, heroId, false);
}

void Explore_rougeManager::ReAddInOrder() {
    sortedHeroes_rogue = Counts::SortedIds(heroes_rogue, false);
}

void Explore_rougeManager::BroadcastRecuit(int heroId) {
    EventManager::Instance().TriggerEvent(EventEnum::OnRecuit, heroId);
}

void Explore_rougeManager::BroadcastOnNewHeroRecuit(int heroId) {
    EventManager::Instance().TriggerEvent(EventEnum::OnNewHeroRecuit, heroId);
}

} // namespace Deepward
