/*
 * Sends a tower's earned achievements to the game service and merges the list that comes back into
 * the local book. The towers go one after the other: the reply for the first starts the second.
 * The reply is fully read before the book is touched, then new entries are added and the book is
 * saved.
 */
#include "tower/achievements/AchievementSync.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "services/SelfSDK.h"
#include "services/TimeStamps.h"
#include "tower/achievements/AchievementBook.h"
#include "tower/widgets/TowerUi.h"

#include <nlohmann/json.hpp>

namespace {

std::string EarnedAsJson(const AchievementBook& book) {
    // Starts as an object so that a player with nothing earned sends {} and not null. Otherwise
    // ids become keys, as in {"3":{"ts":1000}}.
    auto earned = Json::object();
    for (const auto& [id, row] : book.achievementConfig()) {
        if (book.Has(id)) {
            earned[std::to_string(id)]["ts"] = Utils::GetTimeStamp(book.Get(id).timestamp);
        }
    }
    return earned.dump();
}

std::vector<AchievementStruct> EarnedInReply(const Json& reply) {
    std::vector<AchievementStruct> earned;
    // A reply without the list gives a null value, which loops zero times and so yields an empty
    // result. Entries without "ts" are passed over.
    const auto list = reply.value("achievement", Json());
    for (const auto& [id, entry] : list.items()) {
        if (entry.contains("ts")) {
            const auto seconds = entry.at("ts").get<std::uint32_t>();
            earned.push_back({Strings::ParseInt(id).value(), DateTime::FromUnix(seconds)});
        }
    }
    return earned;
}

/// `next` runs once the service has answered with a list.
void MergeTower(const std::string& game, const Action& next) {
    const AchievementBook* book = AchievementBook::Of(game);
    if (book == nullptr) {
        // Without a book there is nothing to merge, but the chain must go on or the other tower
        // would be left out.
        next();
        return;
    }
    Log::Info("Sync achievement {}", game);
    const auto onReply = [game, next](const Json& reply) {
        Log::Info("同步{}层成功", game);
        const bool merged = AchievementSync::MergeReply(*AchievementBook::Of(game), reply);
        TowerUi::Tip(merged ? "晶阁" + game + "层成就同步成功" : "同步失败，请联系管理员");
        next();
    };
    Runekeep::SelfSDK::Instance().SyncAchievement(EarnedAsJson(*book), book->AppId(),
                                                  {Unowned, onReply});
}

} // namespace

void AchievementSync::MergeBothTowers(const Action& afterEachList) {
    // The 24-floor request is made only inside this callback, after the caller has heard about the
    // first list.
    MergeTower("50", {Unowned, [afterEachList] {
                          afterEachList();
                          MergeTower("24", afterEachList);
                      }});
}

bool AchievementSync::MergeReply(AchievementBook& book, const Json& reply) {
    try {
        // The whole list is built before the first DoAdd, so an entry that throws leaves the book
        // as it was. Achievements already earned here keep their local timestamp.
        for (const AchievementStruct& earned : EarnedInReply(reply)) {
            book.DoAdd(earned.id, earned.timestamp);
        }
    } catch (const std::exception& error) {
        Log::Warning("[Achievement] {}", error.what());
        return false;
    }
    return book.SaveAchievement();
}
