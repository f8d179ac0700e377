#pragma once

#include "services/ServiceReply.h"
#include "ui/bindings/City/FUISettingUI.h"

#include <optional>

namespace Deepward {

/// The latest save that the player has uploaded.
struct CLOUD_ARCHIVE_INFO_STRCUT {
    int saveId = 0;
    int saveSize = 0;
    /// Unix seconds.
    std::int64_t time = 0;
};

/// The main game's settings: sound and music, gift codes, the cloud save, starting over, and the
/// way back to the start menu.
class UISetting : public FGUI::City::FUISettingUI {
public:
    void Awake(Handle<Node> go) override;

private:
    enum Page { MAIN = 0, CLOUD = 1, DOWNLOAD = 3 };

    void InitAudioSwitches();
    void InitCloudPages();
    void SetSound(bool playing);
    void SetMusic(bool playing);
    void ShowPage(Page page);

    void OnCdkeyBtnClick();
    void OnRestartBtnClick();
    void AskForRestartPhrase();
    void OnQuitBtnClick();
    void Quit();

    void OnCloudArchiveBtnClick();
    void RefreshCloudArchiveInfo(const Action& callback);
    void ShowCloudArchiveInfo(const Json& reply);
    void Upload();
    void OnDownloadBtnClick();
    void Download();

    std::optional<CLOUD_ARCHIVE_INFO_STRCUT> cloudArchiveInfo;
};

} // namespace Deepward
