/*
 * Fills an armament's picture from the addresses and names that ArmamentDBHelper gives.
 */
#include "battle/windows/ArmamentCell.h"

#include "battle/ArmamentDBHelper.h"

namespace Deepward::ArmamentCell {

Unit& Of(const Node& cell) {
    return FUI::Of<Unit>(cell.Get("unitCom"));
}

// Sets every loader and text, so a reused cell keeps nothing of its former piece. The marks and
// the red dot are left to others.
void Show(const Unit& unit, const Armament& armament) {
    using namespace ArmamentDBHelper;
    unit.lowerLoader->SetUrl(GetArmamentLowerBoxUrl(armament));
    unit.iconLoader->SetUrl(GetArmamentIconUrl(armament));
    unit.upperLoader->SetUrl(GetArmamentUpperBoxUrl(armament));
    unit.countText->SetText(GetArmamentName(armament));
    unit.levelLoader->SetUrl(GetArmamentStrengthenLevelUrl(armament.strengthenLevel));
}

void ShowMarks(const Unit& unit, const Armament& armament) {
    unit.locked->SetVisible(armament.locked);
    unit.equiped->SetVisible(armament.Equiped());
}

} // namespace Deepward::ArmamentCell
