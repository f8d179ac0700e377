/*
 * Runs the settings window, whose pages are switched by one controller. Audio switches act on
 * AudioManager at once, while starting over, restoring a save and quitting end in a scene load.
 * The cloud part works by replies: a query fills cloudArchiveInfo, which then decides whether the
 * download page may open and which save is fetched. Uploading repeats that query, so the text and
 * the stored id follow the new upload. Gift codes and the cloud page require a login first.
 */
#include "city/windows/UISetting.h"

#include "city/windows/LoginCheck.h"
#include "city/windows/UICdkey.h"
#include "core/AudioManager.h"
#include "core/CommonSetting.h"
#include "core/MsgManager.h"
#include "core/SelfSDK.h"
#include "core/save/SaveManager.h"
#include "platform/base/Log.h"
#include "services/BundleManager.h"
#include "services/DataFolder.h"
#include "services/GlobalData.h"
#include "ui/UIInputConfirm.h"
#include "ui/UIIntroductory.h"
#include "ui/UIManager.h"
#include "world/MapManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Deepward {
namespace {

constexpr char NO_UPLOAD[] = "未上传存档";

// Loads the main scene anew, so the game starts from whatever save is on disk. StartOver and
// Restore therefore call it only after the save has been deleted or replaced.
void ReloadGame() {
    BundleManager::LoadScene("MainScene", "Scenes");
}

void StartOver() {
    Log::Info("password correct");
    // The save goes first: while it cannot go, the game plays on as it was, autosave and all. The
    // autosave then rests, before its timer can write the save again.
    try {
        SaveManager::Instance().Delete(SaveManager::AUTO_SAVE_NAME);
    } catch (const SaveError& error) {
        Log::Error("[UISetting] {}", error.what());
        MsgManager::Instance().PopupTextTip(DataFolder::TextFor(error, "删除存档失败"));
        return;
    }
    SaveManager::Instance().PauseAutoSave();
    ReloadGame();
}

// Receives the text of a downloaded save. The scene reloads only if SaveManager accepts the text;
// otherwise the player gets a message and the running game goes on.
void Restore(const std::string& saveText) {
    if (SaveManager::Instance().TryRestore(saveText)) {
        ReloadGame();
    } else {
        MsgManager::Instance().PopupTextTip("异常错误，请联系管理员");
    }
}

void ShowCloudHelp() {
    UIManager::Instance().PopupView<UIIntroductory>().SetIntroductory(
        "云存档功能须知", CommonSetting::INTRODUCTORY_CLOUD_ARCHIVE);
}

} // namespace

void UISetting::Awake(Handle<Node> go) {
    FUISettingUI::Awake(go);
    InitAudioSwitches();
    InitCloudPages();
    settingCom->cdkeyBtn->OnClick().Add(this, &UISetting::OnCdkeyBtnClick);
    settingCom->restartBtn->OnClick().Add(this, &UISetting::OnRestartBtnClick);
    settingCom->quitBtn->OnClick().Add(this, &UISetting::OnQuitBtnClick);
    settingCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    mask->OnClick().Add(this, &FUI::RemoveSelf);

    // A uid of 0 means that nobody is logged in, so 0 is never shown as an account ID.
    const int uid = GlobalData::Instance().uid;
    settingCom->infoText->SetText(uid != 0 ? fmt::format("当前登录账号ID【{0}】", uid)
                                           : "当前未登录");
    ShowPage(MAIN);
}

void UISetting::InitAudioSwitches() {
    // The playing flag doubles as the controller's page index: false selects page 0 and true page
    // 1. SetSound and SetMusic rely on the same mapping.
    settingCom->soundCtrl->SetSelectedIndex(AudioManager::Instance().SoundPlaying());
    settingCom->musicCtrl->SetSelectedIndex(AudioManager::Instance().MusicPlaying());
    // Each button is named after the state in which it is shown.
    settingCom->soundOffBtn->OnClick().Add(this, [this] { SetSound(true); });
    settingCom->soundOnBtn->OnClick().Add(this, [this] { SetSound(false); });
    settingCom->musicOffBtn->OnClick().Add(this, [this] { SetMusic(true); });
    settingCom->musicOnBtn->OnClick().Add(this, [this] { SetMusic(false); });
}

void UISetting::InitCloudPages() {
    settingCom->cloudArchiveBtn->OnClick().Add(this, &UISetting::OnCloudArchiveBtnClick);
    settingCom->uploadBtn->OnClick().Add(this, &UISetting::Upload);
    settingCom->downloadBtn->OnClick().Add(this, &UISetting::OnDownloadBtnClick);
    settingCom->helpBtn->OnClick().Add(this, ShowCloudHelp);
    settingCom->posBtn->OnClick().Add(this, &UISetting::Download);
    // Submitting the input field does the same as pressing posBtn, so both routes end in Download.
    settingCom->inputText->onSubmit.Add(this, &UISetting::Download);
    settingCom->negBtn->OnClick().Add(this, [this] { ShowPage(CLOUD); });
}

