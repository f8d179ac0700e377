/*
 * Fills the window that shows one armament next to the piece worn in its place. SetArmament must
 * come first, since the refreshes and the change listener read the selected piece. From then on
 * Refresh redraws the selected piece, the comparison and the operation buttons, in that order. It
 * runs again when a lock or attribute event names the selected piece's serial id. The same
 * template fills both panels, so they differ only in the comparison marks and the identify colour
 * added afterwards.
 */
#include "battle/windows/UIArmament.h"

#include "battle/ArmamentDBHelper.h"
#include "battle/RoleManager.h"
#include "battle/windows/ArmamentCell.h"
#include "battle/windows/ForgeTexts.h"
#include "core/EventManager.h"
#include "core/RcrsSetting.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace Deepward {
namespace {

using namespace ArmamentDBHelper;
using ForgeTexts::ShowAttribute;

// Drops the fraction. Text and comparison both use this whole number, so 812.2 and 812.9 read
// alike and get no arrow.
int Score(const Armament& armament) {
    return static_cast<int>(GetArmamentScore(armament));
}

/// Fills what the two panels have in common.
template <class Panel>
void ShowArmament(const Panel& panel, const Armament& armament) {
    ArmamentCell::Show(*panel.unitCom, armament);
    ArmamentCell::ShowMarks(*panel.unitCom, armament);
    const Color quality = RcrsSetting::QUALITY_COLOR_RGB.at(armament.quality);
    panel.nameText->SetText(GetArmamentName(armament));
    panel.nameText->SetColor(quality);
    panel.qualityText->SetText(GetQualityName(armament));
    panel.qualityText->SetColor(quality);
    panel.scoreText->SetText(Score(armament));

    const int piercing = armament.ArmorPiercingEfficiency();
    // Without piercing the icon is hidden and the text emptied, so that nothing stays from a piece
    // shown earlier.
    panel.shieldImg->SetVisible(piercing > 0);
    panel.shieldText->SetText(piercing > 0 ? fmt::format("{0}%", piercing) : "");
    panel.strengthenLevelText->SetText(fmt::format("{0} / {1}", armament.strengthenLevel,
                                                   GetArmamentStrengthenLevelLimit(armament)));
    panel.identifyLevelText->SetText(GetIdentifyName(armament));

    ShowAttribute(*panel.primaryTypeText, *panel.primaryValueText, armament.PrimaryAttribute());
    ShowAttribute(*panel.secondaryTypeText, *panel.secondaryValueText, armament.secondaryAttribute);
    // Goes by the rows of the layout, not by the attributes: with 5 rows and 3 attributes, rows 3
    // and 4 are hidden. Both lists need the same number of rows, as one index serves them.
    for (int index = 0; index < panel.otherTypeList->ChildCount(); ++index) {
        Node& typeRow = panel.otherTypeList->ChildAt(index);
        Node& valueRow = panel.otherValueList->ChildAt(index);
        const bool exists = index < std::ssize(armament.otherAttributes);
        typeRow.SetVisible(exists);
        valueRow.SetVisible(exists);
        if (exists) {
            ShowAttribute(typeRow.Get<Label>("typeText"), valueRow.Get<Label>("valueText"),
                          armament.otherAttributes[index]);
        }
    }
}

/// An arrow up or down; nothing for equal values.
std::string GetCompareIcon(int selectedValue, int equipedValue) {
    if (selectedValue == equipedValue) {
        // An empty address also clears an arrow left by an earlier refresh.
        return {};
    }
    return selectedValue > equipedValue ? RcrsSetting::COMPARE_UP_ICON
                                        : RcrsSetting::COMPARE_DOWN_ICON;
}

/// Against the first of the worn attributes that has the same type; nothing when none has.
std::string GetCompareIcon(AttributePair selected, const std::vector<AttributePair>& equiped) {
    const auto match = std::ranges::find(equiped, selected.type, &AttributePair::type);
    return match == equiped.end() ? "" : GetCompareIcon(selected.value, match->value);
}

} // namespace

