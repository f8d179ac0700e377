/*
 * Runs the start menu: it offers the running game, opens the other windows and leaves for a scene.
 * Awake subscribes to the service's configuration, and Start shows the saved state and binds the
 * buttons. When the configuration arrives, the notice, the real-name step and the recommended game
 * follow in that order. Windows opened through GiveWayTo hide the menu until they close, while
 * help, achievements and the store leave it in place.
 */
#include "menu/UIStartMenu.h"

#include "boot/GameInit.h"
#include "menu/SaveLabels.h"
#include "menu/ServiceNotices.h"
#include "menu/TowerLauncher.h"
#include "menu/UIRecGames.h"
#include "menu/UISave.h"
#include "menu/UISetting.h"
#include "menu/UIStore.h"
#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/engine/Desktop.h"
#include "platform/engine/FrameLoop.h"
#include "platform/ui/Button.h"
#include "services/BundleManager.h"
#include "services/GlobalData.h"
#include "services/Md5Texts.h"
#include "services/SDKAdapter.h"
#include "services/SelfSDK.h"
#include "services/ServiceStarter.h"
#include "services/UIManager.h"
#include "tower/SoundManager.h"
#include "tower/TowerSettings.h"
#include "tower/save/SaveSlots.h"
#include "tower/widgets/TowerUi.h"
#include "tower/windows/UIAchievement.h"

#include <nlohmann/json.hpp>

void UIStartMenu::Awake() {
    // No tower is running here, so the choice left in the shared state by an earlier game is
    // cleared.
    GlobalData::Instance().game = GameNameEnum::None;
    Get("RankButton").SetActive(false);
    Get("RecGamesButton").SetActive(false);
    GetNode().Parent()->GetComponent<ServiceStarter>()->onConfigs.Add(
        this, &UIStartMenu::ConfigInitCallback);
}

void UIStartMenu::Start() {
    // Comes before FocusOnRows, so that ResumeButton is already shown or hidden when the keyboard
    // rows are set up.
    ShowRunningGame();
    BindButtons();
    FocusOnRows({{"ResumeButton"},
                 {"PlayButton", "DeepwardButton"},
                 {"LoadButton", "AchievementButton", "StoreButton", "HelpButton", "SettingsButton",
                  "QuitButton"},
                 {"QQLoginButton", "AccountManageButton", "AccountPanelButton"},
                 {"StoryButton", "PrivateButton"}});
    SoundManager::PlayBgMusic(SoundManager::startBgMusic);
    ShowVersion();
}

void UIStartMenu::BindButtons() {
    // Two handlers serve two buttons each: the play button and tower banner share one, the
    // Deepward button and ad banner the other. ResumeButton is not listed because its handler
    // needs the loaded save, so ShowRunningGame binds it.
    const std::pair<const char*, void (UIStartMenu::*)()> handlers[] = {
        {"PlayButton", &UIStartMenu::OnPlayerClick},
        {"TowerBannerButton", &UIStartMenu::OnPlayerClick},
        {"DeepwardButton", &UIStartMenu::OnAdBannerButtonClick},
        {"AdBannerButton", &UIStartMenu::OnAdBannerButtonClick},
        {"LoadButton", &UIStartMenu::OnLoadClick},
        {"SettingsButton", &UIStartMenu::OnSettingsClick},
        {"RecGamesButton", &UIStartMenu::OnRecClick},
        {"HelpButton", &UIStartMenu::OnHelpClick},
        {"AchievementButton", &UIStartMenu::OnAchievementClick},
        {"StoreButton", &UIStartMenu::OnStoreClick},
        {"PrivateButton", &UIStartMenu::OnPrivateClick},
        {"QuitButton", &UIStartMenu::OnQuitClick},
        {"StoryButton", &UIStartMenu::TipsResBtn},
        {"SkipStoryButton", &UIStartMenu::TipsBtnSure},
        {"CloseStoryButton", &UIStartMenu::TipsClose},
    };
    for (const auto& [button, handler] : handlers) {
        Bind(button, {this, handler});
    }
}

void UIStartMenu::ShowRunningGame() {
    const std::optional<SaveInfo> save = SaveSlots::LoadSaveFileInfo();
    Get("ResumeButton").SetActive(save.has_value());
    if (!save) {
        return;
    }
    // A damaged save still gets its button, with the damage as its text. Pressing it ends in
    // TowerLauncher::Continue, which shows a tip and loads nothing.
    const std::string summary = save->damaged
                                    ? SaveSlots::DAMAGED_TEXT
                                    : SaveLabels::Game(*save) + " " + SaveLabels::Floor(*save);
    Get<Label>("ResumeButton/GameText").SetText("（" + summary + "）");
    Get<Label>("PlayButton/Text").SetText("重新开始游戏");
    // The save is captured by value, because the local one is gone by the time the button is
    // pressed.
    Bind("ResumeButton", {this, [this, save] { OnResumeClick(*save); }});
}

