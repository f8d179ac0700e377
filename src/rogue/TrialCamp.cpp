/*
 * Moves a run's units between the team, a vector of hero ids, and the bench, which counts units by
 * hero id; both live in Explore_rougeManager. Recruit and TryBench add to the bench, TryJoinTeam
 * takes from it, and Upgrade looks for the predecessor on the team first and on the bench second.
 * Nothing is kept here between calls.
 */
#include "rogue/TrialCamp.h"

#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "core/Counts.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/GlobalInfo.h"

#include <algorithm>

namespace Deepward::TrialCamp {
namespace {

/// The recruits have consecutive ids.
constexpr int FIRST_RECRUIT = 10056;

Explore_rougeManager& Run() {
    return Explore_rougeManager::Instance();
}

/// Unlike Explore_rougeManager::Add, this announces nothing.
void PutOnBench(int heroId) {
    ++Run().heroes_rogue[heroId];
    Run().ReAddInOrder();
}

void UpgradeMember(int& member, int heroId) {
    // Asked before the overwrite, since AllUnits counts the team and would then find the hero
    // already there.
    const bool isNew = !AllUnits().contains(heroId);
    member = heroId;
    if (isNew) {
        Run().BroadcastOnNewHeroRecuit(heroId);
    }
    Run().BroadcastRecuit(heroId);
}

void UpgradeBenched(int predecessor, int heroId) {
    Run().Recuit(heroId, 1);
    if (Run().GetHero(predecessor) == 0) {
        Run().heroes_rogue.erase(predecessor);
    }
    Run().ReAddInOrder();
}

} // namespace

std::vector<int> Offers() {
    const GlobalInfo& info = GlobalInfo::Instance();
    return {FIRST_RECRUIT + info.theOne, FIRST_RECRUIT + info.theTwo,
            FIRST_RECRUIT + info.theThree};
}

ItemDic AllUnits() {
    ItemDic units = Run().heroes_rogue;
    for (const int member : Run().members) {
        ++units[member];
    }
    return units;
}

void Recruit(int heroId) {
    PutOnBench(heroId);
}

// Does nothing when the predecessor is on neither the team nor the bench.
void Upgrade(int heroId) {
    const int predecessor = DB().HeroDB->GetPreHeroId(heroId);
    const auto member = std::ranges::find(Run().members, predecessor);
    if (member != Run().members.end()) {
        UpgradeMember(*member, heroId);
    } else if (Run().GetHero(predecessor) > 0) {
        UpgradeBenched(predecessor, heroId);
    }
}

bool TryJoinTeam(int heroId) {
    if (std::ssize(Run().members) >= TEAM_LIMIT || Run().GetHero(heroId) <= 0) {
        return false;
    }
    Run().Sub(heroId, 1);
    Counts::InsertInOrder(Run().members, heroId, false);
    return true;
}

bool TryBench(int memberIndex) {
    std::vector<int>& members = Run().members;
    if (members.size() <= 1) {
        return false;
    }
    // A bad index throws in `at` before either list changes. The id must be read before the erase,
    // which removes it.
    PutOnBench(members.at(memberIndex));
    members.erase(members.begin() + memberIndex);
    return true;
}

} // namespace Deepward::TrialCamp
