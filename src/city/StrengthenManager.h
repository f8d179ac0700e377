/*
 * Answers questions about the team bonuses from saved levels and cached flags, with TryUpgrade as
 * the public way to raise a level. Init must run before the queries for a type, because they look
 * up entries that it creates.
 */
#pragma once

#include "config/StrengthenType.h"
#include "core/I_Manager.h"
#include "platform/base/SingletonTemplate.h"

#include <array>
#include <map>

namespace Deepward {

/// The levels of the five permanent team bonuses, and whether the next of each can be paid.
class StrengthenManager : public SingletonTemplate<StrengthenManager>, public I_Manager {
public:
    static constexpr std::array TYPES = {StrengthenType::Health, StrengthenType::Accuracy,
                                         StrengthenType::Dodge, StrengthenType::Attack,
                                         StrengthenType::Deffence};

    void Init() override;
    void Dispose() override;
    // Drops the flags and their count but leaves the saved levels alone.
    void ClearData();

    const std::map<StrengthenType, int>& StrengthenDic() const;
    int GetCurLevel(StrengthenType type) const { return StrengthenDic().at(type); }
    bool IsLevelMax(StrengthenType type) const;
    /// The whole bonus of the current level.
    int GetValue(StrengthenType type) const;

    // Reads the cached flag, which is brought up to date when the material or the level changes;
    // at() throws before Init.
    bool IsNeedEnough(StrengthenType type) const { return needStatusDic.at(type); }
    bool HasEnoughNeed() const { return needEnoughNum > 0; }
    bool TryUpgrade(StrengthenType type);

private:
    void UpdateData();
    void InitNeedDic();
    int NextLevelCost(StrengthenType type) const;
    bool CanUpgrade(StrengthenType type) const;
    void Upgrade(StrengthenType type);
    void RefreshNeedStatus(StrengthenType type);
    void BroadcastNeedStatusChange(StrengthenType type);
    void BroadcastStrengthenUpgrade(StrengthenType type);
    void OnItemChange(int itemId);

    std::map<StrengthenType, bool> needStatusDic;
    // The number of true flags in needStatusDic, so that HasEnoughNeed needs no walk through the
    // map.
    int needEnoughNum = 0;
};

} // namespace Deepward
