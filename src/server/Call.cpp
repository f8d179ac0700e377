/*
 * Settles which player a request belongs to and changes that player's gems. RequireAccount turns a
 * miss of FindAccount into a Refusal, and AccountOrGuest does the same once it has let uid 0
 * through.
 */
#include "server/Call.h"

#include "platform/base/Digest.h"

namespace Server {

int Account::Gems() const {
    return database_.Get("SELECT gems FROM accounts WHERE uid = ?", uid_);
}

void Account::Credit(int gems) {
    // SQLite adds in 64 bits, so the cap applies before anything overflows: 2147483640 plus 50 is
    // stored as 2147483647, which Gems can still read as an int.
    database_.Run("UPDATE accounts SET gems = min(gems + ?, ?) WHERE uid = ?", gems,
                  std::numeric_limits<int>::max(), uid_);
}

void Account::Charge(int gems) {
    // Tested first so that a short balance gives a Refusal, not the database error of the column's
    // CHECK.
    if (Gems() < gems) {
        throw Refusal("魔晶不足");
    }
    database_.Run("UPDATE accounts SET gems = gems - ? WHERE uid = ?", gems, uid_);
}

std::optional<Account> Call::FindAccount() const {
    // An empty "openid" passes; any other must equal the account's own.
    const std::optional<int> uid = db.Find(
        "SELECT uid FROM logins JOIN accounts USING (uid) "
        "WHERE uid = ? AND sid_digest = ? AND ? IN ('', openid)",
        form.Int("uid"), Digest::Sha256(form.OptionalText("sid")), form.OptionalText("openid"));
    if (!uid) {
        return std::nullopt;
    }
    return Account(db, *uid);
}

Account Call::RequireAccount() const {
    if (const std::optional<Account> account = FindAccount()) {
        return *account;
    }
    const bool isGuest = form.Int("uid") == 0;
    throw Refusal(isGuest ? "请先在主界面登录账号" : "登录已失效，请在主界面重新登录",
                  ReplyCode::NotLoggedIn);
}

std::optional<Account> Call::AccountOrGuest() const {
    if (form.Int("uid") == 0) {
        return std::nullopt;
    }
    return RequireAccount();
}

std::string Call::DeviceDigest() const {
    return Digest::Sha256(form.Text("device_id"));
}

std::int64_t Call::LocalTime() const {
    return now + std::int64_t{content.config.utcOffsetHours} * SECONDS_PER_HOUR;
}

} // namespace Server
