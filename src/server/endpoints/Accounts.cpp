/*
 * Signs players in, deletes their accounts and sets the name other players see. An account is
 * found by the digest of its platform and platform id, and the uid found that way keys the login
 * that a sign-in leaves behind. The later calls start from RequireAccount, and deletion asks for
 * the platform id once more. The platform name in the column "name" and the chosen one in
 * "rolename" are separate: the first is rewritten at sign-in, the second only by SetRoleName.
 */
#include "server/Endpoints.h"

#include "platform/base/Digest.h"
#include "platform/base/Strings.h"

namespace Server::Endpoints {
namespace {

constexpr std::size_t MIN_PLATFORM_ID_BYTES = 16;
constexpr std::size_t MAX_PLATFORM_ID_BYTES = 128;
constexpr int ID_RANDOM_BYTES = 16;
constexpr int MAX_DEVICES = 8;
constexpr int MAX_ROLE_NAME_CHARACTERS = 12;
constexpr int RENAME_PRICE = 200;

/// Whoever knows the platform's id for a player is that player, so it must be too long to guess.
std::string IdentityDigest(const Form& form) {
    const std::string& platform = form.Text("platform");
    if (platform != "QQ" && platform != "taptap" && platform != "Apple") {
        throw Refusal::BadField("platform");
    }
    const std::string& id = form.Text("platform_openid", MAX_PLATFORM_ID_BYTES);
    if (id.size() < MIN_PLATFORM_ID_BYTES) {
        throw Refusal::BadField("platform_openid");
    }
    // The platform is part of the digest, so the same id on two platforms gives two accounts.
    return Digest::Sha256(platform + ":" + id);
}

int FindOrCreateAccount(const Call& call) {
    const std::string identity = IdentityDigest(call.form);
    const std::string name = call.form.OptionalText("name");
    // The update doubles as the lookup: RETURNING yields a uid only if a row matched, so a new
    // identity falls through to the insert.
    const std::optional<int> known = call.db.Find(
        "UPDATE accounts SET name = ? WHERE identity_digest = ? RETURNING uid", name, identity);
    if (known) {
        return *known;
    }
    return call.db.Get(
        "INSERT INTO accounts (identity_digest, openid, name) VALUES (?, ?, ?) RETURNING uid",
        identity, Digest::RandomHex(ID_RANDOM_BYTES), name);
}

/// Other players see the name in the rankings, so it may hold neither markup nor control codes.
std::string ReadRoleName(const Form& form) {
    const std::string name(Strings::Trim(form.Text("rolename")));
    if (name.empty() || Strings::Length(name) > MAX_ROLE_NAME_CHARACTERS) {
        throw Refusal("名称须为1至12个字");
    }
    // The byte is taken as unsigned because a signed char would make the bytes of Chinese
    // characters negative, and so less than a space.
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7F; };
    if (name.find_first_of("[]<>") != std::string::npos || std::ranges::any_of(name, isControl)) {
        throw Refusal("名称含有不可使用的符号");
    }
    return name;
}

} // namespace

Json Login(const Call& call) {
    const int uid = FindOrCreateAccount(call);
    const std::string sid = Digest::RandomHex(ID_RANDOM_BYTES);
    // Only the digest of the sid is stored; the reply below carries the sid itself.
    call.db.Run("REPLACE INTO logins VALUES (?, ?, ?)", uid, call.DeviceDigest(),
                Digest::Sha256(sid));
    // LIMIT -1 sets no limit, so the subquery names all but the eight highest rowids of this
    // account. It runs after the REPLACE so that the new login is counted too.
    call.db.Run("DELETE FROM logins WHERE rowid IN "
                "(SELECT rowid FROM logins WHERE uid = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                uid, MAX_DEVICES);
    auto account = call.db.Query("SELECT openid FROM accounts WHERE uid = ?", uid);
    account.Next();
    return {{"uid", uid}, {"openid", account.Text(0)}, {"sid", sid}};
}

Json DeleteAccount(const Call& call) {
    const int uid = call.RequireAccount().Uid();
    // Both the uid and the identity must match one row; a platform id of another account deletes
    // nothing and is refused.
    if (call.db.Run("DELETE FROM accounts WHERE uid = ? AND identity_digest = ?", uid,
                    IdentityDigest(call.form)) == 0) {
        throw Refusal("账号信息不符，请重新登录后再试", ReplyCode::NotLoggedIn);
    }
    return Json::object();
}

Json SetRoleName(const Call& call) {
    Account account = call.RequireAccount();
    const std::string name = ReadRoleName(call.form);
    const int agreedPrice = call.form.Int("useGEM");
    const std::optional<int> bearer =
        call.db.Find("SELECT uid FROM accounts WHERE rolename = ?", name);
    if (bearer && bearer != account.Uid()) {
        throw Refusal("该名称已被使用");
    }
    const bool isNamed =
        call.db.Get("SELECT rolename IS NOT NULL FROM accounts WHERE uid = ?", account.Uid()) != 0;
    // A bearer that gets this far is the account itself, so sending its present name again costs
    // nothing. A first name is free as well. Any other change needs useGEM to be exactly 200, so
    // that a client showing another price is refused rather than charged.
    if (isNamed && !bearer) {
        if (agreedPrice != RENAME_PRICE) {
            throw Refusal("改名需要花费" + std::to_string(RENAME_PRICE) + "魔晶");
        }
        account.Charge(RENAME_PRICE);
    }
    call.db.Run("UPDATE accounts SET rolename = ? WHERE uid = ?", name, account.Uid());
    return {{"rolename", name}, {"GEM", account.Gems()}};
}

} // namespace Server::Endpoints
