/*
 * Mirrors the armament store in a list of pooled cells, following the store's events. A cell is
 * found through the piece's index in the store, so the list must hold a cell for each stored
 * piece, in the same order. Adding, refreshing and marking all rely on this.
 */
#include "battle/windows/ArmamentGrid.h"

#include "battle/ArmamentManager.h"
#include "battle/windows/ArmamentCell.h"
#include "battle/windows/UIArmament.h"
#include "core/EventManager.h"
#include "core/RedDotManager.h"
#include "platform/ui/List.h"

namespace Deepward {
namespace {

const ArmamentManager& Store() {
    return ArmamentManager::Instance();
}

} // namespace

void ArmamentGrid::Awake() {
    EventManager& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnNewArmamentGet, this, &ArmamentGrid::OnNewArmamentGet);
    bus.AddEventListener(EventEnum::OnArmamentDisassemble, this,
                         &ArmamentGrid::OnArmamentDisassemble);
    bus.AddEventListener(EventEnum::OnArmamentEquipChange, this,
                         &ArmamentGrid::OnArmamentEquipChange);
    for (const char* event :
         {EventEnum::OnArmamentLockChange, EventEnum::OnArmamentAttributeChange}) {
        bus.AddEventListener(event, this, &ArmamentGrid::RefreshArmamentUnitCom);
    }
}

void ArmamentGrid::OnDestroy() {
    EventManager::Instance().RemoveEventListeners(this);
}

List& ArmamentGrid::Cells() const {
    return GetNode().To<List>();
}

void ArmamentGrid::InitArmamentList(std::optional<ArmamentType> kind) {
    kind_ = kind;
    Cells().RemoveChildrenToPool();
    for (const auto& [serialId, armament] : Store().Armaments()) {
        AddArmamentUnitCom(armament);
    }
    // Runs after all cells exist, since AddArmamentUnitCom clears the dot of each cell that it
    // adds.
    for (const int serialId : RedDotManager::Instance().GetRedDots(RedDotType::Armament)) {
        SetArmamentReddot(serialId, true);
    }
}

void ArmamentGrid::AddArmamentUnitCom(const ArmamentPtr& armament) {
    const int serialId = armament->serialId;
    Node& cell = Cells().InsertItemFromPool(Store().IndexOf(serialId));
    cell.SetName("armament" + std::to_string(serialId));
    cell.SetVisible(!kind_ || armament->Type() == kind_);
    // Set is used rather than Add, because a cell from the pool may still carry the handler of its
    // former piece.
    cell.OnClick().Set(this, [this, armament] {
        SetArmamentReddot(armament->serialId, false);
        UIArmament::Open(armament);
    });
    // A pooled cell may come back with its dot lit. This and the refresh look the cell up by
    // index, so they need it inserted first.
    SetArmamentReddot(serialId, false);
    RefreshArmamentUnitCom(serialId);
}

void ArmamentGrid::RefreshArmamentUnitCom(int serialId) {
    if (const ArmamentPtr armament = Store().Find(serialId)) {
        const auto& unit = ArmamentCell::Of(Cells().ChildAt(Store().IndexOf(serialId)));
        ArmamentCell::Show(unit, *armament);
        ArmamentCell::ShowMarks(unit, *armament);
    }
}

void ArmamentGrid::SetArmamentReddot(int serialId, bool show) {
    // A red dot may outlive its piece. The index is then negative and nothing is marked.
    if (const int index = Store().IndexOf(serialId); index >= 0) {
        ArmamentCell::Of(Cells().ChildAt(index)).redDot->SetVisible(show);
    }
}

void ArmamentGrid::OnNewArmamentGet(int serialId) {
    AddArmamentUnitCom(Store().Find(serialId));
    // Must follow the call above, which switches the dot off.
    SetArmamentReddot(serialId, true);
    Cells().ScrollToEnd(true);
}

void ArmamentGrid::OnArmamentDisassemble(int index) {
    // Works by place, as a piece that has left the store can no longer be looked up by its serial
    // id.
    Cells().RemoveChildToPoolAt(index);
}

void ArmamentGrid::OnArmamentEquipChange(const ArmamentPtr& previous, const ArmamentPtr& next) {
    for (const ArmamentPtr& armament : {previous, next}) {
        // Either may be null, when a piece goes into an empty place or is taken off without a
        // successor.
        if (armament) {
            RefreshArmamentUnitCom(armament->serialId);
        }
    }
}

} // namespace Deepward
