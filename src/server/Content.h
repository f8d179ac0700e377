#pragma once

#include "server/Json.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Server {

/// Something a store offers: a good that costs gems, or a gift that pays them.
struct Good {
    enum class Kind { Purchase, FreeGift, VideoGift };

    int id = 0;
    Kind kind = Kind::Purchase;
    int price = 0;
    int minGems = 0;
    int maxGems = 0;
    int dailyLimit = 0; ///< None unless above 0.
    int cooldown = 0;   ///< Seconds between two claims.
};

/// One game's store: the reply that describes it, and the goods as the rules need them.
struct Catalogue {
    Json listing;
    std::map<int, Good> goods;
};

/// What a gift code pays.
struct Gift {
    std::string message;
    int gems = 0;
    std::int64_t expires = 0; ///< Unix seconds; 0 is never.
    Json rewards;             ///< The part that the main game grants: "GIFT_ID", "MAX", "ITEMS".
};

/// A world boss.
struct Boss {
    enum Tier { First, Second, Third, TopTen, Other, TIER_COUNT };

    int id = 0;
    int hp = 0;
    std::array<int, TIER_COUNT> rewardGems{};
    Json listing; ///< Its fixed keys in the list reply.
};

/// The rules that all world bosses share.
struct BossRules {
    int refreshHour = 0;
    int freeFights = 0;
    int paidFights = 0;
    int fightPrice = 0;
};

/// The operator's settings.
struct Config {
    Json clientConfigs; ///< Sent to every game as it starts.
    std::string publicUrl;
    bool whiteList = false;
    int utcOffsetHours = 0;
    int uploadsPerDay = 0;
    int stampWindowSeconds = 0;   ///< How far a request's "_ts" may lie from the service's clock.
    std::size_t heldRequests = 0; ///< How many requests that act once are held at the most.
    Good freeGems; ///< The towers' offer of gems for a video, which no catalogue lists.
};

/// Everything the service reads from files as it starts.
struct Content {
    Config config;
    Catalogue towerStore;
    Catalogue mainStore;
    std::map<std::string, Gift> gifts; ///< By code, in lower case.
    BossRules bossRules;
    std::vector<Boss> bosses;

    /// Reads `contentDir`; a file of the same name in `overrideDir` is merged over each one.
    /// Throws an error that names the file at fault.
    static Content Load(const std::string& contentDir, const std::string& overrideDir);
};

} // namespace Server
