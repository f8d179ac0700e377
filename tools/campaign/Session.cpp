/*
 * Logs a player in and drives the game, booking time to the report's current stage as played or
 * waited. Construction logs in first and then collects the offline yield. Playing adds active
 * time; staying away adds waited time plus a short start-up.
 */
#include "campaign/Session.h"

#include "city/ProduceManager.h"
#include "core/SelfSDK.h"
#include "platform/base/Digest.h"
#include "platform/base/Error.h"
#include "platform/base/Time.h"
#include "platform/net/Http.h"
#include "services/GlobalData.h"
#include "services/SelfSDK.h"

namespace Deepward::Campaign {
namespace {

constexpr char PLAYER_NAME[] = "守灯人";
constexpr int OPEN_ID_BYTES = 16;
/// From starting the program to standing in the city.
constexpr int START_UP_SECONDS = 15;

} // namespace

Session::Session(const std::string& dataDir, std::uint32_t seed, double epoch)
    : HeadlessSession(dataDir, seed, epoch), service_("", seed) {
    LogIn();
    TakeOfflineYield();
}

void Session::LogIn() {
    Runekeep::SelfSDK::Instance().Login({.platform = "QQ",
                                         .platform_openid = Digest::RandomHex(OPEN_ID_BYTES),
                                         .login_name = PLAYER_NAME},
                                        nullptr);
    // The login has to be answered before the role name is sent.
    AwaitReplies();
    SelfSDK::Instance().SetRoleName(PLAYER_NAME, 0, nullptr);
    AwaitReplies();
    // An empty role name after both rounds of replies is taken as a failed login.
    if (GlobalData::Instance().roleName.empty()) {
        Fail("the game service gave no account");
    }
}

void Session::Play(int seconds) {
    Wait(seconds);
    report.Current().activeSeconds += seconds;
}

void Session::PlayFrame() {
    RunFrame();
    if (Time::FrameCount() % Time::FRAMES_PER_SECOND == 0) {
        Skip(0);
    }
    report.Current().activeSeconds += Time::DELTA;
}

// An absence of 3600 seconds adds 3600 waited and 15 active seconds to the stage.
void Session::StayAway(int seconds) {
    Restart(seconds);
    report.Current().waitedSeconds += seconds;
    TakeOfflineYield();
    Play(START_UP_SECONDS);
}

void Session::TakeOfflineYield() {
    ProduceManager& production = ProduceManager::Instance();
    production.ActualGetOfflineProduce(production.FixedOfflineProduce());
}

// Uses PlayFrame, so time spent waiting for the service counts as played. Requests started
// meanwhile are awaited too.
void Session::AwaitReplies() {
    while (Http::PendingCount() > 0) {
        PlayFrame();
    }
}

} // namespace Deepward::Campaign
