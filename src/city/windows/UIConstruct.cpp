/*
 * Lists the buildings in a grid, shows the selected one with its cost, and constructs it. All
 * houses share one cell, keyed by the id of the first house, so two kinds of id must be kept
 * apart: CellIdOf turns a building into its cell, and BuildingShownBy turns a cell into the
 * building it shows now. Grid calls take cell ids, while selectedBuildingId and clickRecord work
 * with building ids. Events for unlocking, construction and requirements then bring the cells, the
 * selection and the red dots up to date.
 */
#include "city/windows/UIConstruct.h"

#include "city/BuildManager.h"
#include "city/BuildRequireManager.h"
#include "config/BuildingDBManager.h"
#include "config/BuildingIds.h"
#include "config/DBManager.h"
#include "core/CommonSetting.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "core/RedDotManager.h"
#include "services/StatSDK.h"

#include <fmt/format.h>

namespace Deepward {
namespace {

constexpr int HOUSE_CELL = BuildingIds::FIRST_HOUSE;

int CellIdOf(int buildingId) {
    return DB().BuildingDB->IsHouse(buildingId) ? HOUSE_CELL : buildingId;
}

int BuildingShownBy(int cellId) {
    // The house on display can change while the window is open, so it is asked for on each call
    // and not stored.
    return cellId == HOUSE_CELL ? BuildManager::Instance().DisplayedHouseInfo().buildingId : cellId;
}

/// The houses' cell comes before the sorted buildings.
int IndexInBuildingList(int buildingId) {
    // Place 0 in the sorted list is therefore cell 1.
    return PlaceOf(buildingId, BuildManager::Instance().SortedBuildings()) + 1;
}

} // namespace

void UIConstruct::Awake(Handle<Node> go) {
    FUIConstructUI::Awake(go);
    materials_ = {CostSlot(*constructCom->item1Com, *constructCom->item1Text),
                  CostSlot(*constructCom->item2Com, *constructCom->item2Text),
                  CostSlot(*constructCom->item3Com, *constructCom->item3Text)};
    InitList();
    constructCom->constructBtn->OnClick().Add(this, &UIConstruct::OnConstructBtnClick);
    constructCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    mask->OnClick().Add(this, &FUI::RemoveSelf);

    EventManager& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnBuildingUnlock, this, &UIConstruct::OnBuildingUnlock);
    bus.AddEventListener(EventEnum::OnConstruct, this, &UIConstruct::OnConstruct);
    bus.AddEventListener(EventEnum::OnItemChange, this, &UIConstruct::OnItemChange);
    bus.AddEventListener(EventEnum::OnBuildingRequireStatusChange, this,
                         &UIConstruct::OnBuildingRequireStatusChange);
}

void UIConstruct::Dispose() {
    // The dots are confirmed on closing and not on opening, because InitList still has to read
    // them to know which buildings are new.
    RedDotManager::Instance().ConfirmRedDots(RedDotType::Build);
    FUIConstructUI::Dispose();
}

void UIConstruct::InitList() {
    const BuildManager& city = BuildManager::Instance();
    // This has to come before the cells are added, since AddCom draws each red dot from
    // clickRecord. False marks a building that is new and has not been clicked.
    for (const int buildingId : RedDotManager::Instance().GetRedDots(RedDotType::Build)) {
        clickRecord[buildingId] = false;
    }
    grid_.Bind(*constructCom->buildList, {this, &UIConstruct::OnBuildBtnClick});
    AddCom(0, HOUSE_CELL);
    for (const int buildingId : city.SortedBuildings()) {
        // The count grows with each insert, so every building goes to the end: 1, 2, 3 and so on
        // after the houses' cell.
        AddCom(grid_.Count(), buildingId);
    }

    const HouseInfo house = city.CurHouseInfo();
    // With a house level of 0 and the current house not built, that house is selected first;
    // otherwise it is the one on display.
    const bool baseIsMissing = house.level <= 0 && !city.HasConstructed(house.buildingId);
    SwitchBuild(baseIsMissing ? house.buildingId : city.DisplayedHouseInfo().buildingId);
}

void UIConstruct::AddCom(int index, int cellId) {
    // The cell starts with empty texts because RefreshCom fills in the picture and the name, and
    // for that the cell must already exist.
    grid_.Insert(index, cellId, "", "");
    RefreshCom(cellId);
    SetRedDotVisible(cellId);
}

void UIConstruct::RefreshCom(int cellId) {
    const BuildManager& city = BuildManager::Instance();
    const int buildingId = BuildingShownBy(cellId);
    auto& unit = grid_.UnitOf(cellId);
    // Unlocking and construction are asked for the cell id and not for the building shown. The
    // houses' cell therefore follows the first house: it appears when that one is unlocked, and
    // does not turn gray again while a later house waits to be built.
    grid_.CellOf(cellId).SetVisible(city.IsUnlocked(cellId));
    unit.itemLoader->SetUrl(DB().BuildingDB->GetUrl(buildingId));
    unit.itemLoader->SetGrayed(!city.HasConstructed(cellId));
    unit.countText->SetText(DB().BuildingDB->GetName(buildingId));
}

