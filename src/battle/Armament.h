#pragma once

#include "battle/AttributePair.h"
#include "config/ArmamentQualityEnum.h"
#include "config/ArmamentType.h"

#include <map>
#include <memory>
#include <vector>

namespace Deepward {

/// One forged piece of equipment. The fields are saved; the rest follows from the tables.
struct Armament {
    int serialId = 0;
    int blueprintId = 0;
    ArmamentQualityEnum quality = ArmamentQualityEnum::Normal;
    int strengthenLevel = 0;
    int identifyLevel = 1;
    AttributePair secondaryAttribute;
    /// No two of one type.
    std::vector<AttributePair> otherAttributes;
    /// The other attribute chosen for washing; -1 while none is.
    int unfixedAttributeIndex = -1;
    bool locked = false;

    ArmamentType Type() const;
    AttributePair PrimaryAttribute() const;
    /// Percent.
    int ArmorPiercingEfficiency() const;
    // Whether it is below the limit that its quality sets.
    bool CanStrengthen() const;
    bool CanIdentify() const;
    /// Whether the role wears this very object.
    bool Equiped() const;
    /// All its attributes, summed by type.
    std::map<AttributeType, int> GetArmamentAttributes() const;

    bool operator==(const Armament&) const = default;
};

using ArmamentPtr = std::shared_ptr<Armament>;

} // namespace Deepward
