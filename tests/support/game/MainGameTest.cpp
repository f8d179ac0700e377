/*
 * Brings the application to a logged-in player with a fresh main-game record, then into the main
 * scene. Tests edit the record between SetUp and EnterMainGame, which saves it before loading the
 * scene. The waiting helpers run frames until a condition holds; a failed arrival or login stops
 * the test with a message.
 */
#include "support/game/MainGameTest.h"

#include "app/GameManager.h"
#include "app/save/MainSaveCodec.h"
#include "core/save/SaveManager.h"
#include "platform/base/Device.h"
#include "platform/base/Error.h"
#include "platform/net/Http.h"
#include "services/AdSDKManager.h"
#include "services/BundleManager.h"
#include "services/GlobalData.h"
#include "services/HttpHelper.h"
#include "services/InitConfigs.h"
#include "services/SelfSDK.h"
#include "support/game/IsOpen.h"
#include "ui/UIDark.h"
#include "ui/UITransition.h"

using Deepward::IsOpen;
using Deepward::SaveManager;

void MainGameTest::SetUp() {
    GameTest::SetUp();
    LogIn();
    SaveManager& saves = SaveManager::Instance();
    saves.SetCodec(Deepward::MainSaveCodec());
    saves.Init();
    // With both versions equal, the record shows no change of version.
    saves.data().applicationVersion = Device::AppVersion();
    saves.data().lastApplicationVersion = Device::AppVersion();
}

void MainGameTest::EnterMainGame() {
    SaveManager::Instance().Save(SaveManager::AUTO_SAVE_NAME);
    LoadMainScene();
    AwaitArrival();
}

void MainGameTest::LoadMainScene() {
    Deepward::BundleManager::LoadScene("MainScene", "Scenes");
    driver.RunFrames(1);
}

void MainGameTest::AwaitArrival() {
    const auto hasArrived = [] {
        // The handle can be empty until the scene has built its manager, so it is tested first.
        const Handle<Deepward::GameManager> game = Deepward::GameManager::Instance();
        return game && game->IsLoaded() && !IsOpen<Deepward::UITransition>() &&
               !IsOpen<Deepward::UIDark>();
    };
    if (!driver.WaitFor(hasArrived, 10)) {
        Fail("the party has not arrived. On the screen:\n{}", ScreenText());
    }
}

// Nothing is saved here, so changes made since the last save are lost.
void MainGameTest::RestartMainGame() {
    Restart();
    LogIn();
    LoadMainScene();
    AwaitArrival();
}

void MainGameTest::RedeemWelcomeGems() {
    const ServiceForm form =
        ServiceForm().WithLogin().WithOpenId().WithDevice().Set("cdkey", "WELCOME");
    HttpHelper::Request(GameFamily::MainGame(), "/api/store/useCdKey", MethodType::POST, form,
                        nullptr);
    // Sent without waiting for the code's reply; the single wait below covers both.
    Deepward::InitConfigs::Instance().DoInit();
    AwaitReplies();
}

void MainGameTest::AwaitReplies() {
    // Running out of time is not reported, so callers check the result they need.
    driver.WaitFor([] { return Http::PendingCount() == 0; }, 10);
}

std::string MainGameTest::SavePath() const {
    return SaveManager::Instance().GetPath(SaveManager::AUTO_SAVE_NAME);
}

void MainGameTest::LogIn() {
    // The start scene, which these tests skip, loads the first video.
    AdSDKManager::Instance().Init();
    AwaitReplies();
    Runekeep::SelfSDK::Instance().Login(
        {.platform = "QQ", .platform_openid = std::string(32, 'a'), .login_name = "旅人"}, nullptr);
    AwaitReplies();
    // The login has no callback, so a uid still at 0 is the sign that it failed.
    if (GlobalData::Instance().uid == 0) {
        Fail("the game service refused the login");
    }
}
