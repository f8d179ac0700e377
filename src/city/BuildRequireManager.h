#pragma once

#include "core/I_Manager.h"
#include "core/ItemDic.h"
#include "platform/base/SingletonTemplate.h"

#include <map>
#include <set>

namespace Deepward {

/// Watches which of the unlocked, unbuilt buildings the warehouse could pay for right now.
class BuildRequireManager : public SingletonTemplate<BuildRequireManager>, public I_Manager {
public:
    void Init() override;
    void Dispose() override;
    void ClearData();

    /// How many buildings are affordable.
    int ValidCount() const { return static_cast<int>(building.size()); }
    /// False for a building that is not watched or costs nothing.
    bool CheckRequireStatus(int buildingId) const;

private:
    void InitRequires();
    void Add(int buildingId);
    void Sub(int buildingId);
    void SetAffordable(int buildingId, bool affordable);
    void BroadcastBuildingRequireStatusChange(int buildingId);
    void OnItemChange(int itemId);

    /// For each item, how many of it each watched building needs.
    std::map<int, ItemDic> requires_;
    /// For each watched building, whether there is enough of each of its items.
    std::map<int, std::map<int, bool>> status;
    std::set<int> building;
};

} // namespace Deepward
