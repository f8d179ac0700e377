/*
 * Merges the achievements a device reports into those stored for the account and app, and answers
 * with the union. The entries are written first and the list is read back afterwards, so the reply
 * also holds what other devices sent earlier.
 */
#include "server/Endpoints.h"

#include "platform/base/Strings.h"

namespace Server::Endpoints {
namespace {

constexpr std::size_t MAX_LIST_BYTES = 32 * 1024;
constexpr int MAX_ACHIEVEMENTS = 500;

// Text that is no number becomes 0 and is refused together with zero and negative ids.
int ReadId(const std::string& key) {
    const int id = Strings::ParseInt(key).value_or(0);
    if (id <= 0) {
        throw Refusal::BadField("achievement");
    }
    return id;
}

std::int64_t ReadTime(const Json& entry, std::int64_t now) {
    if (!entry.contains("ts") || !entry["ts"].is_number_integer()) {
        throw Refusal::BadField("achievement");
    }
    // A device may stamp its local time, which can be most of a day ahead.
    return std::clamp<std::int64_t>(entry["ts"], 0, now + SECONDS_PER_DAY);
}

} // namespace

Json SyncAchievements(const Call& call) {
    const Account account = call.RequireAccount();
    const int app = static_cast<int>(call.app);
    const Json earned = ParseUntrustedJson(call.form.Text("achievement", MAX_LIST_BYTES));
    if (!earned.is_object()) {
        throw Refusal::BadField("achievement");
    }
    for (const auto& [key, entry] : earned.items()) {
        // The earlier time wins: with 500 stored, a report of 300 changes it to 300 and one of 900
        // leaves it. Sending the same list again therefore changes nothing.
        call.db.Run("INSERT INTO achievements VALUES (?, ?, ?, ?) "
                    "ON CONFLICT DO UPDATE SET time = min(time, excluded.time)",
                    account.Uid(), app, ReadId(key), ReadTime(entry, call.now));
    }

    Json merged = Json::object();
    auto rows =
        call.db.Query("SELECT id, time FROM achievements WHERE uid = ? AND app = ? ORDER BY id",
                      account.Uid(), app);
    while (rows.Next()) {
        merged[rows.Text(0)] = {{"ts", rows.Long(1)}};
    }
    // The bound applies to the merged list, not to the request: 499 stored and two new ones make
    // 501, which is refused.
    if (merged.size() > MAX_ACHIEVEMENTS) {
        throw Refusal::BadField("achievement");
    }
    return {{"achievement", merged}, {"GEM", account.Gems()}};
}

} // namespace Server::Endpoints
