/*
 * Shows the dialogs of a failed start as chains of callbacks, each leading to the next step. The
 * upload question leads to Upload, which ends in quitting on success and returns to the question
 * on failure. A newer save only lets the player quit, and a missing server leads to the start
 * scene.
 */
#include "app/StartUpDialogs.h"

#include "core/GameDefine.h"
#include "core/SelfSDK.h"
#include "core/save/SaveManager.h"
#include "platform/base/Log.h"
#include "platform/engine/FrameLoop.h"
#include "services/BundleManager.h"
#include "ui/UIAlert.h"
#include "ui/UIManager.h"
#include "ui/UITip.h"

namespace Deepward::StartUpDialogs {
namespace {

// Declared ahead, because Upload and AskToUpload lead to each other.
void AskToUpload(const std::string& errorMsg);

void QuitGame() {
    Log::Info("Quit Game");
    FrameLoop::Quit();
}

void ThankForUpload() {
    UIManager::Instance().Alert("存档上传成功，请告知群管理员", {Unowned, QuitGame});
}

void Upload(const std::string& errorMsg) {
    const SaveManager& saves = SaveManager::Instance();
    // Asking again could not help without a file, so this ends in quitting.
    if (!saves.Exists(SaveManager::AUTO_SAVE_NAME)) {
        UIManager::Instance().Alert("没有可以上传的存档", {Unowned, QuitGame});
        return;
    }
    // There is nothing else on the screen, so a failure brings the question back.
    SelfSDK::Instance().UploadSaveFile(saves.GetPath(SaveManager::AUTO_SAVE_NAME), errorMsg,
                                       {Unowned, ThankForUpload},
                                       {Unowned, [errorMsg] { AskToUpload(errorMsg); }});
}

// The callbacks capture the message by value, because a button is pressed after the caller's
// string, an exception's text, may be gone.
void AskToUpload(const std::string& errorMsg) {
    UIManager::Instance().LongConfirm(
        fmt::format("存档加载失败，请不要做操作，并退出游戏，然后报告群管理员。QQ群：{}"
                    "。点击【确认】上传存档",
                    GameDefine::SUPPORT_GROUP_NUMBER),
        {Unowned, [errorMsg] { Upload(errorMsg); }}, {Unowned, QuitGame});
}

} // namespace

void RefuseNewerSave(const std::string& saveVersion, const std::string& appVersion) {
    // The close button must not dismiss the alert, since no started game lies behind it.
    UIManager::Instance().PopupView<UIAlert>().ShowAlert(
        {.content = "[align=center]存档版本大于游戏版本，无法开始游戏！\n存档版本：" + saveVersion +
                    "\n游戏版本：" + appVersion + "[/align]",
         .longText = true,
         .onPosBtnClick = {Unowned, [](const Handle<FUI>&) { QuitGame(); }},
         .closeOnCloseBtnClick = false});
}

void OfferUpload(const std::string& errorMsg) {
    // A refused or failed upload is reported by a tip.
    UIManager::Instance().ShowView<UITip>(LayerEnum::Tips);
    AskToUpload(errorMsg);
}

void ReportNoServer() {
    UIManager::Instance().Alert(
        "游戏未能成功获取到服务器信息",
        {Unowned, [] { Runekeep::BundleManager::LoadScene("StartScene"); }});
}

} // namespace Deepward::StartUpDialogs
