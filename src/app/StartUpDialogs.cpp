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

void QuitGame() {
    Log::Info("Quit Game");
    FrameLoop::Quit();
}

void ThankForUpload() {
    UIManager::Instance().Alert("存档上传成功，请告知群管理员", {Unowned, QuitGame});
}

void Upload(const std::string& errorMsg) {
    const SaveManager& saves = SaveManager::Instance();
    if (!saves.Exists(SaveManager::AUTO_SAVE_NAME)) {
        UIManager::Instance().Alert("没有可以上传的存档", {Unowned, QuitGame});
        return;
    }
    SelfSDK::Instance().UploadSaveFile(saves.GetPath(SaveManager::AUTO_SAVE_NAME), errorMsg,
                                       {Unowned, ThankForUpload});
}

} // namespace

void RefuseNewerSave(const std::string& saveVersion, const std::string& appVersion) {
    UIManager::Instance().PopupView<UIAlert>().ShowAlert(
        {.content = "[align=center]存档版本大于游戏版本，无法开始游戏！\n存档版本：" + saveVersion +
                    "\n游戏版本：" + appVersion + "[/align]",
         .longText = true,
         .onPosBtnClick = {Unowned, [](const Handle<FUI>&) { QuitGame(); }},
         .closeOnCloseBtnClick = false});
}

void OfferUpload(const std::string& errorMsg) {
    UIManager& windows = UIManager::Instance();
    // A refused or failed upload is reported by a tip.
    windows.ShowView<UITip>(LayerEnum::Tips);
    windows.LongConfirm(
        fmt::format("存档加载失败，请不要做操作，并退出游戏，然后报告群管理员。QQ群：{}"
                    "。点击【确认】上传存档",
                    GameDefine::SUPPORT_GROUP_NUMBER),
        {Unowned, [errorMsg] { Upload(errorMsg); }}, {Unowned, QuitGame});
}

void ReportNoServer() {
    UIManager::Instance().Alert(
        "游戏未能成功获取到服务器信息",
        {Unowned, [] { Runekeep::BundleManager::LoadScene("StartScene"); }});
}

} // namespace Deepward::StartUpDialogs
