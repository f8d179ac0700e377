#pragma once

#include "config/records/HeroDB.h"
#include "core/ItemDic.h"

namespace Deepward {

/// The heroes that can be recruited and trained.
class HeroDBManager : public BaseHeroDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::HeroDB& row) const override;

    bool IsHero(int heroId) const;
    int GetPreHeroId(int heroId) const;
    const std::string& GetName(int heroId) const;
    int GetReviveCost(int heroId) const;
    int GetBuryReward(int heroId) const;
    /// The heroes offered at a point.
    std::vector<int> GetHeroes(int pointId) const;
    ItemDic GetNeedItems(int heroId) const;
    /// The picture that the icon package holds for every hero.
    std::string GetUrl(int heroId) const;
    /// The star badge; empty when the level has none.
    std::string GetLevelUrl(int heroId) const;
    std::string GetLevelUrlTypeTwo(int heroId) const;
};

} // namespace Deepward
