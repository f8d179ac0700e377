#pragma once

#include "battle/Armament.h"
#include "core/ItemDic.h"

#include <string>

/// What the tables say about blueprints, armaments, attributes and role levels. A missing row
/// throws.
namespace Deepward::ArmamentDBHelper {

inline constexpr float SCORE_MULTIPLIER = 10;
/// The role's attribute that strengthens heroes of a class.
extern const std::map<int, AttributeType> HERO_TYPE_ATTACK_ATTRIBUTE_DIC;
/// The role's attribute that guards against monsters of a class.
extern const std::map<int, AttributeType> MONSTER_TYPE_DEFENCE_ATTRIBUTE_DIC;

/// Both ends included.
struct AttributeRange {
    int min = 0;
    int max = 0;
};

// Blueprints.
std::string GetBlueprintName(int blueprintId);
std::string GetBlueprintDesc(int blueprintId);
std::string GetBlueprintUrl(int blueprintId);
ItemDic GetForgeCost(int blueprintId);
/// The number of forges that is sure to bring an Ancient piece.
int GetGuarantee(int blueprintId);
OrderedMap<ArmamentQualityEnum, int> GetQualityChanceDic(int blueprintId);

// What a blueprint becomes.
ArmamentType GetArmamentType(int blueprintId, ArmamentQualityEnum quality);
AttributeType GetPrimaryAttributeType(int blueprintId, ArmamentQualityEnum quality);
int GetPrimaryAttributeValue(int blueprintId, int strengthenLevel);
AttributePair GetPrimaryEntity(int blueprintId, ArmamentQualityEnum quality, int strengthenLevel);
std::vector<AttributeType> GetSelectableSecondaryAttributes(int blueprintId,
                                                            ArmamentQualityEnum quality);
std::vector<AttributeType> GetSelectableOtherAttributes(int blueprintId,
                                                        ArmamentQualityEnum quality);
int GetOtherAttributeCount(int blueprintId, ArmamentQualityEnum quality);

// A forged piece.
int GetArmorPiercingEfficiency(const Armament& armament);
std::string GetArmamentName(const Armament& armament);
std::string GetQualityName(const Armament& armament);
int GetArmamentStrengthenLevelLimit(const Armament& armament);
int GetArmamentIdentifyLevelLimit(const Armament& armament);
/// The percent chance of the next identification; throws at the limit.
int GetIdentifyPossibility(const Armament& armament);
std::string GetIdentifyName(const Armament& armament);
float GetArmamentScore(const Armament& armament);

// Pictures.
std::string GetArmamentIconUrl(const Armament& armament);
std::string GetArmamentUpperBoxUrl(const Armament& armament);
std::string GetArmamentLowerBoxUrl(const Armament& armament);
std::string GetArmamentDefaultUpperBoxUrl();
std::string GetArmamentDefaultLowerBoxUrl(ArmamentType type);
/// Empty for level 0, which has no badge.
std::string GetArmamentStrengthenLevelUrl(int level);

// Costs and rewards.
ItemDic GetStrengthenCost(int curStrengthenLevel);
ItemDic GetRecastCost(const Armament& armament);
ItemDic GetIdentifyCost(const Armament& armament);
ItemDic GetWashCost(const Armament& armament);
ItemDic GetDisassembleReward(const Armament& armament);

// Attributes.
AttributeRange GetAttributeRange(AttributeType type, int strengthenLevel, int identifyLevel);
std::string GetAttributeName(AttributeType type);
float GetAttributeScore(AttributePair pair);
/// "12" or "1.5%".
std::string GetDisplayableAttributeValue(AttributeType type, float value);
/// A raw value in the unit that the battle and the settlement use.
float GetActualAttributeValue(AttributeType type, int value);

// Role levels.
bool HasNextRoleLevel(int curLevel);
/// The experience needed to leave a level.
int GetExperienceRequired(int curLevel);
std::string GetAllocatableAttributeName(AttributeType type);
std::string GetAllocatableAttributeDesc(AttributeType type);
int GetRoleLevelAttributeValue(int level, AttributeType type);
int GetBasicAllocatableAttributeValue(AttributeType type, int point, int level);
std::string GetDisplayAllocatableAttributeValueStr(AttributeType type, int point, int level);
int GetTotalAllocatablePoint(int curLevel);

} // namespace Deepward::ArmamentDBHelper
