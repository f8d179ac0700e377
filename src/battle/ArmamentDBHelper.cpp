/*
 * Turns rows of the config tables into typed answers about blueprints, forged pieces, attributes
 * and role levels. A blueprint id and a quality select the forge row, from which most facts about
 * a piece come; strengthen and identify levels select rows in further tables. Attribute constants
 * come from one base row per type, which scoring, display and conversion share. The functions keep
 * no state and look the tables up anew on each call, so results follow the arguments and the
 * loaded tables.
 */
#include "battle/ArmamentDBHelper.h"

#include "config/DBManager.h"
#include "config/EntryDBManager.h"
#include "config/ForgeDBManager.h"
#include "config/IronStrengthenDBManager.h"
#include "config/ItemDBManager.h"
#include "config/MainRoleDBManager.h"
#include "config/PictureUrl.h"
#include "config/PrimaryDBManager.h"
#include "config/RolelvDBManager.h"
#include "config/SetSlotsDBManager.h"
#include "core/RcrsSetting.h"
#include "platform/base/Strings.h"

namespace Deepward::ArmamentDBHelper {

namespace {

constexpr char LOWER_BOX_SUFFIX[] = "_01";

const ConfigRecords::ForgeDB& ForgeRow(const Armament& armament) {
    return DB().ForgeDB->GetRow(armament.blueprintId, armament.quality);
}

/// The row that holds the constants of an attribute.
const ConfigRecords::EntryDB& BaseEntry(AttributeType type) {
    // The arguments after the type are strengthen level 0 and identify level 1, the levels that a
    // new piece starts with.
    return DB().EntryDB->GetRow(type, 0, 1);
}

std::vector<AttributeType> AsTypes(const std::vector<int>& numbers) {
    std::vector<AttributeType> types;
    for (const int number : numbers) {
        types.push_back(static_cast<AttributeType>(number));
    }
    return types;
}

// A divisor of 1 marks a plain number; any other marks a percentage. A value of 15 with divisor 10
// becomes "1.5%", and with divisor 1 it stays "15".
std::string DisplayText(float value, int divisor) {
    return divisor == 1 ? Strings::FromFloat(value)
                        : Strings::FromFloat(value / static_cast<float>(divisor)) + "%";
}

} // namespace

const std::map<int, AttributeType> HERO_TYPE_ATTACK_ATTRIBUTE_DIC = {
    {1, AttributeType::WorriorAttackMultiplier}, {2, AttributeType::GuardAttackMultiplier},
    {3, AttributeType::WizardAttackMultiplier},  {4, AttributeType::FlightAttackMultiplier},
    {5, AttributeType::ShooterAttackMultiplier},
};

// Uses the same class numbers as the attack map above, so a renumbered class must change in both.
const std::map<int, AttributeType> MONSTER_TYPE_DEFENCE_ATTRIBUTE_DIC = {
    {1, AttributeType::WorriorDefendAddend}, {2, AttributeType::GuardDefendAddend},
    {3, AttributeType::WizardDefendAddend},  {4, AttributeType::FlightDefendAddend},
    {5, AttributeType::ShooterDefendAddend},
};

std::string GetBlueprintName(int blueprintId) {
    return DB().SetSlotsDB->GetRow(blueprintId).name();
}

std::string GetBlueprintDesc(int blueprintId) {
    return DB().SetSlotsDB->GetRow(blueprintId).desc();
}

std::string GetBlueprintUrl(int blueprintId) {
    const std::string& name = DB().SetSlotsDB->GetRow(blueprintId).url();
    // The default is returned as it stands, without passing through IconUrl.
    return name.empty() ? RcrsSetting::DEFAULT_ITEM_URL : IconUrl(name);
}

ItemDic GetForgeCost(int blueprintId) {
    const auto& row = DB().SetSlotsDB->GetRow(blueprintId);
    return DB().ItemDB->SumPositive(
        {{row.need1(), row.need1_num()}, {row.need2(), row.need2_num()}});
}

int GetGuarantee(int blueprintId) {
    return DB().SetSlotsDB->GetRow(blueprintId).min_guarantee();
}

OrderedMap<ArmamentQualityEnum, int> GetQualityChanceDic(int blueprintId) {
    OrderedMap<ArmamentQualityEnum, int> weights;
    for (const auto& row : DB().ForgeDB->GetAll()) {
        // The name column of this table holds the blueprint's id, not a text. The weights are the
        // raw column values and are not scaled to a fixed total; an unknown blueprint gives an
        // empty result instead of throwing.
        if (row.name() == blueprintId) {
            weights[ForgeDBManager::QualityOfName(row.quality_name())] = row.probability();
        }
    }
    return weights;
}

ArmamentType GetArmamentType(int blueprintId, ArmamentQualityEnum quality) {
    return static_cast<ArmamentType>(DB().ForgeDB->GetRow(blueprintId, quality).set_slot());
}

AttributeType GetPrimaryAttributeType(int blueprintId, ArmamentQualityEnum quality) {
    return static_cast<AttributeType>(DB().ForgeDB->GetRow(blueprintId, quality).primary());
}

// Quality has no part in the value: two pieces of one blueprint and strengthen level have the same
// primary value, while quality can change the type of that attribute.
int GetPrimaryAttributeValue(int blueprintId, int strengthenLevel) {
    return DB().PrimaryDB->GetRow(blueprintId, strengthenLevel).attribute();
}

AttributePair GetPrimaryEntity(int blueprintId, ArmamentQualityEnum quality, int strengthenLevel) {
    return {GetPrimaryAttributeType(blueprintId, quality),
            GetPrimaryAttributeValue(blueprintId, strengthenLevel)};
}

std::vector<AttributeType> GetSelectableSecondaryAttributes(int blueprintId,
                                                            ArmamentQualityEnum quality) {
    return AsTypes(DB().ForgeDB->GetRow(blueprintId, quality).second_entry());
}

std::vector<AttributeType> GetSelectableOtherAttributes(int blueprintId,
                                                        ArmamentQualityEnum quality) {
    return AsTypes(DB().ForgeDB->GetRow(blueprintId, quality).little_entry());
}

int GetOtherAttributeCount(int blueprintId, ArmamentQualityEnum quality) {
    return DB().ForgeDB->GetRow(blueprintId, quality).entry_num();
}

int GetArmorPiercingEfficiency(const Armament& armament) {
    return ForgeRow(armament).armor_break();
}

std::string GetArmamentName(const Armament& armament) {
    return ForgeRow(armament).slot_name();
}

std::string GetQualityName(const Armament& armament) {
    return ForgeRow(armament).quality_name();
}

int GetArmamentStrengthenLevelLimit(const Armament& armament) {
    return ForgeRow(armament).strengthen();
}

int GetArmamentIdentifyLevelLimit(const Armament& armament) {
    return ForgeRow(armament).identify();
}

int GetIdentifyPossibility(const Armament& armament) {
    // Identify levels start at 1 and the list at 0, so level 1 reads the first entry. An index
    // past the end makes at() throw.
    return ForgeRow(armament).identify_odds().at(armament.identifyLevel - 1);
}

std::string GetIdentifyName(const Armament& armament) {
    const AttributeType type = GetPrimaryAttributeType(armament.blueprintId, armament.quality);
    // The name hangs on the type of the primary attribute and on both levels, so strengthening a
    // piece can change it as well as identifying.
    return DB()
        .EntryDB->GetRow(type, armament.strengthenLevel, armament.identifyLevel)
        .identify_name();
}

// The primary attribute is taken at the current strengthen level, so strengthening moves the
// score. The identify level is not scored by itself.
float GetArmamentScore(const Armament& armament) {
    float score = GetAttributeScore(armament.PrimaryAttribute()) +
                  GetAttributeScore(armament.secondaryAttribute);
    for (const AttributePair pair : armament.otherAttributes) {
        score += GetAttributeScore(pair);
    }
    return score;
}

std::string GetArmamentIconUrl(const Armament& armament) {
    return IconUrl(ForgeRow(armament).image());
}

std::string GetArmamentUpperBoxUrl(const Armament& armament) {
    return IconUrl(ForgeRow(armament).box());
}

// The lower box has no column of its own: its picture is found by adding the suffix to the upper
// one's, so the two must be named as a pair.
std::string GetArmamentLowerBoxUrl(const Armament& armament) {
    return GetArmamentUpperBoxUrl(armament) + LOWER_BOX_SUFFIX;
}

std::string GetArmamentDefaultUpperBoxUrl() {
    return IconUrl(RcrsSetting::ARMAMENT_TYPE_UPPER_BOX_DEFAULT_URL);
}

// The lower default differs by slot type, whereas the upper one is shared by all types.
std::string GetArmamentDefaultLowerBoxUrl(ArmamentType type) {
    return IconUrl(RcrsSetting::ARMAMENT_TYPE_LOWER_BOX_DEFAULT_URL.at(type));
}

std::string GetArmamentStrengthenLevelUrl(int level) {
    const std::string badge = RcrsSetting::ARMAMENT_STRENGTHEN_LEVEL_URL.at(level);
    return badge.empty() ? badge : CityPictureUrl(badge);
}

ItemDic GetStrengthenCost(int curStrengthenLevel) {
    // A row holds the price of reaching its level: going from level 3 to 4 reads row 4. At the
    // table's last level there is no next row and the lookup throws, so check that the piece can
    // rise first.
    const auto& row = DB().IronStrengthenDB->GetRow(curStrengthenLevel + 1);
    return DB().ItemDB->SumPositive(
        {{row.up_need1(), row.up_need1_num()}, {row.up_need2(), row.up_need2_num()}});
}

ItemDic GetRecastCost(const Armament& armament) {
    const auto& row = ForgeRow(armament);
    return {{row.recast_need(), row.recast_need_num()}};
}

ItemDic GetIdentifyCost(const Armament& armament) {
    const auto& row = ForgeRow(armament);
    return {{row.identify_need(), row.identify_need_num()}};
}

ItemDic GetWashCost(const Armament& armament) {
    const auto& row = ForgeRow(armament);
    return {{row.baptism_need(), row.baptism_need_num()}};
}

ItemDic GetDisassembleReward(const Armament& armament) {
    const auto& row = ForgeRow(armament);
    return {{row.disassembly_get(), row.disassembly_get_need()}};
}

AttributeRange GetAttributeRange(AttributeType type, int strengthenLevel, int identifyLevel) {
    const auto& range =
        DB().EntryDB->GetRow(type, strengthenLevel, identifyLevel).attribute_range();
    // The column lists the minimum first and the maximum second; a shorter list throws.
    return {range.at(0), range.at(1)};
}

std::string GetAttributeName(AttributeType type) {
    return BaseEntry(type).entry_name();
}

float GetAttributeScore(AttributePair pair) {
    const auto& entry = BaseEntry(pair.type);
    // The integer division drops the remainder: a value of 25 with a display divisor of 10 counts
    // as 2 units, which at a weight of 30 score 60 / 10 = 6. A divisor of 0 scores 0 instead of
    // dividing by zero.
    const int units = entry.display_time() == 0 ? 0 : pair.value / entry.display_time();
    return static_cast<float>(units * entry.value_system()) / SCORE_MULTIPLIER;
}

std::string GetDisplayableAttributeValue(AttributeType type, float value) {
    return DisplayText(value, BaseEntry(type).display_time());
}

float GetActualAttributeValue(AttributeType type, int value) {
    // Uses count_time, a divisor separate from the display_time that texts use, so the shown and
    // the effective number may be scaled differently. Both sides are cast first to keep the
    // fraction: 150 with a divisor of 1000 gives 0.15.
    return static_cast<float>(value) / static_cast<float>(BaseEntry(type).count_time());
}

bool HasNextRoleLevel(int curLevel) {
    // GetOneRow answers null where GetRow would throw, so this can be asked at the highest level
    // too.
    return DB().RolelvDB->GetOneRow(curLevel + 1) != nullptr;
}

int GetExperienceRequired(int curLevel) {
    // The requirement stands in the row of the level to be reached: leaving level 4 reads row 5.
    // Ask HasNextRoleLevel first, since the highest level has no such row.
    return DB().RolelvDB->GetRow(curLevel + 1).role_ex();
}

std::string GetAllocatableAttributeName(AttributeType type) {
    return DB().MainRoleDB->GetRow(type).attribute_name();
}

std::string GetAllocatableAttributeDesc(AttributeType type) {
    return DB().MainRoleDB->GetRow(type).add_name();
}

int GetRoleLevelAttributeValue(int level, AttributeType type) {
    // The row is fetched before the type is looked at, so an unknown level throws even for a type
    // that would give 0.
    const auto& row = DB().RolelvDB->GetRow(level);
    switch (type) {
    case AttributeType::Strength:
        return row.role_str();
    case AttributeType::Intelligence:
        return row.role_int();
    case AttributeType::Skill:
        return row.role_tec();
    case AttributeType::Will:
        return row.role_vol();
    // Types other than the four above have no column here and gain nothing from the role's level.
    default:
        return 0;
    }
}

int GetBasicAllocatableAttributeValue(AttributeType type, int point, int level) {
    // Points spent by the player and those the level grants weigh the same: 3 spent and 5 granted
    // at 2 per point give 2 * (3 + 5) = 16.
    return DB().MainRoleDB->GetRow(type).addtion_num() *
           (point + GetRoleLevelAttributeValue(level, type));
}

std::string GetDisplayAllocatableAttributeValueStr(AttributeType type, int point, int level) {
    // The divisor comes from the role table here, not from the base entry that other attributes
    // use.
    return DisplayText(static_cast<float>(GetBasicAllocatableAttributeValue(type, point, level)),
                       DB().MainRoleDB->GetRow(type).display_time());
}

// Sums the rewards of all levels up to and including the current one: rewards of 1, 2 and 3 give 6
// at level 3. The total includes points already spent, and a level below 1 gives 0.
int GetTotalAllocatablePoint(int curLevel) {
    int points = 0;
    for (int level = 1; level <= curLevel; ++level) {
        points += DB().RolelvDB->GetRow(level).reward_point();
    }
    return points;
}

} // namespace Deepward::ArmamentDBHelper
