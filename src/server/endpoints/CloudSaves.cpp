/*
 * Stores cloud saves and crash files, and hands a save back against a download code. Uploads are
 * counted by day and then pruned to the newest few, so the two limits depend on each other. A
 * download passes CheckDownloadCode before any save is read; the codes it accepts come from
 * IssueDownloadCode, which stores their digest and expiry, or are the uid itself where the player
 * is the operator.
 */
#include "server/Endpoints.h"

#include "platform/base/Digest.h"
#include "platform/base/Strings.h"

#include <fmt/format.h>

namespace Server::Endpoints {
namespace {

constexpr std::size_t MAX_SAVE_BYTES = 4 * 1024 * 1024;
constexpr int MIN_SAVE_CHARACTERS = 1024; ///< The game takes no shorter text back.
constexpr std::size_t MAX_METADATA_BYTES = 1024;
constexpr std::size_t MAX_ERROR_BYTES = 32 * 1024;
constexpr int SAVES_KEPT = 5;
constexpr int CRASH_FILES_KEPT = 50;
constexpr int CODE_RANDOM_BYTES = 6;

// Returns if the code is good and throws otherwise. Case and surrounding blanks are dropped before
// the digest is taken, since a digest matches only exact text. A match does not use the code up:
// it serves until it expires.
void CheckDownloadCode(const Call& call, int uid) {
    const std::string code = Strings::Lower(Strings::Trim(call.form.OptionalText("pass")));
    if (call.db.Find(
            "SELECT 1 FROM download_codes WHERE uid = ? AND code_digest = ? AND expires > ?", uid,
            Digest::Sha256(code), call.now)) {
        return;
    }
    if (!call.options.playerIsOperator) {
        throw Refusal("提取码错误或已过期，请联系管理员");
    }
    // On the player's own machine the code only confirms that the local save is to be replaced.
    if (code != std::to_string(uid)) {
        throw Refusal(fmt::format("本机存档的提取码就是你的账号ID：{}", uid));
    }
}

} // namespace

Json ListSaves(const Call& call) {
    // The highest ids come first, so without a "limit" the reply holds just the latest save.
    auto rows = call.db.Query(
        "SELECT id, size, time FROM cloud_saves WHERE uid = ? ORDER BY id DESC LIMIT ?",
        call.RequireAccount().Uid(), call.form.Int("limit", 1));
    Json list = Json::array();
    while (rows.Next()) {
        list.push_back(
            {{"save_id", rows.Int(0)}, {"save_size", rows.Int(1)}, {"time", rows.Long(2)}});
    }
    return {{"list", list}};
}

Json UploadSave(const Call& call) {
    const int uid = call.RequireAccount().Uid();
    // The file part holds the same bytes, but only this text is signed.
    const std::string& save = call.form.Text("save_data", MAX_SAVE_BYTES);
    if (Strings::Length(save) < MIN_SAVE_CHARACTERS) {
        throw Refusal("存档不完整，无法上传");
    }
    const int limit = call.content.config.uploadsPerDay;
    // This counts the rows still stored for today, so it relies on the pruning below to leave at
    // least that many.
    if (call.db.Get("SELECT count(*) FROM cloud_saves WHERE uid = ? AND day = ?", uid,
                    call.Day()) >= limit) {
        throw Refusal(fmt::format("每天最多上传{}次存档，请明天再来", limit));
    }
    call.db.Run("INSERT INTO cloud_saves (uid, day, time, level, metadata, size, data) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)",
                uid, call.Day(), call.now, call.form.Int("level"),
                call.form.OptionalText("metadata", MAX_METADATA_BYTES),
                static_cast<int>(save.size()), save);
    // Keeping fewer saves than the daily limit would stop that limit from working: with a limit of
    // 10 and only 5 kept, the count would never reach 10. So 10 are kept then, and 5 when the
    // limit is 3.
    call.db.Run("DELETE FROM cloud_saves WHERE id IN "
                "(SELECT id FROM cloud_saves WHERE uid = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                uid, std::max(SAVES_KEPT, limit));
    return Json::object();
}

Json DownloadSave(const Call& call) {
    const int uid = call.RequireAccount().Uid();
    CheckDownloadCode(call, uid);
    // The uid in the condition makes another account's save look the same as one that does not
    // exist.
    auto save = call.db.Query("SELECT data FROM cloud_saves WHERE id = ? AND uid = ?",
                              call.form.Int("save_id"), uid);
    if (!save.Next()) {
        throw Refusal("存档不存在");
    }
    return {{"save_data", save.Text(0)}};
}

Json UploadCrashFile(const Call& call) {
    const std::optional<Account> account = call.AccountOrGuest();
    // The error may quote the very bytes that broke the save, so it need not be valid text.
    const auto error = call.form.fields.find("errorMsg");
    if (error == call.form.fields.end() || error->second.size() > MAX_ERROR_BYTES) {
        throw Refusal::BadField("errorMsg");
    }
    // A guest is passed as 0, which nullif turns into NULL. The cast stores the file as raw bytes,
    // whatever they hold.
    const int id = call.db.Get("INSERT INTO crash_files (uid, time, error, data) "
                               "VALUES (nullif(?, 0), ?, ?, CAST(? AS BLOB)) RETURNING id",
                               account ? account->Uid() : 0, call.now, error->second,
                               call.form.File("_uploadFile", MAX_SAVE_BYTES));
    // The bound is shared by all senders and goes by id: after id 120, those up to 70 are deleted
    // and 71 to 120 stay.
    call.db.Run("DELETE FROM crash_files WHERE id <= ?", id - CRASH_FILES_KEPT);
    return Json::object();
}

// The row is selected from accounts, so an unknown uid writes nothing and the count of 0 becomes
// the error. The plain code exists only in the return value.
std::string IssueDownloadCode(Database& db, int uid, std::int64_t now) {
    const std::string code = Digest::RandomHex(CODE_RANDOM_BYTES);
    if (db.Run("REPLACE INTO download_codes SELECT uid, ?, ? FROM accounts WHERE uid = ?",
               Digest::Sha256(code), now + SECONDS_PER_DAY, uid) == 0) {
        throw std::runtime_error(fmt::format("there is no account {}", uid));
    }
    return code;
}

} // namespace Server::Endpoints
