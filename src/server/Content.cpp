/*
 * Turns the JSON files of settings, stores, gift codes and bosses into a Content, checking values
 * on the way so that a bad one makes Load throw. Load reads each file, lays its override over it
 * and hands the result to a reader. The readers report faults by exception, mostly through Require
 * and Amount, and Load throws them again under the file's name.
 */
#include "server/Content.h"

#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/net/StampWindow.h"
#include "server/SpentSignatures.h"

#include <fmt/format.h>

namespace Server {
namespace {

constexpr int FREE_GIFT_PRICE = -1;
// Listed goods must have ids above this one, so the free gems never share an id with them.
constexpr int FREE_GEMS_ID = 0;
constexpr std::size_t MIN_GIFT_CODE_LENGTH = 6;
// In the order of Boss::Tier, since ReadBoss uses one index for both the key and `rewardGems`.
constexpr std::array<const char*, Boss::TIER_COUNT> TIER_KEYS = {"reward_1", "reward_2", "reward_3",
                                                                 "reward_4_10", "reward_other"};

void Require(bool holds, const std::string& fault) {
    if (!holds) {
        throw std::invalid_argument(fault);
    }
}

// Zero passes, but a missing key throws, so every amount read through here is mandatory.
int Amount(const Json& object, const char* key) {
    const int amount = object.at(key);
    Require(amount >= 0, fmt::format("\"{}\" is negative", key));
    return amount;
}

// Only a FreeGift reads a cooldown, so a VideoGift must have a "limit" above 0 to pass the last
// check, while a FreeGift may have either or both.
Good ReadGift(const Json& entry, int id, Good::Kind kind) {
    Good good{.id = id,
              .kind = kind,
              .minGems = Amount(entry, "gem"),
              .maxGems = Amount(entry, "gem_max"),
              .dailyLimit = entry.value("limit", 0)};
    Require(good.minGems <= good.maxGems, fmt::format("good {} has gem above gem_max", id));
    if (kind == Good::Kind::FreeGift) {
        good.cooldown = std::stoi(entry.at("condition").get<std::string>());
    }
    Require(good.dailyLimit > 0 || good.cooldown > 0, fmt::format("good {} has no limit", id));
    return good;
}

/// In "gem" every negative price means a video; "iap" has free gifts besides.
Good ReadGood(const Json& entry, bool isIap) {
    const int id = entry.at("id");
    const int price = entry.at("price");
    Require(id > FREE_GEMS_ID, "a good's id must be above 0");
    if (price < 0) {
        // A price of -1 is a free gift in "iap" but a video gift in "gem"; -2 is a video gift in
        // both.
        const bool isFree = isIap && price == FREE_GIFT_PRICE;
        return ReadGift(entry, id, isFree ? Good::Kind::FreeGift : Good::Kind::VideoGift);
    }
    // Only prices from 0 up get here, and "iap" may hold none of them, not even 0.
    Require(!isIap, fmt::format("good {} costs money, which the service does not take", id));
    return {.id = id, .price = price, .dailyLimit = entry.value("limit", 0)};
}

Catalogue ReadCatalogue(const Json& file) {
    // The whole file is kept as the listing, so keys that the rules ignore stay in it.
    Catalogue catalogue{file, {}};
    for (const std::string section : {"gem", "iap"}) {
        // A missing section counts as empty, but "list" itself must be there.
        for (const Json& entry : file.at("list").value(section, Json::array())) {
            const Good good = ReadGood(entry, section == "iap");
            // Both sections fill one map, so an id used in "gem" cannot come again in "iap".
            Require(catalogue.goods.emplace(good.id, good).second,
                    fmt::format("good {} is listed twice", good.id));
        }
    }
    return catalogue;
}

Config ReadConfig(const Json& file) {
    Require(file.at("configs").is_object(), "\"configs\" must be an object");
    const int stampWindow = file.at("stampWindowSeconds");
    Require(stampWindow > 0 && stampWindow <= MAX_STAMP_WINDOW_SECONDS,
            fmt::format("\"stampWindowSeconds\" must be from 1 to {}", MAX_STAMP_WINDOW_SECONDS));
    // Read as a signed number and checked before the cast below, which would turn -1 into a huge
    // size.
    const std::int64_t held = file.at("heldRequests");
    Require(held > 0 && held <= static_cast<std::int64_t>(SpentSignatures::MAX_CAPACITY),
            fmt::format("\"heldRequests\" must be from 1 to {}", SpentSignatures::MAX_CAPACITY));
    return {.clientConfigs = file.at("configs"),
            .publicUrl = file.at("publicUrl"),
            .whiteList = file.at("white"),
            .utcOffsetHours = file.at("utcOffsetHours"),
            .uploadsPerDay = Amount(file, "uploadsPerDay"),
            .stampWindowSeconds = stampWindow,
            .heldRequests = static_cast<std::size_t>(held),
            .freeGems = ReadGift(file.at("freeGems"), FREE_GEMS_ID, Good::Kind::VideoGift)};
}

std::map<std::string, Gift> ReadGifts(const Json& file) {
    std::map<std::string, Gift> gifts;
    for (const auto& [code, entry] : file.items()) {
        const Gift gift{.message = entry.at("msg"),
                        .gems = Amount(entry, "gems"),
                        .expires = entry.value("expires", std::int64_t{0}),
                        .rewards = entry.value("rewards", Json::object())};
        Require(code.size() >= MIN_GIFT_CODE_LENGTH, "a code is shorter than 6 characters");
        // Passes when the rewards hold both keys or neither.
        Require(gift.rewards.contains("ITEMS") == gift.rewards.contains("GIFT_ID"),
                "\"ITEMS\" and \"GIFT_ID\" go together");
        // Codes are stored in lower case, so "Summer1" and "SUMMER1" in one file count as the same
        // code. A lookup needs the lower-case form as well.
        Require(gifts.emplace(Strings::Lower(code), gift).second, "a code is listed twice");
    }
    return gifts;
}

/// The gems in a reward text such as "GEM:50|30001:200".
int GemsIn(const std::string& reward) {
    constexpr std::string_view GEM = "GEM:";
    const std::size_t at = reward.find(GEM);
    // For "GEM:50|30001:200" the text after the tag is "50|30001:200", and stoi stops at the bar,
    // giving 50. Only the first "GEM:" counts; a reward without one gives 0.
    const int gems = at == std::string::npos ? 0 : std::stoi(reward.substr(at + GEM.size()));
    Require(gems >= 0, "a reward takes gems away");
    return gems;
}

Boss ReadBoss(const Json& entry) {
    Boss boss{.id = entry.at("boss_config_id"), .hp = Amount(entry, "hp"), .listing = entry};
    for (std::size_t tier = 0; tier < TIER_KEYS.size(); ++tier) {
        boss.rewardGems[tier] = GemsIn(entry.at(TIER_KEYS[tier]));
    }
    return boss;
}

void ReadBosses(const Json& file, Content& content) {
    const Json& period = file.at("period");
    content.bossRules = {.refreshHour = Amount(period, "period_refresh_hour"),
                         .freeFights = Amount(period, "period_free_times"),
                         .paidFights = Amount(period, "period_pay_times"),
                         .fightPrice = Amount(period, "period_pay_price")};
    for (const Json& entry : file.at("bosses")) {
        content.bosses.push_back(ReadBoss(entry));
        // Copies the shared period keys into each boss's listing, where they replace keys of the
        // same name.
        content.bosses.back().listing.update(period);
    }
}

} // namespace

Content Content::Load(const std::string& contentDir, const std::string& overrideDir) {
    const auto read = [&](const std::string& name, const auto& reader) {
        Json file = ReadJsonFile(contentDir + "/" + name);
        if (Files::Exists(overrideDir + "/" + name)) {
            // A merge patch joins objects key by key, drops a key whose new value is null and
            // replaces arrays whole. An override that changes one entry of "bosses" must therefore
            // repeat all the others.
            file.merge_patch(ReadJsonFile(overrideDir + "/" + name));
        }
        try {
            return reader(file);
        } catch (const std::exception& error) {
            throw std::runtime_error(name + ": " + error.what());
        }
    };
    Content content;
    content.config = read("config.json", ReadConfig);
    content.towerStore = read("store-tower.json", ReadCatalogue);
    content.mainStore = read("store-main.json", ReadCatalogue);
    content.gifts = read("gift-codes.json", ReadGifts);
    // The bosses file fills two members, so its reader writes into `content` and returns nothing.
    read("bosses.json", [&](const Json& file) { ReadBosses(file, content); });
    // Runs last, as it needs both catalogues; ReadCatalogue can only find duplicates within one
    // store.
    for (const auto& [id, good] : content.mainStore.goods) {
        Require(!content.towerStore.goods.contains(id),
                fmt::format("good {} is in both stores", id));
    }
    return content;
}

} // namespace Server
