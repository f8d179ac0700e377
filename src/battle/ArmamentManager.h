#pragma once

#include "battle/Armament.h"
#include "core/ConditionIndex.h"
#include "core/CountInfo.h"
#include "core/I_Manager.h"
#include "core/ItemDic.h"
#include "platform/base/SingletonTemplate.h"

namespace Deepward {

/// The player's armaments and blueprints, and the work of the forge. Each Try pays and acts, or
/// returns false when the materials or the space are short or the piece is at its limit. The lock
/// and whether a piece is worn are for the caller to check.
class ArmamentManager : public SingletonTemplate<ArmamentManager>, public I_Manager {
public:
    static constexpr int ARMAMENT_COUNT_LIMIT = 100;

    void Init() override;
    void Dispose() override;
    void ClearData() { mapConditions.Clear(); }

    /// By serial id, so the newest comes last.
    const std::map<int, ArmamentPtr>& Armaments() const;
    /// Null when no such piece is stored.
    ArmamentPtr Find(int serialId) const;
    /// The place of a piece in serial order; -1 when it is not stored.
    int IndexOf(int serialId) const;
    int CurSerialId() const;
    CountInfo ArmamentCountInfo() const;
    bool HasSpace(int num) const { return ArmamentCountInfo().count + num <= ARMAMENT_COUNT_LIMIT; }
    bool IsFull() const { return !HasSpace(1); }

    /// Each unlocked blueprint with its number of forges since the last Ancient piece.
    const std::map<int, int>& Blueprints() const;
    void UnlockBlueprint(int blueprintId);
    bool CheckForgeMeterial(int blueprintId, int num) const;
    bool TryForge(int blueprintId, int num);

    bool TryStrenthen(Armament& armament);
    /// True once paid; the identify level tells whether it succeeded.
    bool TryIdentify(Armament& armament);
    /// Draws the attribute at `unfixedAttributeIndex` anew.
    bool TryWash(Armament& armament);
    /// Disassembles the piece and forges one that is at least as good.
    bool TryRecast(const Armament& armament);
    void Disassemble(const Armament& armament);

    struct Scrap {
        int pieces = 0;
        ItemDic reward;
    };
    /// Disassembles every piece of at most that quality that is neither locked nor worn.
    Scrap DisassembleUpTo(ArmamentQualityEnum limit);

private:
    void InitTemporaryData();
    ArmamentQualityEnum RollQualityWithPity(int blueprintId);
    void Forge(int blueprintId, ArmamentQualityEnum quality);
    void Strenthen(Armament& armament);
    void Identify(Armament& armament);
    void Wash(Armament& armament);
    void Recast(const Armament& armament);
    void BroadcastBlueprintUnlock(int blueprintId);
    void BroadcastNewArmamentGet(int serialId);
    void BroadcastArmamentDisassemble(int index);
    void BroadcastArmamentAttributeChange(int serialId);
    void OnNewMapUnlock(int mapId);

    ConditionIndex mapConditions;
};

} // namespace Deepward
