#pragma once

#include "core/ConditionIndex.h"
#include "core/I_Manager.h"
#include "core/ItemDic.h"
#include "platform/base/SingletonTemplate.h"

namespace Deepward {

/// The city's roster of heroes, their lines of upgrades, and recruitment.
class HeroManager : public SingletonTemplate<HeroManager>, public I_Manager {
public:
    void Init() override;
    void Dispose() override { ClearData(); }
    void ClearData();

    /// Every hero ever recruited and how many of them are in the city.
    const ItemDic& Heroes() const;
    /// By descending id.
    const std::vector<int>& SortedHeroes() const { return sortedHeroes; }
    int GetHero(int heroId) const;
    bool HasRecuited(int heroId) const;
    /// True for an id that is no hero, such as the predecessor of a base hero.
    bool HasEnough(int heroId, int num) const;
    void Add(int heroId, int num);
    void Sub(int heroId, int num);

    /// An upgrade also uses up as many of its predecessor.
    bool TryRecuit(int heroId, int num);
    void Recuit(int heroId, int num);

    /// The direct upgrades of a hero; of id 0, the base heroes.
    const std::vector<int>& GetUpgradedHeroes(int heroId) const {
        return conditionHeroes.Of(heroId);
    }
    /// The furthest upgrades first, the hero itself last.
    std::vector<int> GetSelfAndAllSuccessors(int heroId) const;
    /// False while the hero or an upgrade of it is in the city or lies dead.
    bool CheckHeroPurchasble(int heroId) const;
    const std::vector<int>& GetLimitGroup(int heroId) const;
    ItemDic GetHeroesInBarPoint(int pointId) const;

private:
    void InitConditionsAndLimitGroup();
    void InitSortedHeroes();
    int AddInOrder(int heroId);
    void BroadcastOnNewHeroRecuit(int heroId);
    void BroadcastRecuit(int heroId);

    std::vector<int> sortedHeroes;
    ConditionIndex conditionHeroes;
    ConditionIndex conditionPoints;
    ConditionIndex limitGroup;
};

} // namespace Deepward
