/*
 * Finds what a blueprint yields at a given quality. The table writes the quality as a Chinese
 * name, while callers pass the enum, so both sides are reduced to the same number in the key.
 */
#include "config/ForgeDBManager.h"

#include <stdexcept>

namespace Deepward {
namespace {

constexpr std::pair<std::string_view, ArmamentQualityEnum> armamentQualityCorrespondDic[] = {
    {"普通", ArmamentQualityEnum::Normal},  {"稀有", ArmamentQualityEnum::Rare},
    {"史诗", ArmamentQualityEnum::Epic},    {"传奇", ArmamentQualityEnum::Legend},
    {"远古", ArmamentQualityEnum::Ancient},
};

} // namespace

RowKey ForgeDBManager::GetPrimaryKey(const ConfigRecords::ForgeDB& row) const {
    // A row with name 500 and quality "史诗" is stored under 500 and 3, the key that GetRow(500,
    // ArmamentQualityEnum::Epic) asks for.
    return JoinKey({row.name(), static_cast<int>(QualityOfName(row.quality_name()))});
}

const ConfigRecords::ForgeDB* ForgeDBManager::GetOneRow(int blueprintId,
                                                        ArmamentQualityEnum quality) const {
    return GetOneRow(JoinKey({blueprintId, static_cast<int>(quality)}));
}

const ConfigRecords::ForgeDB& ForgeDBManager::GetRow(int blueprintId,
                                                     ArmamentQualityEnum quality) const {
    return GetRow(JoinKey({blueprintId, static_cast<int>(quality)}));
}

ArmamentQualityEnum ForgeDBManager::QualityOfName(const std::string& qualityName) {
    for (const auto& [name, quality] : armamentQualityCorrespondDic) {
        if (name == qualityName) {
            return quality;
        }
    }
    // Thrown while a row's key is built, so a misspelled quality is not filed under a wrong one.
    throw std::runtime_error("Unknown armament quality: " + qualityName);
}

} // namespace Deepward
