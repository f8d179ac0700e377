/*
 * Draws the character window from the role manager's state and redraws parts of it when events
 * report a change. Awake builds the slots, suit buttons and attribute rows and subscribes to the
 * events, but the equipment is first drawn by SetCitin. Slots hold no armament themselves:
 * drawing, scoring and clicks ask the manager for the worn piece at that moment. IsUsable decides
 * both how a slot looks and what a click on it does.
 */
#include "battle/windows/UIRole.h"

#include "battle/ArmamentDBHelper.h"
#include "battle/RoleManager.h"
#include "battle/windows/ArmamentCell.h"
#include "battle/windows/UIArmament.h"
#include "battle/windows/UIRoleArmament.h"
#include "city/windows/LoginCheck.h"
#include "config/DBManager.h"
#include "config/MapDBManager.h"
#include "core/CommonSetting.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "services/GlobalData.h"
#include "ui/UIIntroductory.h"
#include "ui/UIManager.h"
#include "ui/UIRename_2.h"
#include "ui/bindings/City/FUIRoleAttributeUnitCom.h"

#include <fmt/format.h>

namespace Deepward {
namespace {

using namespace ArmamentDBHelper;
using AttributeRow = FGUI::City::FUIRoleAttributeUnitCom;

/// The tint of a second weapon that does not fight on this map.
constexpr Color MASK_COLOR = {102, 102, 102};
constexpr Color IDLE_NAME_TINT = {191, 191, 191};

RoleManager& Role() {
    return RoleManager::Instance();
}

// Only a refusal is reported here. After a success the rows are redrawn by the
// OnAllocatablePointUse listener.
void TryAllocate(AttributeType type) {
    if (!Role().TryAllocate(type)) {
        MsgManager::Instance().PopupTextTip("没有剩余属性点可供分配");
    }
}

void ShowHelp() {
    UIManager::Instance().PopupView<UIIntroductory>().SetIntroductory(
        "军械帮助", CommonSetting::INTRODUCTORY_ARMAMENT);
}

// Clears the icon, count and level as well, since the same unit may have shown an armament before.
// The upper box appears only on a usable slot.
void ShowEmptySlot(const ArmamentCell::Unit& unit, ArmamentType type, bool usable) {
    unit.lowerLoader->SetUrl(GetArmamentDefaultLowerBoxUrl(type));
    unit.iconLoader->SetUrl("");
    unit.upperLoader->SetUrl(usable ? GetArmamentDefaultUpperBoxUrl() : "");
    unit.countText->SetText("");
    unit.levelLoader->SetUrl("");
}

// Meant for a slot that IsUsable has refused. If the second slot can already be equipped, the tip
// says that reaching the map activates it; otherwise, that reaching the map unlocks it.
void TellSecondarySlotCondition(ArmamentType type) {
    const int mapId = CommonSetting::SECONDARY_ARMAMENT_EQUIPMENT_MAP_CONDITION.at(type);
    const std::string& name = DB().MapDB->GetName(mapId);
    MsgManager::Instance().PopupTextTip(
        Role().CheckSecondaryArmamentEquipability(type)
            ? fmt::format("到达「{0}」（图{1}）后激活", name, mapId)
            : fmt::format("到达「{0}」（图{1}）后解锁", name, mapId));
}

} // namespace

void UIRole::Awake(Handle<Node> go) {
    FUIRoleUI::Awake(go);
    roleCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    roleCom->helpBtn->OnClick().Add(this, ShowHelp);
    roleCom->changeNameBtn->OnClick().Add(this, &UIRole::OnChangeNameBtnClick);
    InitSlots();
    InitSuitBtns();
    // The rows must exist before RefreshRoleLevel, which goes on to RefreshAttributes and looks
    // them up by index.
    InitAttributeList();
    RefreshRoleName();
    RefreshRoleLevel();
    RefreshExperienceProgressBar();

    EventManager& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnArmamentAttributeChange, this,
                         &UIRole::OnArmamentAttributeChange);
    bus.AddEventListener(EventEnum::OnArmamentEquipChange, this, &UIRole::OnArmamentEquipChange);
    bus.AddEventListener(EventEnum::OnRoleExperienceChange, this,
                         &UIRole::RefreshExperienceProgressBar);
    bus.AddEventListener(EventEnum::OnRoleLevelUp, this, &UIRole::RefreshRoleLevel);
    bus.AddEventListener(EventEnum::OnAllocatablePointUse, this, &UIRole::OnAllocatablePointUse);
}

