#pragma once

#include "core/CountInfo.h"
#include "core/ExploreDataType.h"
#include "core/I_Manager.h"
#include "core/ItemDic.h"
#include "platform/base/SingletonTemplate.h"

#include <map>
#include <vector>

namespace Deepward {

/// The bag packed in the city for the next expedition. Between Repick and SendBack (or the
/// departure) its items and heroes are really out of the warehouse and the roster; otherwise it
/// only remembers them as a proposal. `isItem` chooses between its two lists.
class BagManager : public SingletonTemplate<BagManager>, public I_Manager {
public:
    void Init() override;
    void Dispose() override;
    void ClearData();

    /// Whether the contents are out of the warehouse and the roster.
    bool StoreEquivalent() const;
    const ItemDic& Items() const;
    const ItemDic& Heroes() const;
    /// By ascending id.
    const std::vector<int>& SortedItems() const { return sortedItems; }
    /// By descending id.
    const std::vector<int>& SortedHeroes() const { return sortedHeroes; }
    int GetItem(int itemId) const;
    int GetHero(int heroId) const;

    int CarryLimit() const;
    int TeamLimit() const;
    CountInfo CarryInfo() const { return {carryNum, CarryLimit()}; }
    CountInfo TeamInfo() const { return {teamNum, TeamLimit()}; }
    bool CarryReady() const;
    bool TeamReady() const { return teamNum > 0; }
    bool ReadyToExplore() const { return CarryReady() && TeamReady(); }

    bool TryAdd(int id, bool isItem, int num);
    bool TrySub(int id, bool isItem, int num);
    void Add(int id, bool isItem, int num);
    void Sub(int id, bool isItem, int num);

    /// Takes the remembered contents out again, as far as they are in stock, whatever the limits.
    void Repick();
    /// Puts the contents back, if they are out, and remembers them.
    void SendBack();
    /// Hands the packed items over to the party.
    ItemDic GetCarry();
    /// Hands the packed heroes over to the party.
    ItemDic GetTeam();
    std::map<ExploreDataType, ItemDic> GetCarryAndTeam() const;

    /// Whether a hero may join: a team takes one unit at most of each limit group.
    bool CheckHerolimit(int heroId) const;
    bool CheckAllHeroLimit() const;

private:
    int& Entry(int id, bool isItem);
    int AddInOrder(int id, bool isItem);
    void Recount();
    void OnNewItemGet(int itemId);
    void OnNewHeroRecuit(int heroId) { Entry(heroId, false); }

    std::vector<int> sortedItems;
    std::vector<int> sortedHeroes;
    int carryNum = 0;
    int teamNum = 0;
};

} // namespace Deepward