void UIConstruct::SetRedDotVisible(int cellId) {
    const int buildingId = BuildingShownBy(cellId);
    const auto record = clickRecord.find(buildingId);
    // A building without a record does not count as new.
    const bool isNew = record != clickRecord.end() && !record->second;
    // This reason does not depend on clicks: an unbuilt building whose requirements are met keeps
    // its dot after it has been looked at.
    const bool affordable = !BuildManager::Instance().HasConstructed(buildingId) &&
                            BuildRequireManager::Instance().CheckRequireStatus(buildingId);
    grid_.ShowRedDot(cellId, isNew || affordable);
}

void UIConstruct::SwitchBuild(int buildingId) {
    selectedBuildingId = buildingId;
    grid_.MarkSelected(CellIdOf(buildingId));
    RefreshSelectedBuildCom();
}

void UIConstruct::RefreshSelectedBuildCom() {
    const BuildManager& city = BuildManager::Instance();
    const auto& buildings = DB().BuildingDB;
    const auto& row = buildings->GetRow(selectedBuildingId);
    constructCom->nameText->SetText(
        buildings->IsHouse(selectedBuildingId)
            ? fmt::format("{0}(Lv.{1})", row.name(), city.DisplayedHouseInfo().level)
            : row.name());
    constructCom->introText->SetText(row.desc());
    constructCom->buildLoader->SetUrl(buildings->GetUrl(selectedBuildingId));
    materials_[0].Show(row.need1(), row.need1_num());
    materials_[1].Show(row.need2(), row.need2_num());
    materials_[2].Show(row.need3(), row.need3_num());

    // The next house is shown even while it waits for a map or a point.
    const bool unlocked = city.IsUnlocked(selectedBuildingId);
    const bool built = city.HasConstructed(selectedBuildingId);
    // The button, the locked text and the built text exclude one another, provided that a built
    // building also counts as unlocked.
    constructCom->constructBtn->SetVisible(unlocked && !built);
    constructCom->self->Get("lockedText").SetVisible(!unlocked);
    constructCom->self->Get("builtText").SetVisible(built);
}

void UIConstruct::OnBuildBtnClick(int cellId) {
    const int buildingId = BuildingShownBy(cellId);
    // Recorded before the dot is redrawn, because SetRedDotVisible reads the record.
    clickRecord[buildingId] = true;
    SetRedDotVisible(cellId);
    SwitchBuild(buildingId);
}

void UIConstruct::OnConstructBtnClick() {
    // Building a house moves the selection on.
    const int buildingId = selectedBuildingId;
    if (BuildManager::Instance().TryConstruct(buildingId)) {
        MsgManager::Instance().PopupTextTip("建造了" + DB().BuildingDB->GetName(buildingId));
        StatSDK::Instance().Event("DW_bulid_" + std::to_string(buildingId));
    } else {
        MsgManager::Instance().PopupTextTip(CommonSetting::STRING_LACK_OF_ITEM);
    }
    // This uses the selection as it is now. After a house was built it may be the next house, but
    // both map to the same cell, so the right dot is redrawn.
    SetRedDotVisible(CellIdOf(selectedBuildingId));
}

void UIConstruct::OnBuildingUnlock(int buildingId) {
    clickRecord[buildingId] = false;
    // A building other than a house gets its own cell at its sorted place. Houses never add one;
    // only the first house changes the shared cell, which stays hidden until that house is
    // unlocked.
    if (!DB().BuildingDB->IsHouse(buildingId)) {
        AddCom(IndexInBuildingList(buildingId), buildingId);
    } else if (buildingId == BuildingIds::FIRST_HOUSE) {
        SetRedDotVisible(HOUSE_CELL);
        RefreshCom(HOUSE_CELL);
    }
    // A house can be selected while it is still locked, so its unlocking has to replace the locked
    // text with the construct button.
    if (buildingId == selectedBuildingId) {
        RefreshSelectedBuildCom();
    }
}

void UIConstruct::OnConstruct(int buildingId) {
    if (DB().BuildingDB->IsHouse(buildingId)) {
        // The houses' cell may show the next house now, and the selection follows it.
        SwitchBuild(BuildingShownBy(HOUSE_CELL));
    } else {
        RefreshSelectedBuildCom();
    }
    // The cell is redrawn in both cases, since construction takes away its gray and can change
    // which house it shows.
    RefreshCom(CellIdOf(buildingId));
}

void UIConstruct::OnItemChange(int itemId) {
    for (const CostSlot& material : materials_) {
        material.OnItemChange(itemId);
    }
}

void UIConstruct::OnBuildingRequireStatusChange(int buildingId) {
    const int cellId = CellIdOf(buildingId);
    // A change for a house that the shared cell does not show is ignored; for other buildings this
    // test always holds.
    if (BuildingShownBy(cellId) == buildingId) {
        SetRedDotVisible(cellId);
    }
}

} // namespace Deepward
