/*
 * Reads a hero's name, costs, predecessor and pictures from its config row. IsHero is the check
 * for an unknown id; the other lookups by hero id need one that has a row.
 */
#include "config/HeroDBManager.h"

#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/PictureUrl.h"
#include "core/RcrsSetting.h"

namespace Deepward {
namespace {

std::string BadgeUrl(const auto& badges, int level) {
    // The level is the index itself, so entry 0 is not used: with six entries, levels 1 to 5 have
    // a badge and any other gives an empty URL.
    const bool hasBadge = level >= 1 && level < std::ssize(badges);
    return hasBadge ? IconUrl(badges[level]) : "";
}

} // namespace

RowKey HeroDBManager::GetPrimaryKey(const ConfigRecords::HeroDB& row) const {
    return row.hero_id();
}

bool HeroDBManager::IsHero(int heroId) const {
    return GetOneRow(heroId) != nullptr;
}

int HeroDBManager::GetPreHeroId(int heroId) const {
    // May be an id that is no hero, so check it with IsHero before looking it up, as UITrain does.
    return GetRow(heroId).pre_hero_id();
}

const std::string& HeroDBManager::GetName(int heroId) const {
    return GetRow(heroId).name();
}

int HeroDBManager::GetReviveCost(int heroId) const {
    return GetRow(heroId).rise_res_num();
}

int HeroDBManager::GetBuryReward(int heroId) const {
    return GetRow(heroId).die_res_num();
}

std::vector<int> HeroDBManager::GetHeroes(int pointId) const {
    std::vector<int> heroes;
    for (const auto& row : GetAll()) {
        // Several heroes can share a point; they come back in table order, or as an empty list if
        // there are none.
        if (row.pre_point() == pointId) {
            heroes.push_back(row.hero_id());
        }
    }
    return heroes;
}

ItemDic HeroDBManager::GetNeedItems(int heroId) const {
    const auto& row = GetRow(heroId);
    return DB().ItemDB->SumPositive({{row.need1(), row.need1_num()},
                                     {row.need2(), row.need2_num()},
                                     {row.need3(), row.need3_num()}});
}

std::string HeroDBManager::GetUrl(int heroId) const {
    // The picture name is built from the id: hero 10000 uses "hero_10000".
    return IconUrl("hero_" + std::to_string(GetRow(heroId).hero_id()));
}

std::string HeroDBManager::GetLevelUrl(int heroId) const {
    return BadgeUrl(RcrsSetting::HERO_LEVEL_IMG, GetRow(heroId).level());
}

std::string HeroDBManager::GetLevelUrlTypeTwo(int heroId) const {
    return BadgeUrl(RcrsSetting::HERO_LEVEL_IMG_TYPE_2, GetRow(heroId).level());
}

} // namespace Deepward
