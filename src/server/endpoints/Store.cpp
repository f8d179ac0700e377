#include "server/Endpoints.h"

#include <fmt/format.h>

// Gems for a video are paid against the order that its start reported, and each order pays once.
namespace Server::Endpoints {
namespace {

constexpr const char* FREE_GEMS_OFFER = "princessGEM";
constexpr std::size_t MAX_ORDER_BYTES = 64;
constexpr int MAX_VIDEOS_PER_DAY = 500;

const Catalogue& StoreOf(const Call& call) {
    return call.app == App::Main ? call.content.mainStore : call.content.towerStore;
}

const Good& RequestedGood(const Call& call) {
    const auto good = StoreOf(call).goods.find(call.form.Int("store_id"));
    if (good == StoreOf(call).goods.end()) {
        throw Refusal("商品不存在或已下架");
    }
    return good->second;
}

/// Why the account cannot have the good now; "" when it can.
std::string Obstacle(const Call& call, const Account& account, const Good& good) {
    auto claim =
        call.db.Query("SELECT day, count, last_time FROM claims WHERE uid = ? AND good = ?",
                      account.Uid(), good.id);
    if (!claim.Next()) {
        return "";
    }
    if (good.dailyLimit > 0 && claim.Long(0) == call.Day() && claim.Int(1) >= good.dailyLimit) {
        return "今日次数已用完，请明天再来";
    }
    if (good.cooldown > 0 && call.now < claim.Long(2) + good.cooldown) {
        return "免费魔晶冷却中";
    }
    return "";
}

void RecordClaim(const Call& call, const Account& account, const Good& good) {
    if (const std::string obstacle = Obstacle(call, account, good); !obstacle.empty()) {
        throw Refusal(obstacle);
    }
    call.db.Run("INSERT INTO claims VALUES (?, ?, ?, 1, ?) ON CONFLICT DO UPDATE SET "
                "count = iif(day = excluded.day, count + 1, 1), day = excluded.day, "
                "last_time = excluded.last_time",
                account.Uid(), good.id, call.Day(), call.now);
}

/// Uses up one unpaid video of the offer: that of `orderId`, or any when it is "".
void SpendVideo(const Call& call, const Account& account, const std::string& offer,
                const std::string& orderId) {
    if (call.db.Run("UPDATE videos SET paid = 1 WHERE rowid = (SELECT rowid FROM videos "
                    "WHERE uid = ? AND offer = ? AND ? IN ('', order_id) AND NOT paid LIMIT 1)",
                    account.Uid(), offer, orderId) == 0) {
        throw Refusal("没有可领取的奖励，请先观看视频");
    }
}

int DrawGems(const Call& call, const Good& gift) {
    return std::uniform_int_distribution(gift.minGems, gift.maxGems)(call.random);
}

std::optional<int> OfferedGems(const Call& call) {
    return call.db.Find("SELECT gems FROM gem_offers WHERE device_digest = ?", call.DeviceDigest());
}

} // namespace

Json StartVideo(const Call& call) {
    const std::optional<Account> account = call.AccountOrGuest();
    const std::string& orderId = call.form.Text("order_id", MAX_ORDER_BYTES);
    const std::string& offer = call.form.Text("ad_from", MAX_ORDER_BYTES);
    if (!account) {
        return Json::object();
    }
    const int uid = account->Uid();
    call.db.Run("DELETE FROM videos WHERE uid = ? AND day < ? AND NOT paid", uid, call.Day() - 1);
    if (call.db.Get("SELECT count(*) FROM videos WHERE uid = ? AND day = ?", uid, call.Day()) >=
        MAX_VIDEOS_PER_DAY) {
        throw Refusal("今日观看的视频过多");
    }
    call.db.Run("INSERT OR IGNORE INTO videos (uid, order_id, offer, day) VALUES (?, ?, ?, ?)", uid,
                orderId, offer, call.Day());
    return Json::object();
}

Json FinishVideo(const Call& call) {
    // It names no account and may arrive after the claim, so no rule can depend on it.
    call.form.Text("order_id", MAX_ORDER_BYTES);
    return Json::object();
}

Json ListGoods(const Call& call) {
    call.AccountOrGuest();
    return StoreOf(call).listing;
}

Json BuyGood(const Call& call) {
    Account account = call.RequireAccount();
    const Good& good = RequestedGood(call);
    if (good.kind != Good::Kind::Purchase) {
        throw Refusal("该商品不能用魔晶购买");
    }
    RecordClaim(call, account, good);
    account.Charge(good.price);
    return {{"GEM", account.Gems()}};
}

Json CheckGood(const Call& call) {
    const Account account = call.RequireAccount();
    const std::string obstacle = Obstacle(call, account, RequestedGood(call));
    return {{"canShow", obstacle.empty()}, {"msg", obstacle}};
}

Json ClaimGift(const Call& call) {
    Account account = call.RequireAccount();
    const Good& gift = RequestedGood(call);
    if (gift.kind == Good::Kind::Purchase) {
        throw Refusal("该商品需要用魔晶购买");
    }
    // The main game draws the amount itself and shows it; the towers leave that to the service.
    const bool isMain = call.app == App::Main;
    const int asked = call.form.Int("gem", isMain ? gift.minGems : 0, isMain ? gift.maxGems : 0);
    RecordClaim(call, account, gift);
    if (gift.kind == Good::Kind::VideoGift) {
        SpendVideo(call, account, (isMain ? "DW_GemShopAd_" : "StoreAD_") + std::to_string(gift.id),
                   "");
    }
    account.Credit(isMain ? asked : DrawGems(call, gift));
    return {{"GEM", account.Gems()}};
}

Json OfferFreeGems(const Call& call) {
    const Good& gift = call.content.config.freeGems;
    const std::optional<Account> account = call.AccountOrGuest();
    if (account && !Obstacle(call, *account, gift).empty()) {
        return {{"freeGEM", 0}};
    }
    // A device keeps its offer all day: the player may log in before taking it, and the game asks
    // for the next offer while its claim of the last one is still on the way.
    call.db.Run("DELETE FROM gem_offers WHERE day < ?1 - 1 OR (day <> ?1 AND device_digest = ?2)",
                call.Day(), call.DeviceDigest());
    if (!OfferedGems(call)) {
        call.db.Run("INSERT INTO gem_offers VALUES (?, ?, ?)", call.DeviceDigest(), call.Day(),
                    DrawGems(call, gift));
    }
    return {{"freeGEM", OfferedGems(call).value()}};
}

Json ClaimFreeGems(const Call& call) {
    Account account = call.RequireAccount();
    const int gems = call.form.Int("GEM_num", 1);
    if (gems > OfferedGems(call).value_or(0)) {
        throw Refusal("这份魔晶已经失效");
    }
    RecordClaim(call, account, call.content.config.freeGems);
    SpendVideo(call, account, FREE_GEMS_OFFER, call.form.Text("order_id", MAX_ORDER_BYTES));
    account.Credit(gems);
    return {{"GEM", account.Gems()}, {"msg", fmt::format("获得{}魔晶", gems)}};
}

} // namespace Server::Endpoints
