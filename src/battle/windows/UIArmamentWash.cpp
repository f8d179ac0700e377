/*
 * Lets the player pick one further attribute of an armament and pay to wash it. SetArmament loads
 * the piece and draws everything; a click on a row changes only the local choice. The choice is
 * written to the armament once the question is confirmed in TryWash, and from then on the rows no
 * longer react.
 */
#include "battle/windows/UIArmamentWash.h"

#include "battle/ArmamentDBHelper.h"
#include "battle/ArmamentManager.h"
#include "battle/windows/ForgeTexts.h"
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "core/MsgManager.h"
#include "core/NumberTexts.h"

namespace Deepward {
namespace {

constexpr char CHOOSE_AN_ATTRIBUTE[] = "请选择要洗练的属性";

} // namespace

void UIArmamentWash::Awake(Handle<Node> go) {
    FUIArmamentWashUI::Awake(go);
    washCom->negBtn->OnClick().Add(this, &FUI::RemoveSelf);
    washCom->posBtn->OnClick().Add(this, &UIArmamentWash::OnPosBtnClick);
}

void UIArmamentWash::SetArmament(const ArmamentPtr& armament) {
    selectedArmament = armament;
    // Negative until a choice has been fixed, afterwards the index of the fixed row. Reopening the
    // window for such a piece thus selects that row again.
    selectedAttributeIndex = armament->unfixedAttributeIndex;
    InitAttributeList();
    RefreshAttributeList();
    RefreshMaterialInfo();
    RefreshMode();
}

void UIArmamentWash::InitAttributeList() {
    for (int index = 0; index < washCom->attributeList->ChildCount(); ++index) {
        Node& row = washCom->attributeList->ChildAt(index);
        // Spare rows of the layout are hidden, so a click cannot choose an index beyond the
        // attributes.
        row.SetVisible(index < std::ssize(selectedArmament->otherAttributes));
        row.OnClick().Set(this, [this, index] {
            selectedAttributeIndex = index;
            RefreshMode();
        });
    }
}

void UIArmamentWash::RefreshAttributeList() {
    int index = 0;
    for (const AttributePair attribute : selectedArmament->otherAttributes) {
        const Node& row = washCom->attributeList->ChildAt(index++);
        ForgeTexts::ShowAttribute(row.Get<Label>("typeText"), row.Get<Label>("valueText"),
                                  attribute);
    }
}

void UIArmamentWash::RefreshMaterialInfo() {
    // Only the first item of the cost is shown, as owned/needed, so the cost must not be empty.
    const auto [itemId, needed] = ArmamentDBHelper::GetWashCost(*selectedArmament).front();
    washCom->countText->SetText(DB().ItemDB->GetName(itemId) + "（" +
                                Utils::SimplifyInt(StoreManager::Instance().GetItem(itemId)) + "/" +
                                Utils::SimplifyInt(needed) + "）");
}

void UIArmamentWash::RefreshMode() {
    // The stored index decides whether rows can be touched, the local one which row keeps its
    // colour. With row 2 clicked but not confirmed, the others turn grey and can still be chosen.
    const bool isOpen = selectedArmament->unfixedAttributeIndex < 0;
    washCom->modeText->SetText(isOpen ? CHOOSE_AN_ATTRIBUTE : "已选定属性");
    for (int index = 0; index < washCom->attributeList->ChildCount(); ++index) {
        Node& row = washCom->attributeList->ChildAt(index);
        row.SetTouchable(isOpen);
        row.SetGrayed(index != selectedAttributeIndex);
    }
}

void UIArmamentWash::OnPosBtnClick() {
    // Reached when no row was clicked and none was fixed before; the question is not asked then.
    if (selectedAttributeIndex < 0) {
        MsgManager::Instance().PopupTextTip(CHOOSE_AN_ATTRIBUTE);
        return;
    }
    const std::string question =
        "[align=center]是否花费" +
        ForgeTexts::Price(ArmamentDBHelper::GetWashCost(*selectedArmament)) +
        "进行洗练\n\n[color=#FF0000](一件军械仅可洗练单个词条)[/color][/align]";
    ForgeTexts::ConfirmCost(*this, "洗练", question, [this] { return TryWash(); });
}

bool UIArmamentWash::TryWash() {
    // Confirming fixes the choice, even when the wash cannot be paid.
    selectedArmament->unfixedAttributeIndex = selectedAttributeIndex;
    const bool paid = ArmamentManager::Instance().TryWash(*selectedArmament);
    // Refreshed after a failed payment too, because the rows are locked by then. The other two
    // redraw the stock and the new value.
    RefreshMode();
    RefreshMaterialInfo();
    RefreshAttributeList();
    return paid;
}

} // namespace Deepward
