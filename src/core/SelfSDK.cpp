/*
 * Builds the main game's requests to the game service and hands them to Call of the base class.
 * Each method fills a form, chooses the options of its call, and supplies a handler that passes
 * the reply on whole, in part, or not at all. The handlers hold copies of the caller's callbacks.
 * Two replies are used here first: a new role name is stored in GlobalData, and a downloaded save
 * must pass a check before the caller sees it.
 */
#include "core/SelfSDK.h"

#include "core/MsgManager.h"
#include "core/save/SaveManager.h"
#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "services/GlobalData.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace Deepward {
namespace {

// A shorter download is refused at once, without asking SaveManager.
constexpr int MIN_SAVE_LENGTH = 1024;

using ReplyHandler = std::function<void(const Json&)>;

// The login and the boss id, which the ranking, combat and reward requests have in common.
ServiceForm BossForm(int boss_config_id) {
    return ServiceForm().WithLogin().Set("boss_config_id", boss_config_id);
}

// Checking and using a key send the same fields; the path and the call options make the
// difference.
ServiceForm GiftForm(const std::string& cdkey) {
    return ServiceForm().WithLogin().WithOpenId().WithDevice().Set("cdkey", cdkey);
}

// For callers that only need to know that the request succeeded. The callback is copied, so the
// handler does not depend on the caller's reference.
ReplyHandler IgnoringReply(const Action& callback) {
    return [callback](const Json&) { callback(); };
}

// A reply without rewards passes a null Json on, so the callback has to test for that before
// reading it.
ReplyHandler ReadingGift(const SelfSDK::GiftCallback& callback) {
    return [callback](const Json& reply) {
        callback(ServiceReply::Message(reply), reply.value("rewards", Json()));
    };
}

/// What the player is told of a downloaded save that cannot be played; none when it can.
std::optional<std::string> RefusalOfDownload(const std::string& saveData) {
    // IsPlayable answers false for some saves, but reports one from a newer game by throwing. Only
    // that exception is caught here; others pass through to the caller.
    try {
        if (Strings::Length(saveData) >= MIN_SAVE_LENGTH &&
            SaveManager::Instance().IsPlayable(saveData)) {
            return std::nullopt;
        }
    } catch (const NewerSaveError& error) {
        Log::Warning("[CloudSaveDownload] the save's version {} is above the game's {}",
                     error.saveVersion, Device::AppVersion());
        // Tells the player that the save's version is above the game's and that it cannot be used.
        return "存档版本大于游戏版本，无法使用此存档！";
    }
    // Reached when the text is too short or IsPlayable says no; the player gets a general error
    // and is asked to contact the administrator.
    return "异常错误，请联系管理员";
}

} // namespace

// The family given to the base marks this client as the main game's.
SelfSDK::SelfSDK() : ServiceClient(GameFamily::MainGame()) {}

void SelfSDK::SetRoleName(const std::string& roleName, int useGEM, const Action& callback) const {
    Call({.path = "/api/app/setRoleName",
          .form = ServiceForm().WithLogin().Set("rolename", roleName).Set("useGEM", useGEM),
          .logName = "SetRoleName",
          .busy = true,
          .takesGems = true},
         [callback](const Json& reply) {
             // Stores the name from the reply, not the one that was sent, and does so before the
             // callback, which can then read the new name from GlobalData.
             GlobalData::Instance().roleName = reply.at("rolename").get<std::string>();
             callback();
         });
}

void SelfSDK::WorldBossList(const ReplyCallback& callback) const {
    Call({.path = "/api/worldboss/list",
          .form = ServiceForm().WithLogin(),
          .logName = "WorldBossList",
          .busy = true},
         callback);
}

void SelfSDK::WorldBossRank(int boss_config_id, const ReplyCallback& callback) const {
    // Not marked as busy, unlike the boss list.
    Call({.path = "/api/worldboss/rank",
          .form = BossForm(boss_config_id),
          .logName = "WorldBossRank"},
         callback);
}

