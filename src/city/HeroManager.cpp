/*
 * Keeps the saved count of each hero type and recruits new ones against items and, for upgrades,
 * against their predecessors. A key in the saved map stays once it is made, even at count 0, and
 * that is how a hero once recruited is told from one never seen. Init indexes the table by
 * predecessor, point and limit team, and sorts the saved ids. TryRecuit checks and then calls
 * Recuit, which pays through Sub and delivers through Add.
 */
#include "city/HeroManager.h"

#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "config/MapPointDBManager.h"
#include "core/Counts.h"
#include "core/EventManager.h"
#include "core/save/SaveManager.h"
#include "world/ExploreManager.h"

#include <algorithm>

namespace Deepward {

void HeroManager::Init() {
    ClearData();
    InitConditionsAndLimitGroup();
    InitSortedHeroes();
}

void HeroManager::ClearData() {
    sortedHeroes.clear();
    conditionHeroes.Clear();
    conditionPoints.Clear();
    limitGroup.Clear();
}

void HeroManager::InitConditionsAndLimitGroup() {
    for (const auto& row : DB().HeroDB->GetAll()) {
        const bool isUpgrade = DB().HeroDB->IsHero(row.pre_hero_id());
        // Base heroes share the key NONE, whatever their row holds as predecessor, so they can be
        // fetched as one list.
        conditionHeroes.Add(isUpgrade ? row.pre_hero_id() : ConditionIndex::NONE, row.hero_id());
        conditionPoints.Add(row.pre_point(), row.hero_id());
        limitGroup.Add(row.limit_team(), row.hero_id());
    }
}

void HeroManager::InitSortedHeroes() {
    // The false stands for descending order and must match the one in AddInOrder, or later
    // insertions would not fit the list.
    sortedHeroes = Counts::SortedIds(Heroes(), false);
}

const ItemDic& HeroManager::Heroes() const {
    return Saved().heroes;
}

int HeroManager::GetHero(int heroId) const {
    return Counts::Of(Heroes(), heroId);
}

bool HeroManager::HasRecuited(int heroId) const {
    return DB().HeroDB->IsHero(heroId) && Heroes().contains(heroId);
}

bool HeroManager::HasEnough(int heroId, int num) const {
    return !DB().HeroDB->IsHero(heroId) || GetHero(heroId) >= num;
}

void HeroManager::Add(int heroId, int num) {
    if (num <= 0 || !DB().HeroDB->IsHero(heroId)) {
        return;
    }
    // For a first recruit the key is made with 0 and the event sent before the count is raised.
    // Listeners to OnNewHeroRecuit therefore find the hero known but its count still 0.
    if (!HasRecuited(heroId)) {
        Saved().heroes[heroId] = 0;
        AddInOrder(heroId);
        BroadcastOnNewHeroRecuit(heroId);
    }
    Saved().heroes[heroId] = Counts::Changed(GetHero(heroId), num);
}

void HeroManager::Sub(int heroId, int num) {
    // Ids that are no hero or were never recruited are passed over, which lets Recuit call this
    // for the missing predecessor of a base hero.
    if (num > 0 && HasRecuited(heroId)) {
        Saved().heroes[heroId] = Counts::Changed(GetHero(heroId), -num);
    }
}

bool HeroManager::TryRecuit(int heroId, int num) {
    // Both payments are checked before either is taken. Two of an upgrade need the items for two
    // and two of the predecessor.
    if (!StoreManager::Instance().HasEnough(DB().HeroDB->GetNeedItems(heroId), num) ||
        !HasEnough(DB().HeroDB->GetPreHeroId(heroId), num)) {
        return false;
    }
    Recuit(heroId, num);
    return true;
}

// Does not check the means itself. OnRecuit goes out last, when the counts are final, and so
// follows OnNewHeroRecuit on a first recruit.
void HeroManager::Recuit(int heroId, int num) {
    StoreManager::Instance().Sub(DB().HeroDB->GetNeedItems(heroId), num);
    Sub(DB().HeroDB->GetPreHeroId(heroId), num);
    Add(heroId, num);
    BroadcastRecuit(heroId);
}

// Each branch is completed before the hero itself is added. If 1 upgrades to 2 and 3, and 2 to 4,
// the branches are [4, 2] and [3], and the result is [4, 2, 3, 1]. The recursion relies on the
// table having no circle of upgrades.
std::vector<int> HeroManager::GetSelfAndAllSuccessors(int heroId) const {
    std::vector<int> line;
    for (const int upgrade : GetUpgradedHeroes(heroId)) {
        const std::vector<int> branch = GetSelfAndAllSuccessors(upgrade);
        line.insert(line.end(), branch.begin(), branch.end());
    }
    line.push_back(heroId);
    return line;
}

bool HeroManager::CheckHeroPurchasble(int heroId) const {
    // The dead are counted apart from the roster, so both places are searched for the hero and for
    // each of its upgrades.
    return std::ranges::none_of(GetSelfAndAllSuccessors(heroId), [this](int id) {
        return HasEnough(id, 1) || Counts::Of(ExploreManager::Instance().Dead(), id) > 0;
    });
}

const std::vector<int>& HeroManager::GetLimitGroup(int heroId) const {
    return limitGroup.Of(DB().HeroDB->GetRow(heroId).limit_team());
}

ItemDic HeroManager::GetHeroesInBarPoint(int pointId) const {
    ItemDic offer;
    // Heroes are indexed by whatever pre_point their row holds, so this test keeps an id that is
    // no point from bringing up an offer. Each hero found is offered once.
    if (DB().MapPointDB->IsPoint(pointId)) {
        for (const int heroId : conditionPoints.Of(pointId)) {
            offer[heroId] = 1;
        }
    }
    return offer;
}

int HeroManager::AddInOrder(int heroId) {
    return Counts::InsertInOrder(sortedHeroes, heroId, false);
}

void HeroManager::BroadcastOnNewHeroRecuit(int heroId) {
    EventManager::Instance().TriggerEvent(EventEnum::OnNewHeroRecuit, heroId);
}

void HeroManager::BroadcastRecuit(int heroId) {
    EventManager::Instance().TriggerEvent(EventEnum::OnRecuit, heroId);
}

} // namespace Deepward
