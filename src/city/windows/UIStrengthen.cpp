/*
 * Lists the strengthening types, shows the selected one with its next level and cost, and upgrades
 * it through StrengthenManager. InitList builds a grid cell and a bottom line for each type, and
 * the refresh methods later update them in place. Awake needs its order: the cost slot and the
 * grid must be ready before RefreshSelectedCom uses them. A successful upgrade refreshes the
 * details, the cell and the bottom line, while the status event refreshes only the cell.
 */
#include "city/windows/UIStrengthen.h"

#include "city/StrengthenManager.h"
#include "config/DBManager.h"
#include "config/ItemIds.h"
#include "config/StrengthenDBManager.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "platform/base/Log.h"

#include <fmt/format.h>

namespace Deepward {
namespace {

constexpr Color infoTitleColor = {255, 204, 38};
constexpr char infoNameColor[] = "#D91010";
constexpr char infoValueColor[] = "#7EED00";

int IdOf(StrengthenType type) {
    return static_cast<int>(type);
}

} // namespace

void UIStrengthen::Awake(Handle<Node> go) {
    FUIStrengthenUI::Awake(go);
    cost_ = CostSlot(*strengthenCom->item1Com, *strengthenCom->item1Text);
    strengthenCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    strengthenCom->posBtn->OnClick().Add(this, &UIStrengthen::OnPosBtnClick);
    InitList();
    RefreshSelectedCom();
    EventManager::Instance().AddEventListener(EventEnum::OnStrengthenNeedStatusChange, this,
                                              &UIStrengthen::RefreshUnitCom);
}

void UIStrengthen::InitList() {
    grid_.Bind(*strengthenCom->typeList, {this, &UIStrengthen::OnUnitBtnClick});
    // The title takes the first place in the bottom list, which is why RefreshBottomInfoCom adds 1
    // to the grid index: the type in cell 0 has its line at child 1.
    auto& title = bottomCom->infoList->AddItemFromPool().Get<Label>("infoText");
    title.SetColor(infoTitleColor);
    title.SetText("当前追加属性：");

    const auto& table = DB().StrengthenDB;
    for (const StrengthenType type : StrengthenManager::TYPES) {
        grid_.Insert(grid_.Count(), IdOf(type), table->GetUrl(type), table->GetName(type));
        RefreshUnitCom(type);
        // The line must be added before RefreshBottomInfoCom looks it up by position. Adding one
        // cell and one line per round keeps the two lists in step.
        bottomCom->infoList->AddItemFromPool();
        RefreshBottomInfoCom(type);
    }
}

void UIStrengthen::RefreshUnitCom(StrengthenType type) {
    const StrengthenManager& levels = StrengthenManager::Instance();
    // A type still at level 0 is greyed out. The red dot is independent of that and shows whether
    // IsNeedEnough holds for the type.
    grid_.UnitOf(IdOf(type)).itemLoader->SetGrayed(levels.GetCurLevel(type) == 0);
    grid_.ShowRedDot(IdOf(type), levels.IsNeedEnough(type));
}

void UIStrengthen::RefreshBottomInfoCom(StrengthenType type) {
    const StrengthenManager& levels = StrengthenManager::Instance();
    Node& line = bottomCom->infoList->ChildAt(grid_.GetIndexById(IdOf(type)) + 1);
    // A type at level 0 adds nothing yet, so its line is hidden but keeps its place, and the
    // positions of the others do not shift.
    line.SetVisible(levels.GetCurLevel(type) > 0);
    line.Get<Label>("infoText")
        .SetText(fmt::format("[color={0}]{1}：[/color][color={2}]+{3}[/color]", infoNameColor,
                             DB().StrengthenDB->GetMsg(type), infoValueColor,
                             levels.GetValue(type)));
}

void UIStrengthen::RefreshSelectedCom() {
    const auto& table = DB().StrengthenDB;
    const StrengthenManager& levels = StrengthenManager::Instance();
    const bool atMaximum = levels.IsLevelMax(selectedType_);
    // Name, description and cost describe the level that an upgrade would reach. At level 3 that
    // is 4; at the maximum there is no next level, so the current one is shown and the upgrade
    // button is hidden.
    const int shownLevel = levels.GetCurLevel(selectedType_) + (atMaximum ? 0 : 1);
    grid_.MarkSelected(IdOf(selectedType_));
    strengthenCom->typeLoader->SetUrl(table->GetUrl(selectedType_));
    strengthenCom->nameText->SetText(
        fmt::format("{0} Lv.{1}", table->GetName(selectedType_), shownLevel));
    strengthenCom->introText->SetText(table->GetDesc(selectedType_, shownLevel));
    strengthenCom->posBtn->SetVisible(!atMaximum);
    cost_.Show(ItemIds::STRENGTHEN_MATERIAL, table->GetNeed(selectedType_, shownLevel));
}

void UIStrengthen::OnUnitBtnClick(int typeNumber) {
    selectedType_ = static_cast<StrengthenType>(typeNumber);
    RefreshSelectedCom();
}

void UIStrengthen::OnPosBtnClick() {
    Log::Info("Pos btn clicked");
    StrengthenManager& levels = StrengthenManager::Instance();
    if (!levels.TryUpgrade(selectedType_)) {
        MsgManager::Instance().PopupTextTip("道具不足");
        return;
    }
    // The level is read after TryUpgrade has succeeded, so the message names the level just
    // reached, or says that it is the highest.
    const std::string reached = levels.IsLevelMax(selectedType_)
                                    ? "最高级"
                                    : fmt::format("{0}级", levels.GetCurLevel(selectedType_));
    MsgManager::Instance().PopupTextTip("「" + DB().StrengthenDB->GetName(selectedType_) +
                                        "」提升至" + reached);
    RefreshSelectedCom();
    RefreshUnitCom(selectedType_);
    RefreshBottomInfoCom(selectedType_);
}

} // namespace Deepward
