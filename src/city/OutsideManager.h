#pragma once

#include "config/OutsideType.h"
#include "core/I_Manager.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/SingletonTemplate.h"

#include <map>

namespace Deepward {

/// What raises the levels of a facility.
enum class ConditionType { Item = 1, Building = 2 };

/// The levels of the settlement's facilities, which open limits all over the game. They are never
/// saved: they follow from the items owned and the buildings standing.
class OutsideManager : public SingletonTemplate<OutsideManager>, public I_Manager {
public:
    void Init() override;
    void Dispose() override;
    void ClearData();

    /// The value that a facility's current level opens.
    int GetOpenMax(OutsideType type) const;
    int GetCurLevel(OutsideType type) const { return curLevel.at(type); }
    bool IsLevelMax(OutsideType type) const;

    // These three include the bonus of the role's armaments.
    int GetCarryLimit() const;
    int GetWorker() const;
    int GetImmulateCoin() const;

    /// Raises the facilities that an item or a building unlocks.
    void TryUpdateLevel(int id);
    /// A level never drops.
    void UpdateLevel(OutsideType type, int newLevel, bool broadcast);

private:
    void InitConditions();
    void BroadcastOutsideLevelUp(OutsideType type);

    std::map<OutsideType, ConditionType> conditionTypes;
    OrderedMap<int, OrderedMap<OutsideType, int>> conditions;
    std::map<OutsideType, int> curLevel;
};

} // namespace Deepward