void UIArmament::Open(const ArmamentPtr& armament) {
    UIManager::Instance().PopupView<UIArmament>().SetArmament(armament);
}

// The mask and the close button both lead to RemoveSelf. Both events share one handler, which gets
// the serial id of the changed piece.
void UIArmament::Awake(Handle<Node> go) {
    FUIArmamentUI::Awake(go);
    mask->OnClick().Add(this, &FUI::RemoveSelf);
    self->Get("_closeBtn").OnClick().Add(this, &FUI::RemoveSelf);
    for (const char* event :
         {EventEnum::OnArmamentLockChange, EventEnum::OnArmamentAttributeChange}) {
        EventManager::Instance().AddEventListener(event, this, &UIArmament::OnArmamentChange);
    }
}

// Updates the role before the base class disposes the window, whether or not anything was put on
// or taken off.
void UIArmament::Dispose() {
    RoleManager::Instance().UpdateRoleAttributeBeforeBattle();
    FUIArmamentUI::Dispose();
}

void UIArmament::SetArmament(const ArmamentPtr& armament) {
    selectedArmament = armament;
    // Buttons are bound once per piece, while Refresh may run many times for the same one.
    InitOperateList();
    Refresh();
}

// The events concern any armament, so those of other pieces are ignored.
void UIArmament::OnArmamentChange(int serialId) {
    if (serialId == selectedArmament->serialId) {
        Refresh();
    }
}

void UIArmament::Refresh() {
    RefreshSelectedInfo();
    RefreshCompareInfo();
    RefreshOperateList();
}

void UIArmament::RefreshSelectedInfo() {
    const Armament& armament = *selectedArmament;
    ShowArmament(*armamentCom->infoCom, armament);
    // Overwrites the plain text that ShowArmament has just set, so it must follow that call. The
    // colour starts one level below the limit: with a limit of 5, levels 4 and 5 have it.
    if (armament.identifyLevel >= GetArmamentIdentifyLevelLimit(armament) - 1) {
        armamentCom->infoCom->identifyLevelText->SetText("[color=#1862F6]" +
                                                         GetIdentifyName(armament) + "[/color]");
    }
}

ArmamentPtr UIArmament::ComparedArmament() const {
    if (selectedArmament->Equiped()) {
        return nullptr;
    }
    const RoleManager& role = RoleManager::Instance();
    const ArmamentPtr primary = role.GetEquipedArmament(selectedArmament->Type());
    // The secondary place counts only when the primary one of this type is empty.
    return primary ? primary : role.GetSecondaryEquipedArmament(selectedArmament->Type());
}

void UIArmament::RefreshCompareInfo() {
    const ArmamentPtr worn = ComparedArmament();
    armamentCom->compareCom->SetVisible(worn != nullptr);
    if (worn) {
        ShowArmament(*armamentCom->compareCom, *worn);
    }

    // Compared with itself, a piece gets no marks.
    const Armament& shown = *selectedArmament;
    // Falling back to the piece itself lets the same calls run without a worn piece and wipe old
    // arrows, for example after putting the piece on.
    const Armament& other = worn ? *worn : shown;
    const auto& info = *armamentCom->infoCom;
    info.levelCompareLoader->SetUrl(GetCompareIcon(Score(shown), Score(other)));
    info.primaryCompareLoader->SetUrl(
        GetCompareIcon(shown.PrimaryAttribute().value, other.PrimaryAttribute().value));
    // Wrapped in a list of one, so that values of different types are not compared.
    info.secondaryCompareLoader->SetUrl(
        GetCompareIcon(shown.secondaryAttribute, {other.secondaryAttribute}));
    // Rows beyond the attributes need no mark, as ShowArmament has hidden them.
    for (int index = 0; index < std::ssize(shown.otherAttributes); ++index) {
        info.otherValueList->ChildAt(index)
            .Get<Loader>("compareLoader")
            .SetUrl(GetCompareIcon(shown.otherAttributes[index], other.otherAttributes));
    }
}

} // namespace Deepward
