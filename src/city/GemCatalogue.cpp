/*
 * Reads the service's shop list into gifts and goods, decides which goods to show and sell, and
 * hands out what was bought. The constructor filters and converts the entries, then FindSeries
 * compares the goods with the player's maps. That comparison is made once, so a map unlocked later
 * moves a series on only in a newly built catalogue. Item conditions and ownership, by contrast,
 * are looked up at each call.
 */
#include "city/GemCatalogue.h"

#include "city/HeroManager.h"
#include "city/ProduceManager.h"
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "config/ItemDBManager.h"
#include "config/ItemIds.h"
#include "config/MapDBManager.h"
#include "core/CommonSetting.h"
#include "core/JTokens.h"
#include "core/save/SaveManager.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "world/MapManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Deepward {
namespace {

/// The service may send a number as a number or as a text.
std::string TextOf(const Json& entry, const char* key) {
    // The null default makes a missing key and an explicit null look the same; both end as empty
    // text.
    const Json value = entry.value(key, Json());
    if (value.is_null()) {
        return "";
    }
    // A string is taken without its quotes and anything else as its JSON text, so 12 and "12" both
    // come out as 12.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Missing or unparsable values become 0, so a 0 does not tell whether the service sent one.
int NumberOf(const Json& entry, const char* key) {
    return Strings::ParseInt(TextOf(entry, key)).value_or(0);
}

IAP_STRUCT ReadGift(const Json& entry) {
    return {.id = NumberOf(entry, "id"),
            .price = NumberOf(entry, "price"),
            .gem = NumberOf(entry, "gem"),
            .gem_max = NumberOf(entry, "gem_max"),
            .desc = TextOf(entry, "desc"),
            .limit = NumberOf(entry, "limit"),
            .image = TextOf(entry, "image"),
            .stage = TextOf(entry, "stage"),
            .condition = NumberOf(entry, "condition")};
}

// The contents are either a bare id or a dictionary of ids and counts. A bare 7 becomes {7: 0};
// the 0 is not used as an amount, because Grant takes effectNum for a single entry.
ItemDic ReadContents(const std::string& text) {
    const std::optional<int> onlyId = Strings::ParseInt(text);
    return onlyId ? ItemDic{{*onlyId, 0}} : Utils::JTokenToItemDic(text);
}

GEM_SHOP_STRUCT ReadGood(const Json& entry) {
    return {.id = NumberOf(entry, "id"),
            .price = NumberOf(entry, "price"),
            .desc = TextOf(entry, "desc"),
            .limit = NumberOf(entry, "limit"),
            .image = TextOf(entry, "image"),
            .stage = TextOf(entry, "stage"),
            .bonus = NumberOf(entry, "bonus"),
            .effectType = ReadContents(TextOf(entry, "effectType")),
            .effectNum = NumberOf(entry, "effectNum"),
            .extra1 = TextOf(entry, "extra1"),
            .extra2 = TextOf(entry, "extra2"),
            .condition = NumberOf(entry, "condition")};
}

int FirstIdOf(const GEM_SHOP_STRUCT& good) {
    return good.effectType.empty() ? 0 : good.effectType.front().first;
}

int FurthestMap() {
    int maxMapId = 1;
    for (const int mapId : MapManager::Instance().UnlockedMapIds()) {
        // The special map is no step of progress, so its id must not count as the furthest.
        if (mapId != CommonSetting::SPECIAL_MAP_ID) {
            maxMapId = std::max(maxMapId, mapId);
        }
    }
    return maxMapId;
}

void GiveEach(const GEM_SHOP_STRUCT& good, int id, int num) {
    // Energy is tested first because it goes to ProduceManager and not into the store. An id that
    // is neither energy, item nor hero gives nothing.
    if (id == ItemIds::ENERGY) {
        ProduceManager::Instance().AddEenergy(good.effectNum, false, 0);
    } else if (DB().ItemDB->IsItem(id)) {
        StoreManager::Instance().Add(id, num);
    } else if (DB().HeroDB->IsHero(id)) {
        HeroManager::Instance().Add(id, num);
    }
}

} // namespace

GemCatalogue::GemCatalogue(const Json& list) {
    if (!list.is_object()) {
        return;
    }
    for (const Json& entry : list.value("iap", Json::array())) {
        // A missing price reads as 0, so such an entry is kept as a gift.
        if (NumberOf(entry, "price") < 1) {
            gifts_.push_back(ReadGift(entry));
        }
    }
    for (const Json& entry : list.value("gem", Json::array())) {
        const std::string condition = TextOf(entry, "condition");
        // An empty condition is let through and read as 0, while a text that is no number drops
        // the good.
        if (condition.empty() || Strings::ParseInt(condition)) {
            goods_.push_back(ReadGood(entry));
        }
    }
    FindSeries();
}

void GemCatalogue::FindSeries() {
    const int maxMapId = FurthestMap();
    Log::Info("[GemCatalogue] maxMapId: {}", maxMapId);
    for (const GEM_SHOP_STRUCT& good : goods_) {
        if (DB().MapDB->IsMapId(good.condition)) {
            // The entry is created even when the map is not reached, because IsListed looks it up
            // with at(). With maps 2, 4 and 6 for one first id and 5 as the furthest map, the step
            // goes from 0 to 2 to 4, and just the good for map 4 is listed. If no map is reached,
            // the step stays 0 and matches none of them.
            int& step = series[FirstIdOf(good)];
            if (good.condition <= maxMapId) {
                step = std::max(step, good.condition);
            }
        }
    }
}

bool GemCatalogue::IsListed(const GEM_SHOP_STRUCT& good) const {
    if (DB().ItemDB->IsItem(good.condition)) {
        return StoreManager::Instance().Owned(good.condition);
    }
    if (DB().MapDB->IsMapId(good.condition)) {
        return good.condition == series.at(FirstIdOf(good));
    }
    // A good without a condition is hidden only when its first content is coins.
    return good.condition != 0 || FirstIdOf(good) != ItemIds::COIN;
}

bool GemCatalogue::IsPurchasable(const GEM_SHOP_STRUCT& good) {
    const int id = FirstIdOf(good);
    // Only a negative limit brings in the ownership checks below.
    if (good.limit >= 0) {
        return true;
    }
    if (DB().ItemDB->IsItem(id)) {
        return !DB().ItemDB->Unique(id) || !StoreManager::Instance().Owned(id);
    }
    // An id that is no hero either ends as false, since HeroManager's HasEnough is true for it.
    return HeroManager::Instance().CheckHeroPurchasble(id);
}

void GemCatalogue::Grant(const GEM_SHOP_STRUCT& good) {
    // A bundle of {5: 2, 6: 1} gives 2 and 1 by its own counts, while a single entry gives
    // effectNum, whatever count stands beside it.
    const bool isBundle = good.effectType.size() > 1;
    for (const auto& [id, count] : good.effectType) {
        GiveEach(good, id, isBundle ? count : good.effectNum);
    }
    SaveManager::Instance().AutoSaveNow();
}

} // namespace Deepward
