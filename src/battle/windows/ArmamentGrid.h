#pragma once

#include "battle/Armament.h"
#include "platform/engine/Component.h"

#include <optional>

class List;

namespace Deepward {

/// Keeps the list that it is added to in step with the armament store, a cell for each piece in
/// serial order. Tapping a cell opens the piece.
class ArmamentGrid : public Component {
public:
    /// With a kind, the cells of the other kinds are hidden, so that a cell's place stays the
    /// piece's place in the store.
    void InitArmamentList(std::optional<ArmamentType> kind = std::nullopt);

private:
    void Awake() override;
    void OnDestroy() override;

    List& Cells() const;
    void AddArmamentUnitCom(const ArmamentPtr& armament);
    // Both skip a piece that is no longer stored.
    void RefreshArmamentUnitCom(int serialId);
    void SetArmamentReddot(int serialId, bool show);
    void OnNewArmamentGet(int serialId);
    void OnArmamentDisassemble(int index);
    void OnArmamentEquipChange(const ArmamentPtr& previous, const ArmamentPtr& next);

    std::optional<ArmamentType> kind_;
};

} // namespace Deepward
