/*
 * Holds the wording, tips and confirmation dialog for spending and regaining armament materials.
 * Callers supply the costs, and for ConfirmCost also the payment itself.
 */
#include "battle/windows/ForgeTexts.h"

#include "battle/ArmamentDBHelper.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "core/AudioManager.h"
#include "core/MsgManager.h"
#include "core/RcrsSetting.h"
#include "ui/UIManager.h"
#include "ui/UIOperateConfirm.h"

namespace Deepward::ForgeTexts {

std::string Price(const ItemDic& cost) {
    return DB().ItemDB->ItemDicToStr(cost);
}

void ShowAttribute(Label& typeText, Label& valueText, AttributePair attribute) {
    typeText.SetText(ArmamentDBHelper::GetAttributeName(attribute.type));
    valueText.SetText(ArmamentDBHelper::GetDisplayableAttributeValue(
        attribute.type, static_cast<float>(attribute.value)));
}

void TellLackOfMaterials() {
    MsgManager::Instance().PopupTextTip("所需材料不足");
}

void TellScrap(const ItemDic& reward) {
    for (const auto& [itemId, count] : reward) {
        MsgManager::Instance().PopupItemTip(itemId, count);
    }
    // Played once after the loop, however many kinds of item came back.
    AudioManager::Instance().PlayOnceShotSound(
        RcrsSetting::AudioPath(RcrsSetting::AUDIO_ARMAMENT_DISASSEMBLE));
}

void ConfirmCost(const Object& asker, const std::string& title, const std::string& question,
                 const std::function<bool()>& tryToPay) {
    // Keeps its own copy of tryToPay, since the button is pressed after ConfirmCost has returned.
    // The callback must both attempt the payment and report whether it succeeded.
    const auto onConfirm = [tryToPay](const Handle<FUI>& dialog) {
        if (tryToPay()) {
            dialog->RemoveSelf();
        } else {
            TellLackOfMaterials();
        }
    };
    // Closing is left to the handler above, so a failed payment keeps the question open under the
    // tip and the player can try again or cancel.
    UIManager::Instance().PopupView<UIOperateConfirm>().ShowAlert(
        {.content = question,
         .longText = true,
         .title = title,
         .autoClose = false,
         .twinButton = true,
         .onPosBtnClick = {&asker, onConfirm}});
}

} // namespace Deepward::ForgeTexts
