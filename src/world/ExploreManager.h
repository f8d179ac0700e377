#pragma once

#include "core/CountInfo.h"
#include "core/ExploreDataType.h"
#include "core/I_Manager.h"
#include "core/ItemDic.h"
#include "platform/base/SingletonTemplate.h"

#include <vector>

namespace Deepward {

/// The party on an expedition: what it carries and eats, its team, the loot and the offers of the
/// point it stands at, and the heroes who never came home. A count may fall to 0, but its entry
/// stays until the whole list is replaced.
class ExploreManager : public SingletonTemplate<ExploreManager>, public I_Manager {
public:
    /// The monster of the floor about to be fought.
    int enemyId = 0;

    void Init() override;
    void Dispose() override;

    const ItemDic& ExploreData(ExploreDataType type) const;
    /// The ids of a list, ascending.
    const std::vector<int>& SortedData(ExploreDataType type) const;
    /// After replacing the carry, call InitCarryInfo.
    void SetData(ExploreDataType type, ItemDic newData);
    void Add(int id, ExploreDataType type, int num);
    void Sub(int id, ExploreDataType type, int num) { Add(id, type, -num); }

    const ItemDic& Carry() const { return ExploreData(ExploreDataType::Carry); }
    const ItemDic& Team() const { return ExploreData(ExploreDataType::Team); }
    const ItemDic& Drop() const { return ExploreData(ExploreDataType::Drop); }
    const ItemDic& Dead() const { return ExploreData(ExploreDataType::Dead); }
    const ItemDic& Goods() const { return ExploreData(ExploreDataType::Good); }
    const ItemDic& Heroes() const { return ExploreData(ExploreDataType::Hero); }
    const std::vector<int>& SortedCarry() const { return SortedData(ExploreDataType::Carry); }
    const std::vector<int>& SortedTeam() const { return SortedData(ExploreDataType::Team); }
    const std::vector<int>& SortedDrop() const { return SortedData(ExploreDataType::Drop); }
    const std::vector<int>& SortedDead() const { return SortedData(ExploreDataType::Dead); }
    const std::vector<int>& SortedGoods() const { return SortedData(ExploreDataType::Good); }
    const std::vector<int>& SortedHeroes() const { return SortedData(ExploreDataType::Hero); }

    /// One hero id per unit.
    std::vector<int> GetTeamMembers() const;
    CountInfo TeamInfo() const;

    void InitCarryInfo();
    int CarryLimit() const;
    CountInfo CarryInfo() const { return {carryNum, CarryLimit()}; }
    void AddCarry(int itemId, int num);
    void SubCarry(int itemId, int num);
    bool TryCostCarry(int itemId, int num);

    int Food() const;
    /// The steps left on the bread being eaten; below 0 while the party starves.
    int HalfBread() const;
    /// Feeds the party for one step; false when it can starve no longer.
    bool TryCostFood();

    /// The experience that the last fight is worth.
    int GetExp() const { return experience; }
    void SetExp(int exp) { experience = exp; }
    /// Whether an item goes into the carry, rather than straight to the warehouse.
    bool Collectable(int itemId) const;
    void AddDrop(int itemId, int num);
    void SubDrop(int itemId, int num);
    void CollectDrop(int itemId, int num);
    /// Takes as many as fit and returns that number, which is negative for an overloaded party.
    int CollectDropAsPossible(int itemId);
    void CollectAllDrops();
    void DropCarry(int itemId, int num);
    bool TryDropCarry(int itemId, int num);

    bool Purchasable(int goodId) const { return Goods().at(goodId) > 0; }
    bool TryPurchaseGood(int goodId, int num);
    void DelistGood(int goodId);

    /// Counts the whole team among the dead.
    void RecordDead();
    bool TryReviveDead(int heroId, int num);
    bool TryBuryDead(int heroId, int num);

    /// Empties the carry and the team: into the city when `alive`, otherwise they are lost.
    void SendBack(bool alive);

    void ShowCarry() const;
    void ShowDrop() const;

private:
    void InitData();
    void ChangeAndTell(int itemId, ExploreDataType type, int change);
    void ReviveDead(int heroId, int num);
    void BuryDead(int heroId, int num);
    void RemoveDead(int heroId, int num);
    void OnNewItemGet(int itemId);

    int carryNum = 0;
    int experience = 0;
};

} // namespace Deepward