void UISetting::SetSound(bool playing) {
    AudioManager::Instance().SetSoundPlaying(playing, false);
    settingCom->soundCtrl->SetSelectedIndex(playing);
}

void UISetting::SetMusic(bool playing) {
    AudioManager::Instance().SetMusicPlaying(playing, false);
    settingCom->musicCtrl->SetSelectedIndex(playing);
}

// The enum value is passed on as the controller's index, so the numbers in Page must match the
// pages laid out in the UI: DOWNLOAD selects index 3, not 2.
void UISetting::ShowPage(Page page) {
    settingCom->modeCtrl->SetSelectedIndex(page);
}

void UISetting::OnCdkeyBtnClick() {
    if (CheckLogin()) {
        UIManager::Instance().PopupView<UICdkey>();
    }
}

void UISetting::OnRestartBtnClick() {
    UIManager::Instance().Confirm("确认要放弃现有进度，重新开始？",
                                  {this, &UISetting::AskForRestartPhrase});
}

void UISetting::AskForRestartPhrase() {
    RemoveSelf();
    // StartOver is a free function and is passed as Unowned, so it does not depend on this window,
    // which has already been removed when the phrase is asked for.
    UIManager::Instance().PopupView<UIInputConfirm>().Set("我要重开", "请注意！一旦删档则无法重开",
                                                          {Unowned, StartOver});
}

void UISetting::OnQuitBtnClick() {
    Log::Info("QuitBtn Clicked");
    UIManager::Instance().Confirm("退出游戏后回到晶阁主界面", {this, &UISetting::Quit});
}

void UISetting::Quit() {
    RemoveSelf();
    // The start scene is loaded by Runekeep's BundleManager, named with its namespace, whereas
    // ReloadGame uses the unqualified name.
    Runekeep::BundleManager::LoadScene("StartScene", "");
}

void UISetting::OnCloudArchiveBtnClick() {
    if (CheckLogin()) {
        // The page opens from the reply, not from the click. The archive text is thus up to date
        // when the page appears, and the main page stays until the service has answered.
        RefreshCloudArchiveInfo({this, [this] { ShowPage(CLOUD); }});
    }
}

void UISetting::RefreshCloudArchiveInfo(const Action& callback) {
    // The callback is captured by value because the reply may come after this function has
    // returned, when the reference parameter could no longer be used. ShowCloudArchiveInfo runs
    // first, so the callback sees the new state.
    const auto onReply = [this, callback](const Json& reply) {
        ShowCloudArchiveInfo(reply);
        callback();
    };
    SelfSDK::Instance().CloudSaveGet(1, {this, onReply});
}

void UISetting::ShowCloudArchiveInfo(const Json& reply) {
    // A reply without a "list" counts as an empty one. Then the stored info is cleared as well as
    // the text, because OnDownloadBtnClick tests that info to decide whether there is anything to
    // download.
    const Json uploads = reply.value("list", Json::array());
    if (uploads.empty()) {
        cloudArchiveInfo.reset();
        settingCom->archiveInfoText->SetText(NO_UPLOAD);
        return;
    }
    // The first entry is taken as the latest, so this relies on the service listing the newest
    // upload first. A missing field makes at() throw.
    const Json& latest = uploads.front();
    cloudArchiveInfo = {.saveId = latest.at("save_id"),
                        .saveSize = latest.at("save_size"),
                        .time = latest.at("time")};
    const DateTime uploaded = DateTime::FromUnix(static_cast<double>(cloudArchiveInfo->time));
    settingCom->archiveInfoText->SetText(
        fmt::format("最新上传时间 {0}", uploaded.Format("%Y-%m-%d %H:%M:%S")));
}

void UISetting::Upload() {
    const SaveManager& saves = SaveManager::Instance();
    const Json metadata = {{"rolename", GlobalData::Instance().roleName}};
    const auto onUploaded = [this] {
        MsgManager::Instance().PopupTextTip("存档上传成功");
        RefreshCloudArchiveInfo(nullptr);
    };
    // What goes up is the autosave as it was last written, not the current state of the game. The
    // highest map id and the role name travel along as separate values.
    SelfSDK::Instance().CloudSaveUpload(saves.GetPath(SaveManager::AUTO_SAVE_NAME),
                                        saves.LoadRawString(SaveManager::AUTO_SAVE_NAME),
                                        MapManager::Instance().GetCurMaxMapId(), metadata.dump(),
                                        {this, onUploaded});
}

void UISetting::OnDownloadBtnClick() {
    if (cloudArchiveInfo) {
        ShowPage(DOWNLOAD);
    } else {
        MsgManager::Instance().PopupTextTip(NO_UPLOAD);
    }
}

void UISetting::Download() {
    // value() throws when no upload is known. OnDownloadBtnClick opens the download page only when
    // cloudArchiveInfo is set, which keeps this call within its precondition.
    SelfSDK::Instance().CloudSaveDownload(cloudArchiveInfo.value().saveId,
                                          settingCom->inputText->Text(), {this, Restore});
}

} // namespace Deepward
