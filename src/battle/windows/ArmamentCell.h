#pragma once

#include "battle/Armament.h"
#include "ui/bindings/City/FUIArmamentUnitCom.h"

/// An armament's picture in its frame, as every window shows it.
namespace Deepward::ArmamentCell {

using Unit = FGUI::City::FUIArmamentUnitCom;

/// The picture inside a button or a list's cell.
Unit& Of(const Node& cell);
/// Frames, icon, name and strengthening badge.
void Show(const Unit& unit, const Armament& armament);
/// Whether it is locked and whether it is worn.
void ShowMarks(const Unit& unit, const Armament& armament);

} // namespace Deepward::ArmamentCell