void UIRole::SetCitin(bool inCity) {
    // Set before the redraw, because IsUsable reads it.
    citin = inCity;
    RefreshEquipment();
}

// Asks the manager on each call, so a slot needs no update of its own when the equipment changes.
ArmamentPtr UIRole::Slot::Worn() const {
    return primary ? Role().GetEquipedArmament(type) : Role().GetSecondaryEquipedArmament(type);
}

void UIRole::InitSlots() {
    // Weapon appears twice, so `type` alone does not identify a slot; `primary` tells the two
    // apart.
    slots_ = {{roleCom->weaponBtn, ArmamentType::Weapon, true},
              {roleCom->armorBtn, ArmamentType::Armor, true},
              {roleCom->cloakBtn, ArmamentType::Cloak, true},
              {roleCom->secondaryWeaponBtn, ArmamentType::Weapon, false}};
    for (const Slot& slot : slots_) {
        // The slot is captured by value, so the handler does not depend on the loop variable or on
        // the vector's storage.
        slot.button->OnClick().Add(this, [this, slot] { OnSlotClick(slot); });
    }
}

// Primary slots are usable in any place. A second slot must be equippable and, outside the city,
// also active: one that is equippable but inactive is usable in the city and locked elsewhere.
bool UIRole::IsUsable(const Slot& slot) const {
    return slot.primary || (Role().CheckSecondaryArmamentEquipability(slot.type) &&
                            (citin || Role().CheckSecondaryArmamentActivation(slot.type)));
}

void UIRole::RefreshEquipment() {
    for (const Slot& slot : slots_) {
        RefreshEquipUnitCom(slot);
    }
    RefreshTotalScore();
}

void UIRole::RefreshEquipUnitCom(const Slot& slot) const {
    const auto& unit = ArmamentCell::Of(*slot.button);
    const ArmamentPtr worn = slot.Worn();
    const bool usable = IsUsable(slot);
    if (worn) {
        ArmamentCell::Show(unit, *worn);
    } else {
        ShowEmptySlot(unit, slot.type, usable);
    }
    unit.lockImg->SetVisible(!usable);

    // A worn piece can sit in a slot that is not usable, for instance a second weapon outside the
    // city. It is still shown, but dimmed under the lock.
    const bool idle = worn && !usable;
    for (const auto& layer :
         {unit.lowerLoader, unit.iconLoader, unit.upperLoader, unit.levelLoader}) {
        // White is set explicitly to undo the dimming when the slot becomes usable or empty again.
        layer->SetTint(idle ? MASK_COLOR : Color::WHITE);
    }
    unit.countText->SetTint(idle ? IDLE_NAME_TINT : Color::WHITE);
}

void UIRole::RefreshTotalScore() {
    int total = 0;
    for (const Slot& slot : slots_) {
        if (const ArmamentPtr worn = slot.Worn()) {
            // Fractions are dropped per piece, before the sum: scores of 10.6 and 10.6 add 20, not
            // 21. A second weapon counts even while it is idle.
            total += static_cast<int>(GetArmamentScore(*worn));
        }
    }
    roleCom->scoreText->SetText(fmt::format("军械强度：{0}", total));
}

