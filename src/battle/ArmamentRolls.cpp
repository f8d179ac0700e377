/*
 * Makes the random draws for new and changed armaments. A type is picked from those the blueprint
 * and quality allow, then Roll draws its value from the range for the piece's current levels, so
 * callers set these fields first.
 */
#include "battle/ArmamentRolls.h"

#include "battle/ArmamentDBHelper.h"
#include "core/RandomDraws.h"

namespace Deepward::ArmamentRolls {

namespace {

AttributePair Roll(AttributeType type, const Armament& piece) {
    return {type, RandomAttributeValue(type, piece.strengthenLevel, piece.identifyLevel)};
}

} // namespace

ArmamentQualityEnum RandomQuality(int blueprintId, ArmamentQualityEnum leastQuality) {
    std::vector<ArmamentQualityEnum> qualities;
    std::vector<int> weights;
    for (const auto& [quality, weight] : ArmamentDBHelper::GetQualityChanceDic(blueprintId)) {
        qualities.push_back(quality);
        weights.push_back(weight);
    }
    // The least quality takes over the weights of all lower ones. With weights 60, 30 and 10 for
    // qualities 1, 2 and 3 and a least quality of 2, a 2 comes up 90 times in 100.
    return std::max(Utils::RandomSwitch(qualities, weights), leastQuality);
}

int RandomAttributeValue(AttributeType type, int strengthenLevel, int identifyLevel) {
    const auto [min, max] =
        ArmamentDBHelper::GetAttributeRange(type, strengthenLevel, identifyLevel);
    return Utils::Random(min, max);
}

AttributePair RandomSecondaryAttribute(const Armament& piece) {
    const auto types =
        ArmamentDBHelper::GetSelectableSecondaryAttributes(piece.blueprintId, piece.quality);
    return Roll(Utils::RandomSwitch(types), piece);
}

std::optional<AttributePair> RandomEachOtherAttribute(const Armament& piece,
                                                      const std::vector<AttributePair>& taken) {
    auto types = ArmamentDBHelper::GetSelectableOtherAttributes(piece.blueprintId, piece.quality);
    for (const AttributePair pair : taken) {
        std::erase(types, pair.type);
    }
    if (types.empty()) {
        return std::nullopt;
    }
    return Roll(Utils::RandomSwitch(types), piece);
}

std::vector<AttributePair> RandomOtherAttributes(const Armament& piece, int count) {
    std::vector<AttributePair> attributes;
    while (std::ssize(attributes) < count) {
        const auto attribute = RandomEachOtherAttribute(piece, attributes);
        // Without this stop the loop would never end when count exceeds the selectable types:
        // asked for 4 with 3 types, it returns 3.
        if (!attribute) {
            break;
        }
        attributes.push_back(*attribute);
    }
    return attributes;
}

// The old values play no part in the new draw.
void RerollValues(Armament& piece) {
    piece.secondaryAttribute = Roll(piece.secondaryAttribute.type, piece);
    for (AttributePair& attribute : piece.otherAttributes) {
        attribute = Roll(attribute.type, piece);
    }
}

} // namespace Deepward::ArmamentRolls
