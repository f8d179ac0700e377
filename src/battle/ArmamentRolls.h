#pragma once

#include "battle/Armament.h"

#include <optional>

/// The draws of forging. Attributes are drawn for the blueprint, quality and levels of a piece.
namespace Deepward::ArmamentRolls {

/// A lower draw is raised to `leastQuality`, not repeated.
ArmamentQualityEnum RandomQuality(int blueprintId, ArmamentQualityEnum leastQuality);
int RandomAttributeValue(AttributeType type, int strengthenLevel, int identifyLevel);
AttributePair RandomSecondaryAttribute(const Armament& piece);
/// An attribute of a type that `taken` lacks; none when the blueprint has no such type.
std::optional<AttributePair> RandomEachOtherAttribute(const Armament& piece,
                                                      const std::vector<AttributePair>& taken);
/// So many attributes of distinct types, or as many as there are types.
std::vector<AttributePair> RandomOtherAttributes(const Armament& piece, int count);
/// Draws new values for the secondary and the other attributes, keeping their types.
void RerollValues(Armament& piece);

} // namespace Deepward::ArmamentRolls