// The lock is checked first, so a piece in an unusable slot gives the condition tip instead of its
// details. A usable slot opens its piece or, when empty, the list to fill it from.
void UIRole::OnSlotClick(const Slot& slot) const {
    if (!IsUsable(slot)) {
        TellSecondarySlotCondition(slot.type);
    } else if (const ArmamentPtr worn = slot.Worn()) {
        UIArmament::Open(worn);
    } else {
        UIManager::Instance().PopupView<UIRoleArmament>().SetType(slot.type);
    }
}

void UIRole::InitSuitBtns() {
    // The number of suits comes from the children laid out in the list. The child index serves as
    // both suit number and title, starting at 0.
    for (int suit = 0; suit < roleCom->suitList->ChildCount(); ++suit) {
        auto& button = roleCom->suitList->ChildAt<Button>(suit);
        button.SetTitle(std::to_string(suit));
        button.OnClick().Add(this, [this, suit] {
            Role().SwitchSuit(suit);
            RefreshSuitBtns();
        });
    }
    RefreshSuitBtns();
}

void UIRole::RefreshSuitBtns() {
    for (int suit = 0; suit < roleCom->suitList->ChildCount(); ++suit) {
        Node& button = roleCom->suitList->ChildAt(suit);
        // The current suit keeps its colour but takes no click, so it cannot be chosen again. The
        // others are greyed yet stay clickable.
        button.SetTouchable(suit != Role().CurSuit());
        button.SetGrayed(suit != Role().CurSuit());
    }
}

void UIRole::RefreshRoleName() {
    const std::string& name = GlobalData::Instance().roleName;
    roleCom->nameText->SetText(name.empty() ? "无名" : name);
}

void UIRole::OnChangeNameBtnClick() {
    if (CheckLogin()) {
        // The rename window reports back through this callback, which reads the name afresh from
        // the global data.
        UIManager::Instance().PopupView<UIRename_2>().onNamed = {this, &UIRole::RefreshRoleName};
    }
}

void UIRole::RefreshRoleLevel() {
    roleCom->levelText->SetText(fmt::format("等级：{0}", Role().Level()));
    // The attribute values depend on the level, so a level-up must redraw them too.
    RefreshAttributes();
}

void UIRole::RefreshExperienceProgressBar() {
    const auto [experience, required] = Role().ExperienceInfo();
    roleCom->experienceProgressBar->SetMax(static_cast<float>(required));
    roleCom->experienceProgressBar->SetValue(static_cast<float>(experience));
}

void UIRole::InitAttributeList() {
    for (const auto& entry : Role().Attributes()) {
        const AttributeType type = entry.first;
        Node& cell = roleCom->alloctationList->AddItemFromPool();
        cell.SetName("attribute" + std::to_string(static_cast<int>(type)));
        // The type is captured by value, which ties the button to its attribute and not to a row
        // position.
        FUI::Of<AttributeRow>(cell).allocationBtn->OnClick().Set(this,
                                                                 [type] { TryAllocate(type); });
    }
}

void UIRole::RefreshAttributes() {
    const int freePoints = Role().FreePoints();
    roleCom->countText->SetText(fmt::format("可分配属性点：{0}", freePoints));
    const int level = Role().Level();
    int index = 0;
    for (const auto& [type, points] : Role().Attributes()) {
        // Rows are matched by position, so Attributes() must keep the order and number of entries
        // it had in InitAttributeList.
        const auto& row = FUI::Of<AttributeRow>(roleCom->alloctationList->ChildAt(index++));
        // Greyed, not disabled: a click with nothing to spend still says why.
        row.allocationBtn->SetGrayed(freePoints <= 0);
        // Shows allocated points plus the level's share: 3 points and a level value of 10 give 13.
        row.baseText->SetText(fmt::format("{0}：{1}", GetAllocatableAttributeName(type),
                                          points + GetRoleLevelAttributeValue(level, type)));
        row.displayText->SetText(GetAllocatableAttributeDesc(type) + " +" +
                                 GetDisplayAllocatableAttributeValueStr(type, points, level));
    }
}

} // namespace Deepward
