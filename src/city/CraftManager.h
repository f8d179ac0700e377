#pragma once

#include "core/ConditionIndex.h"
#include "core/I_Manager.h"
#include "platform/base/SingletonTemplate.h"

namespace Deepward {

/// The recipes on offer and the crafting of them. A recipe has the id of the item it makes.
class CraftManager : public SingletonTemplate<CraftManager>, public I_Manager {
public:
    void Init() override;
    void Dispose() override;
    void ClearData();

    /// Every recipe listed so far, by ascending id; a delisted one keeps its place.
    const std::vector<int>& SortedCrafts() const { return sortedCrafts; }
    bool Craftable(int craftId) const { return crafts.at(craftId); }
    bool CheckCondition(int craftId) const;

    bool TryCreatCraft(int craftId, int num);
    void CreateCraft(int craftId, int num);

private:
    void InitConditions();
    void InitCrafts();
    void UnlockThoseReady(const std::vector<int>& craftIds);
    void UnlockCraft(int craftId, bool broadcast);
    void DelistCraft(int craftId);
    int AddInOrder(int craftId);
    void BroadcastCraftUnlock(int craftId);
    void BroadcastCraftDelist(int craftId);
    void OnNewMapUnlock(int mapId) { UnlockThoseReady(conditionMaps.Of(mapId)); }
    void OnConstruct(int buildingId) { UnlockThoseReady(conditionBuildings.Of(buildingId)); }
    void OnNewItemGet(int itemId);

    OrderedMap<int, bool> crafts;
    std::vector<int> sortedCrafts;
    ConditionIndex conditionMaps;
    ConditionIndex conditionBuildings;
    ConditionIndex conditionItems;
};

} // namespace Deepward