void SelfSDK::WorldBossCombat(int boss_config_id, const std::string& boss_key, int combat_hp,
                              bool use_gem, const std::string& extra,
                              const Callback<bool>& callback) const {
    ServiceForm form = BossForm(boss_config_id);
    form.Set("boss_key", boss_key).Set("combat_hp", combat_hp);
    form.Set("use_gem", use_gem ? 1 : 0).Set("extra", extra);
    // Both outcomes end in the same callback: onFailure passes false, the reply handler true. A
    // caller can therefore finish its battle either way.
    Call({.path = "/api/worldboss/combat",
          .form = form,
          .logName = "WorldBossCombat",
          .busy = true,
          .takesGems = true,
          .onFailure = {Unowned, [callback] { callback(false); }}},
         [callback](const Json&) { callback(true); });
}

void SelfSDK::WorldBossGetReward(int boss_config_id, const std::string& boss_key,
                                 const ReplyCallback& callback) const {
    Call({.path = "/api/worldboss/getReward",
          .form = BossForm(boss_config_id).Set("boss_key", boss_key),
          .logName = "WorldBossGetReward",
          .busy = true,
          .takesGems = true},
         callback);
}

void SelfSDK::UploadSaveFile(const std::string& file, const std::string& errorMsg,
                             const Action& callback, const Action& onFailure) const {
    ServiceForm form;
    // The path goes under the form's upload key, and the error text travels beside it as a plain
    // field.
    form.WithLogin().Set(ServiceForm::UPLOAD_FILE, file).Set("errorMsg", errorMsg);
    // The caller's own onFailure is passed along, so it can go on when the upload fails;
    // CloudSaveUpload below offers no such way.
    Call({.path = "/api/uploadSave",
          .form = form,
          .logName = "UploadSaveFile",
          .busy = true,
          .onFailure = onFailure},
         IgnoringReply(callback));
}

void SelfSDK::CloudSaveGet(int limit, const ReplyCallback& callback) const {
    Call({.path = "/api/cloudsave/get",
          .form = ServiceForm().WithLogin().Set("limit", limit),
          .logName = "CloudSaveGet",
          .busy = true},
         callback);
}

void SelfSDK::CloudSaveUpload(const std::string& file, const std::string& saveData, int level,
                              const std::string& metadata, const Action& callback) const {
    ServiceForm form;
    // The save goes out twice: as a file under the upload key, and as text in save_data.
    form.WithLogin().WithDevice().Set(ServiceForm::UPLOAD_FILE, file);
    form.Set("save_data", saveData).Set("level", level).Set("metadata", metadata);
    Call(
        {.path = "/api/cloudsave/upload", .form = form, .logName = "CloudSaveUpload", .busy = true},
        IgnoringReply(callback));
}

void SelfSDK::CloudSaveDownload(int save_id, const std::string& pass,
                                const Callback<std::string>& callback) const {
    ServiceForm form;
    form.WithLogin().WithDevice().Set("save_id", save_id).Set("raw", 1).Set("pass", pass);
    Call({.path = "/api/cloudsave/download", .form = form, .busy = true},
         [callback](const Json& reply) {
             // A reply without the field gives an empty text, which then fails the length check
             // like any other short one.
             const std::string saveData = reply.value("save_data", "");
             if (const std::optional<std::string> refusal = RefusalOfDownload(saveData)) {
                 // A refused save ends here with a tip; the callback is not run, so it need not
                 // check the text again.
                 MsgManager::Instance().PopupTextTip(*refusal);
             } else {
                 callback(saveData);
             }
         });
}

void SelfSDK::CheckCdKey(const std::string& cdkey, const GiftCallback& callback) const {
    // Only asks about the key, so neither busy nor takesGems is set; UseCdKey sets both.
    Call({.path = "/api/store/checkCdKey",
          .form = GiftForm(cdkey),
          .logName = "CheckCdKey",
          .refusal = Refusal::Alert},
         ReadingGift(callback));
}

void SelfSDK::UseCdKey(const std::string& cdkey, const GiftCallback& callback) const {
    Call({.path = "/api/store/useCdKey",
          .form = GiftForm(cdkey),
          .logName = "UseCdKey",
          .busy = true,
          .refusal = Refusal::Alert,
          .takesGems = true},
         ReadingGift(callback));
}

} // namespace Deepward
