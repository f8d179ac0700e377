#pragma once

#include "battle/AttributePair.h"
#include "core/ItemDic.h"
#include "platform/base/Callback.h"

#include <string>

class Label;

/// What the windows for forging and improving armaments say and ask alike.
namespace Deepward::ForgeTexts {

std::string Price(const ItemDic& cost);
void ShowAttribute(Label& typeText, Label& valueText, AttributePair attribute);
void TellLackOfMaterials();
/// The tips and the sound of a disassembly.
void TellScrap(const ItemDic& reward);

/// Asks before an operation that costs materials. The question stays open when `tryToPay` fails.
void ConfirmCost(const Object& asker, const std::string& title, const std::string& question,
                 const std::function<bool()>& tryToPay);

} // namespace Deepward::ForgeTexts
