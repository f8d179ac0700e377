/*
 * Puts the main game through failures of its service, one request at a time, and checks that the
 * player can carry on afterwards. A Wait describes one such request as data: its path, the steps
 * that lead up to it, the step that sends it, the way back, the sign of success and replies whose
 * content is wrong. MeetEveryFault takes a Wait and does the rest, so covering another request
 * mostly means adding a row. Requests that need a special state beforehand have a Wait and a test
 * of their own, and the clock, which has no button, is tested by hand.
 */
#include "core/SelfSDK.h"
#include "core/save/SaveManager.h"
#include "outage/OutageTest.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "services/GlobalData.h"
#include "support/game/ArmouryTest.h"

#include <nlohmann/json.hpp>

namespace Deepward {
namespace {

constexpr int FIRST_BOSS_POINT = 111;
constexpr int RECRUIT = 10000;
// This string and the ones below are built at start-up in the order written, so they must stay
// above the tables that copy them.
const std::string ENTER = "scene MainScene Assets/Deepward/Res/Scenes";
// Opens the boss page, takes a name there and closes the page again. Rows that use it as their
// approach then meet the boss list directly, without the naming form in between.
const std::string TAKE_NAME =
    "press bossBtn\npress renameCom/posBtn\nuntil 结束倒计时\npress bossCom/closeBtn";
const std::string OPEN_CLOUD = "press settingBtn\npress cloudArchiveBtn";
const std::string ENTER_CODE =
    "press settingBtn\npress cdkeyBtn\npress cdkeyCom/nameText\ntype LAMPLIGHT";

// The fields must keep the order in which Wait declares them, and those left out take their
// defaults. Some rows share the same press and differ only in path, because one press sends two
// requests: checking and using a gift code, or the list and the ranking of bosses. GiftLimit waits
// for 03:59:5 without the last digit, so a countdown that began a few seconds ago, at 03:59:57
// say, still matches. The wrong replies carry code 0, so it is their other fields that the game
// must cope with.
const Wait CITY_WAITS[] = {
    {.name = "Configuration",
     .path = "/api/app/init",
     .ask = ENTER,
     .back = "press settingBtn",
     .success = "wait 3\npress settingBtn",
     .nonsense = {NO_FIELDS, R"({"code": 0, "configs": {"v": 7}})"},
     .unheeded = Unreadable({NO_FIELDS, R"({"code": 0, "configs": {"v": 7}})"}),
     .mindsRefusal = false},
    {.name = "Naming",
     .path = "/api/app/setRoleName",
     .approach = "press bossBtn",
     .ask = "press renameCom/posBtn",
     .success = "until 名称设置成功",
     .nonsense = {NO_FIELDS, MISTYPED_GEMS}},
    {.name = "GemShop",
     .path = "/api/store/list",
     .ask = "press gemShopBtn",
     .back = "press gemShopCom/closeBtn",
     .success = "until 驯鹰人",
     .nonsense = {R"({"code": 0, "list": {"gem": [7]}})",
                  R"({"code": 0, "list": {"gem": [{"effectType": "a:b"}]}})"}},
    {.name = "Purchase",
     .path = "/api/store/buy",
     .approach = "press gemShopBtn\npress 驯鹰人",
     .ask = "press purchaseSecondaryCom/posBtn",
     .success = "until 购买成功",
     .nonsense = {MISTYPED_GEMS}},
    {.name = "GiftLimit",
     .path = "/api/store/check",
     .approach = "press gemShopBtn",
     .ask = "press 灯火赠礼",
     .success = "until 03:59:5",
     .nonsense = {NO_FIELDS, R"({"code": 0, "canShow": 1})"}},
    {.name = "VideoReward",
     .path = "/api/store/adShow",
     .approach = "press gemShopBtn",
     .ask = "press 魔晶矿脉",
     .success = "until +",
     .nonsense = {MISTYPED_GEMS}},
    {.name = "GiftCodeCheck",
     .path = "/api/store/checkCdKey",
     .approach = ENTER_CODE,
     .ask = "press cdkeyCom/posBtn",
     .success = "until 获得物品",
     .nonsense = {R"({"code": 0, "rewards": {"GIFT_ID": 1, "ITEMS": {"coin": 1}}})"}},
    {.name = "GiftCode",
     .path = "/api/store/useCdKey",
     .approach = ENTER_CODE,
     .ask = "press cdkeyCom/posBtn",
     .success = "until 获得物品",
     .nonsense = {MISTYPED_GEMS}},
    {.name = "BossList",
     .path = "/api/worldboss/list",
     .approach = TAKE_NAME,
     .ask = "press bossBtn",
     .back = "press bossCom/closeBtn",
     .success = "until 结束倒计时",
     .nonsense = {NO_FIELDS, R"({"code": 0, "list": [{"hp": 1}]})"}},
    {.name = "BossRanking",
     .path = "/api/worldboss/rank",
     .approach = TAKE_NAME,
     .ask = "press bossBtn",
     .back = "press bossCom/closeBtn",
     .success = "until 未参与该期挑战",
     .nonsense = {NO_FIELDS, R"({"code": 0, "cur_boss_key": 7})"}},
    {.name = "CloudList",
     .path = "/api/cloudsave/get",
     .approach = "press settingBtn",
     .ask = "press cloudArchiveBtn",
     .success = "until 未上传存档",
     .nonsense = {R"({"code": 0, "list": 7})", R"({"code": 0, "list": [{}]})"}},
    {.name = "CloudUpload",
     .path = "/api/cloudsave/upload",
     .approach = OPEN_CLOUD,
     .ask = "press uploadBtn",
     .success = "until 存档上传成功"},
    {.name = "CloudDownload",
     .path = "/api/cloudsave/download",
     .approach = OPEN_CLOUD + "\npress uploadBtn\nuntil 最新上传时间\npress downloadBtn\n"
                              "press inputText\ntype 10001",
     .ask = "press settingCom/posBtn",
     .success = "until 正在前往主城",
     .nonsense = {NO_FIELDS, R"({"code": 0, "save_data": 7})"}},
};

// Kept out of the table because the collect button needs a boss that has already been beaten.
const Wait BOSS_REWARD{.path = "/api/worldboss/getReward",
                       .approach = "press bossBtn\nuntil 领取",
                       .ask = "press collectBtn",
                       .success = "until 已领取",
                       .nonsense = {MISTYPED_GEMS}};

// Asking means leaving the fight, so the way back has to begin a new one with the same challenge
// steps as the approach. It first waits until two free challenges are shown, so a fight whose
// report failed must not have used one up.
const Wait BOSS_FIGHT{.path = "/api/worldboss/combat",
                      .approach = "press challengeBtn\npress alertCom/posBtn\nwait 1.1",
                      .ask = "press escapeBtn\npress escapeConfirmCom/posBtn",
                      .back = "wait 2\nkey Left\nwait 0.6\nkey Right\nuntil 免费挑战次数：2\n"
                              "press challengeBtn\npress alertCom/posBtn\nwait 1.1",
                      .success = "wait 2\npress quitBtn",
                      .nonsense = {MISTYPED_GEMS}};

// There is no approach, since the question is already on screen when the game starts with a
// damaged save.
const Wait CRASH_UPLOAD{
    .path = "/api/uploadSave", .ask = "press 确认", .success = "until 存档上传成功"};

class MainGameOutage : public OutageTest<ArmouryTest> {
protected:
    // Every test of this suite starts with the welcome gems, which the row for purchases spends.
    void SetUp() override {
        ArmouryTest::SetUp();
        RedeemWelcomeGems();
    }
};

TEST_P(MainGameOutage, IsToldAndCanBeTriedAgain) {
    MeetEveryFault(GetParam());
}

// The prefix is left empty, so the test names begin with the suite itself.
INSTANTIATE_TEST_SUITE_P(, MainGameOutage, testing::ValuesIn(CITY_WAITS));

TEST_F(MainGameOutage, AtTheEndOfABossFight) {
    // The name is taken first, so that the naming form cannot interrupt the steps of the fight.
    Play(TAKE_NAME);
    MarchTo(FIRST_BOSS_POINT, {{RECRUIT, 1}});
    MeetEveryFault(BOSS_FIGHT);
}

TEST_F(MainGameOutage, AtABossReward) {
    Play(TAKE_NAME);
    // Runs on the reply to the boss list and reports a fight worth the first boss's full hp, which
    // beats it at one stroke. The keys have to come from that reply, because the service chooses
    // them.
    const auto slayFirst = [](const Json& reply) {
        const Json& boss = reply.at("list").at(0);
        SelfSDK::Instance().WorldBossCombat(boss.at("boss_config_id"), boss.at("boss_key"),
                                            boss.at("hp"), false, "", nullptr);
    };
    SelfSDK::Instance().WorldBossList({Unowned, slayFirst});
    // Faults may begin only after this, or the fight that earns the reward could itself be spoilt.
    AwaitReplies();
    MeetEveryFault(BOSS_REWARD);
}

TEST_F(MainGameOutage, AtTheUploadOfADamagedSave) {
    // Autosave has to stop first, or it could write a good save over the damaged one. The .temp
    // file is damaged as well, so that it cannot serve in place of the save.
    SaveManager::Instance().PauseAutoSave();
    Files::Write(SavePath(), "damaged");
    Files::Write(SavePath() + ".temp", "damaged");
    LoadMainScene();
    MeetEveryFault(CRASH_UPLOAD);
}

TEST_F(MainGameOutage, OfTheClockDisturbsNobodyAndTimeGoesOn) {
    service.Interpose();
    // The wrong reply has ten characters, as many as a Unix time in seconds has digits, so its
    // length alone does not give it away.
    for (const Fault& fault : FaultsOf({.nonsense = {"ten letter"}})) {
        SCOPED_TRACE(fault.Name());
        service.Break("/timestamp.php", fault);
        ErrorsOf("wait 2.5");
        EXPECT_FALSE(Sees("异常"));
        // The wait lasted 2.5 seconds and the tolerance is 2, so a server time that had stood
        // still meanwhile would fail here.
        EXPECT_NEAR(static_cast<double>(GlobalData::Instance().GetServerTimeStamp()), Clock::Now(),
                    2);
        service.Mend();
    }
}

} // namespace
} // namespace Deepward
