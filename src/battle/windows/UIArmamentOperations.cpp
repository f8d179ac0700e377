/*
 * Carries out the seven operations of the armament window and labels their buttons.
 * InitOperateList binds the buttons for a piece; RefreshOperateList rewrites titles and enabled
 * states from its current data. Strengthening, recasting and identifying go through ConfirmCost,
 * whose callback pays and reports whether that worked. Washing opens a window of its own, while
 * locking and equipping act at once. Recasting and disassembling use up the piece, so they pass
 * CheckDestroyable first and close this window afterwards.
 */
#include "battle/ArmamentDBHelper.h"
#include "battle/ArmamentManager.h"
#include "battle/RoleManager.h"
#include "battle/windows/ForgeTexts.h"
#include "battle/windows/UIArmament.h"
#include "battle/windows/UIArmamentWash.h"
#include "battle/windows/UINewArm.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "core/RcrsSetting.h"
#include "ui/UIManager.h"

namespace Deepward {
namespace {

using namespace ArmamentDBHelper;
using ForgeTexts::ConfirmCost;
using ForgeTexts::Price;
using Operation = UIArmament::ArmamentOperateEnum;

/// Its name and quality, in the quality's colour.
std::string ColoredName(const Armament& armament) {
    return "[color=" + RcrsSetting::QUALITY_COLOR_HEX.at(armament.quality) + "]" +
           GetArmamentName(armament) + "（" + GetQualityName(armament) + "）[/color]";
}

// Returns only the beginning of the question; the caller appends what the materials are spent on.
std::string AskToSpend(const ItemDic& cost) {
    return "[align=center]是否花费" + Price(cost);
}

} // namespace

Button& UIArmament::ButtonOf(Operation operation) const {
    // The enum value is the child index, so a new operation must take the same place in the enum
    // as its button has in the list.
    return armamentCom->infoCom->operateList->ChildAt<Button>(static_cast<int>(operation));
}

void UIArmament::InitOperateList() {
    const std::map<Operation, Action> operateDic = {
        {Operation::Strenthen, {this, &UIArmament::Strenthen}},
        {Operation::Recast, {this, &UIArmament::Recast}},
        {Operation::Identify, {this, &UIArmament::Identify}},
        {Operation::Wash, {this, &UIArmament::Wash}},
        {Operation::Lock, {this, &UIArmament::Lock}},
        {Operation::Equip, {this, &UIArmament::Equip}},
        {Operation::Disassemble, {this, &UIArmament::Disassemble}}};
    for (const auto& [operation, action] : operateDic) {
        // Set replaces the former handler, so giving the window another armament does not make a
        // click act twice.
        ButtonOf(operation).OnClick().Set(action);
    }
    // A piece without further attributes has nothing to wash. This is decided per piece, not on
    // each refresh.
    ButtonOf(Operation::Wash).SetVisible(!selectedArmament->otherAttributes.empty());
}

void UIArmament::RefreshOperateList() {
    const Armament& armament = *selectedArmament;
    // Asked once for both the state and the title. At the top level the cost is not looked up at
    // all, since the title needs none.
    const bool canStrengthen = armament.CanStrengthen();
    ButtonOf(Operation::Strenthen).SetEnabled(canStrengthen);
    ButtonOf(Operation::Strenthen)
        .SetTitle(canStrengthen
                      ? "强化（" + Price(GetStrengthenCost(armament.strengthenLevel)) + "）"
                      : "强化等级已升至最高级");

    const bool canIdentify = armament.CanIdentify();
    ButtonOf(Operation::Identify).SetEnabled(canIdentify);
    ButtonOf(Operation::Identify)
        .SetTitle(canIdentify ? "鉴定（" + Price(GetIdentifyCost(armament)) + "）"
                              : "鉴定等级已升至最高级");

    ButtonOf(Operation::Recast).SetTitle("重铸（" + Price(GetRecastCost(armament)) + "）");
    ButtonOf(Operation::Wash).SetTitle("洗练（" + Price(GetWashCost(armament)) + "）");
    // The title names what a click will do, not the present state: a locked piece offers to
    // unlock.
    ButtonOf(Operation::Lock).SetTitle(armament.locked ? "解锁" : "锁定");
    ButtonOf(Operation::Equip).SetTitle(armament.Equiped() ? "卸下" : "穿戴");
    ButtonOf(Operation::Disassemble)
        .SetTitle("拆解（获得 " + Price(GetDisassembleReward(armament)) + "）");
}

void UIArmament::Strenthen() {
    const ItemDic cost = GetStrengthenCost(selectedArmament->strengthenLevel);
    ConfirmCost(*this, "升级", AskToSpend(cost) + "进行升级[align=center]",
                [this] { return ArmamentManager::Instance().TryStrenthen(*selectedArmament); });
}

void UIArmament::Recast() {
    if (!CheckDestroyable()) {
        return;
    }
    const std::string question = AskToSpend(GetRecastCost(*selectedArmament)) + "\n重铸" +
                                 ColoredName(*selectedArmament) +
                                 "\n（重铸后销毁当前装备）[/align=center]";
    // Returning false keeps the question open. After a paid recast the old piece is gone, so this
    // window must not go on showing it.
    ConfirmCost(*this, "重铸", question, [this] {
        if (!ArmamentManager::Instance().TryRecast(*selectedArmament)) {
            return false;
        }
        UIManager::Instance().PopupView<UINewArm>().SetArm(1);
        RemoveSelf();
        return true;
    });
}

void UIArmament::Identify() {
    const std::string question = AskToSpend(GetIdentifyCost(*selectedArmament)) + "开始鉴定[align]";
    ConfirmCost(*this, "鉴定", question, [this] {
        // Remembered because a true result means only that the attempt was paid for. If the level
        // is 2 before and still 2 after, the identification failed, yet the callback returns true
        // and the question closes.
        const int levelBefore = selectedArmament->identifyLevel;
        if (!ArmamentManager::Instance().TryIdentify(*selectedArmament)) {
            return false;
        }
        MsgManager::Instance().PopupTextTip(
            selectedArmament->identifyLevel == levelBefore ? "鉴定失败" : "鉴定成功");
        return true;
    });
}

void UIArmament::Wash() {
    UIManager::Instance().PopupView<UIArmamentWash>().SetArmament(selectedArmament);
}

void UIArmament::Lock() {
    selectedArmament->locked = !selectedArmament->locked;
    // There is no direct refresh: this window listens to the event itself and redraws the button
    // title through OnArmamentChange.
    EventManager::Instance().TriggerEvent(EventEnum::OnArmamentLockChange,
                                          selectedArmament->serialId);
}

void UIArmament::Equip() {
    RoleManager::Instance().PutOnOrTakeOff(selectedArmament);
    // Wearing changes more than the button: a worn piece has nothing to be compared with, so the
    // comparison panel disappears.
    Refresh();
}

void UIArmament::Disassemble() {
    if (!CheckDestroyable()) {
        return;
    }
    const auto disassemble = [this] {
        // The reward is worked out and told while the piece is still there to be read.
        ForgeTexts::TellScrap(GetDisassembleReward(*selectedArmament));
        ArmamentManager::Instance().Disassemble(*selectedArmament);
        RemoveSelf();
    };
    UIManager::Instance().ConfirmOperate("是否拆解" + ColoredName(*selectedArmament) + "？", false,
                                         "拆解", {this, disassemble});
}

// Recast and Disassemble call this before they ask anything. The lock is tested first, so a piece
// both locked and worn gets only the message about the lock.
bool UIArmament::CheckDestroyable() const {
    if (selectedArmament->locked) {
        MsgManager::Instance().PopupTextTip("该装备已被锁定，无法拆解或重铸");
        return false;
    }
    if (selectedArmament->Equiped()) {
        MsgManager::Instance().PopupTextTip("该装备正被穿戴，无法拆解或重铸");
        return false;
    }
    return true;
}

} // namespace Deepward