void UIStartMenu::ShowVersion() const {
    Log::Info("Version: {}", Device::AppVersion());
    Get<Label>("version").SetText(fmt::format("v{}\n<size=20>({}{})</size>", Device::AppVersion(),
                                              Runekeep::BundleManager::GetResVersion(),
                                              GameInit::isWhiteList ? "白名单" : ""));
}

void UIStartMenu::ConfigInitCallback(const Json& configs) {
    Log::Guard("UIStartMenu", [&] {
        ServiceNotices::ShowNotice(configs);
        BeginRealNameStep();
        // Indexing a const Json with a key it does not hold is undefined, so the key is checked
        // first.
        if (configs.contains("rec")) {
            ServiceNotices::ShowRecGamesIcon(configs["rec"]);
        }
    });
}

void UIStartMenu::BeginRealNameStep() {
    Runekeep::SelfSDK& service = Runekeep::SelfSDK::Instance();
    // The service hides and shows the menu through the first two callbacks and reports success
    // through the third. Its own window is asked for only if this returns true.
    if (service.InitAntiAddiction({this, &UIStartMenu::Hide}, {this, &UIStartMenu::Show},
                                  {this, [this] { OnRealNamePassed(); }})) {
        // The hash covers the device id followed by the app identifier, so one device gives
        // different values in different apps.
        service.ShowAntiAddiction(Utils::MD5Encrypt(Device::Id() + Device::AppIdentifier()));
    }
}

void UIStartMenu::OnRealNamePassed() const {
    Log::Info("[antiAddition] 已通过实名认证");
    Label& note = Get<Label>("antiAddition");
    // The note speaks of the account when the player is logged in, and otherwise of the device.
    note.SetText(
        fmt::format("当前{}已经通过实名认证", SDKAdapter::Instance().hasLogin ? "账号" : "设备"));
    note.SetActive(true);
}

// Opens a window in place of the menu, which returns through the close callback. The window is
// handed back so that the caller can finish setting it up, as OnLoadClick does with InitButtons.
template <class T>
T& UIStartMenu::GiveWayTo(const std::string& window) {
    T& opened = TowerUi::Open<T>(window);
    opened.SetCloseCallback({this, &UIStartMenu::Show});
    Hide();
    return opened;
}

void UIStartMenu::OnResumeClick(const SaveInfo& saveInfo) {
    TowerLauncher::Continue("", saveInfo);
}

void UIStartMenu::OnPlayerClick() {
    // There is no Hide here, because UISelectDifficult switches the start menu off when it is
    // enabled and on again when it is quit.
    UIManager::Instance()->Get("SelectDifficult").SetActive(true);
}

void UIStartMenu::OnAdBannerButtonClick() {
    // Both buttons lead here, so both are disabled to keep a second click from starting the load
    // again.
    Get<Button>("DeepwardButton").SetInteractable(false);
    Get<Button>("AdBannerButton").SetInteractable(false);
    Runekeep::BundleManager::LoadScene("MainScene", "Assets/Deepward/Res/Scenes");
}

void UIStartMenu::OnLoadClick() {
    GiveWayTo<UISave>("Prefabs/UI/Save").InitButtons(UISaveType::Load);
}

void UIStartMenu::OnSettingsClick() {
    GiveWayTo<UISetting>("Prefabs/UI/Settings");
}

void UIStartMenu::OnRecClick() {
    GiveWayTo<UIRecGames>("Prefabs/UI/RecGames");
}

void UIStartMenu::OnHelpClick() {
    TowerUi::Open("Prefabs/UI/HelpSelect");
}

void UIStartMenu::OnAchievementClick() {
    // Awake has cleared the current game, so a fixed one is passed where UIMenu passes the running
    // one.
    UIAchievement::Open("50");
}

void UIStartMenu::OnStoreClick() {
    // With no tower running, "out" takes the place of the game that UIMenu passes as the stage.
    TowerUi::Open<UIStore>("Prefabs/UI/Store").SetStage("out");
}

void UIStartMenu::OnPrivateClick() {
    // A privacy page from the settings opens in the browser; without one, the built-in terms
    // window is shown.
    if (const std::string page = TowerSettings::Get("privacyPage"); !page.empty()) {
        Desktop::OpenUrl(page);
    } else {
        TowerUi::Open("Prefabs/UI/Terms");
    }
}

void UIStartMenu::OnQuitClick() {
    Log::Info("Application Quit");
    FrameLoop::Quit();
}

void UIStartMenu::TipsResBtn() {
    Log::Info("选择了不跳剧情");
    Get("Mask").SetActive(true);
    Get("BgTipShow").SetActive(true);
}

void UIStartMenu::TipsBtnSure() {
    Log::Info("选择了跳剧情");
    // The story pop-up is closed first, so that it is not still open when the player comes back
    // from choosing a mode.
    TipsClose();
    OnPlayerClick();
}

// Undoes TipsResBtn. The mask and the story have to be switched together, or one would stay behind
// without the other.
void UIStartMenu::TipsClose() {
    Get("Mask").SetActive(false);
    Get("BgTipShow").SetActive(false);
}
