/*
 * Works through the gem shop, gift codes, cloud saves and settings from the city, and checks the
 * holdings, the tips shown and the save on disk. Two steps recur: a wait of 1.1 seconds lets the
 * autosave write, and a restart then loads the save, so what is still held had reached the disk.
 * Tests of an immediate exit leave that wait out on purpose. Disk faults last for an inner block,
 * after which the tests play on to show that saving still works.
 */
#include "CityWindowTest.h"
#include "city/HeroManager.h"
#include "core/SelfSDK.h"
#include "core/save/SaveManager.h"
#include "loopback/LoopbackServer.h"
#include "platform/base/Files.h"
#include "platform/storage/SaveJson.h"
#include "services/DataFolder.h"
#include "services/GlobalData.h"
#include "services/ServiceSettings.h"
#include "support/ClosedFolder.h"
#include "support/FullDisk.h"

#include <fmt/format.h>

namespace Deepward {
namespace {

using ItemIds::COIN;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class AccountWindows : public CityWindowTest {
protected:
    static int Gems() { return GlobalData::Instance().GEM; }

    void Redeem(std::string_view code) {
        Play(fmt::format("press settingBtn\npress cdkeyBtn\npress cdkeyCom/nameText\ntype {}\n"
                         "press cdkeyCom/posBtn\nwait 0.5",
                         code));
    }
    /// From the cloud page. On the embedded service the code is the account's id.
    void Download(int code) { Play(DownloadScript(code)); }
    // Separate from Download so that tests which expect errors can pass the same script to
    // ErrorsOf.
    static std::string DownloadScript(int code) {
        return fmt::format("press downloadBtn\npress inputText\ntype {}\npress settingCom/posBtn\n"
                           "wait 0.5",
                           code);
    }
};

TEST_F(AccountWindows, AFreeGiftCoolsDownAcrossARestartAndAVideoPaysGems) {
    // The cut-off text matches any time from 03:59:50 to 03:59:59, the first ten seconds of the
    // cooldown. The second press falls into it and brings a tip in place of gems.
    Play("press gemBtn\npress 灯火赠礼\nuntil 03:59:5\npress 灯火赠礼\nwait 1");
    EXPECT_THAT(TakeTips(), ElementsAre("免费魔晶冷却中"));
    EXPECT_EQ(TextOf("gemInfoBtn/gemCom/countText"), "10");

    RestartMainGame();
    // The cooldown runs on after the restart. 14400 seconds are its full four hours, so the next
    // gift takes the gems from 10 to 20.
    Play("press gemShopBtn\nuntil 03:59:\naway 14400\nwait 2\npress 灯火赠礼\nwait 0.5");
    EXPECT_EQ(Gems(), 20);
    Play("press 魔晶矿脉\nwait 5");
    EXPECT_THAT(Gems() - 20, testing::AllOf(testing::Ge(20), testing::Le(40)));
}

TEST_F(AccountWindows, AVideoLeftEarlyPaysGemsToo) {
    Play("wait 3\npress gemShopBtn\npress 魔晶矿脉\npress skipButton\nwait 1");
    EXPECT_GE(Gems(), 20);
}

TEST_F(AccountWindows, AHeroIsSoldOnceAndOnlyForEnoughGems) {
    Play("press gemShopBtn\npress 驯鹰人\npress posBtn\npress posBtn");
    // With too few gems the window refuses with a tip of its own, unlike the alert that the
    // service's refusal raises in the next test.
    EXPECT_THAT(TakeTips(), ElementsAre("购买失败，魔晶不足"));
    EXPECT_FALSE(Sees("海盗炮手"));

    RedeemWelcomeGems();
    Play("press posBtn\nuntil 获得物品\nwait 1\ntap 360 1100");
    EXPECT_EQ(HeroManager::Instance().GetHero(10026), 1);
    EXPECT_EQ(Gems(), 180);
    EXPECT_EQ(TextOf("purchaseSecondaryCom/posBtn"), "已拥有");
}

TEST_F(AccountWindows, ARefusedOrFailedPurchaseGrantsNothing) {
    Play("press gemShopBtn\npress 驯鹰人");
    // Raises the game's own count alone. The purchase passes the window's check and is then
    // refused by the service, whose account still lacks the gems.
    GlobalData::Instance().GEM = 1000;
    Play("press posBtn\nuntil 魔晶不足\npress alertCom/posBtn");

    ServiceSettings::Instance().url = "http://127.0.0.1:1";
    ErrorsOf("press posBtn\nuntil 服务器异常");
    EXPECT_EQ(HeroManager::Instance().GetHero(10026), 0);
    ErrorsOf("press purchaseSecondaryCom/closeBtn");
}

TEST_F(AccountWindows, AGiftCodeBringsItsItemsOnceForEachSave) {
    Redeem("LAMPLIGHT");
    EXPECT_TRUE(Sees("获得物品"));
    EXPECT_EQ(Held(COIN), 300);
    EXPECT_EQ(TextOf("gemCom/countText"), "50");

    // With this entry at 1 in the save, the second code runs into the purchase limit and its item
    // must not arrive.
    Saved().treasureDic[2] = 1;
    EnterMainGame();
    Redeem("ANVILSONG");
    EXPECT_THAT(TakeTips(), ElementsAre("该商品限购次数已用完"));
    EXPECT_EQ(Held(30030), 0);
}

TEST_F(AccountWindows, AGiftsItemsAreThoseThatTheCheckNamed) {
    LoopbackServer stranger;
    const auto promiseCoins = [&](const char* path, int coins) {
        // Doubled braces stand for single ones in the text, and the lone pair takes the number.
        // For 7 the inner part reads "ITEMS": {"30001": 7}.
        const std::string reply = fmt::format(
            R"({{"code": 0, "rewards": {{"GIFT_ID": 1, "ITEMS": {{"30001": {}}}}}}})", coins);
        stranger.Routes().Post(path, [reply](const httplib::Request&, httplib::Response& response) {
            response.set_content(reply, "application/json");
        });
    };
    // The two replies disagree on purpose: holding 7 coins rather than 900 shows which of them the
    // game goes by.
    promiseCoins("/api/store/checkCdKey", 7);
    promiseCoins("/api/store/useCdKey", 900);
    ServiceSettings::Instance().url = stranger.Url();

    Redeem("ANY");
    EXPECT_EQ(Held(COIN), 7);
}

TEST_F(AccountWindows, WhatTheServiceHasGivenOutlastsAnImmediateExit) {
    // Restarts as soon as the text is seen, so the autosave gets no time to write what has just
    // been granted.
    const auto exitOnceSeen = [this](std::string_view text) {
        driver.WaitFor([&] { return Sees(text); }, 5);
        RestartMainGame();
    };
    RedeemWelcomeGems();
    Play("press gemShopBtn\npress 驯鹰人\nwait 0.3");
    SaveManager::Instance().ContinueAutoSave(); // A whole second until the next one.
    Play("press posBtn");
    exitOnceSeen("获得物品");
    EXPECT_EQ(HeroManager::Instance().GetHero(10026), 1);

    Play("press settingBtn\npress cdkeyBtn\npress cdkeyCom/nameText\ntype LAMPLIGHT");
    // Called after the typing and right before the press that fetches the gift, so the typing does
    // not use up the second.
    SaveManager::Instance().ContinueAutoSave();
    Play("press cdkeyCom/posBtn");
    exitOnceSeen("获得物品");
    EXPECT_EQ(Held(COIN), 300);
}

TEST_F(AccountWindows, AGiftIsNotSavedWhileTheAutosaveRests) {
    SaveManager::Instance().PauseAutoSave();
    Redeem("LAMPLIGHT");
    // Asserts that the gift did arrive; otherwise the 0 after the restart could also mean that it
    // was never granted.
    ASSERT_EQ(Held(COIN), 300);
    RestartMainGame();
    EXPECT_EQ(Held(COIN), 0);
}

TEST_F(AccountWindows, AnEmptyOrUnknownGiftCodeIsRefused) {
    Play("press settingBtn\npress cdkeyBtn\npress cdkeyCom/posBtn\npress 返回\npress closeBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("兑换码不可为空"));
    Redeem("NONSENSE");
    Play("until 兑换码无效\npress alertCom/posBtn");
    // The refused code stays in the field, where the player can correct it.
    EXPECT_EQ(TextOf("cdkeyCom/nameText"), "NONSENSE");
    EXPECT_EQ(Gems(), 0);
}

TEST_F(AccountWindows, AnUploadedSaveComesBackForItsCodeAlone) {
    Stock(COIN, 77);
    Play("wait 1.1\npress settingBtn\npress cloudArchiveBtn\npress downloadBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("未上传存档"));
    // The "20" begins the year, so this waits for a date and not for the caption alone.
    Play("press uploadBtn\nuntil 最新上传时间 20");
    Stock(COIN, 5);
    // Code 1 is not this account's id, so the download changes nothing and the 5 coins stay. The
    // right code below brings back the 77 that were uploaded.
    Download(1);
    EXPECT_EQ(Held(COIN), 5);

    Play("press closeBtn\npress settingBtn\npress cloudArchiveBtn");
    Download(GlobalData::Instance().uid);
    AwaitArrival();
    EXPECT_EQ(TextOf("coinCom/countText"), "77");
}

TEST_F(AccountWindows, ADamagedCloudSaveLeavesTheLocalOneAlone) {
    const std::string damaged(2000, 'x');
    const std::string file = dataDir.Path() + "/upload";
    Files::Write(file, damaged);
    // Uploads past the window, which would send the game's real save.
    SelfSDK::Instance().CloudSaveUpload(file, damaged, 1, "{}", nullptr);
    Play("press settingBtn\npress cloudArchiveBtn");
    Download(GlobalData::Instance().uid);
    EXPECT_THAT(TakeTips(), ElementsAre("异常错误，请联系管理员"));

    // After the refusal the autosave must still be at work, which the 77 coins prove by outlasting
    // the restart.
    Stock(COIN, 77);
    Play("wait 1.1");
    RestartMainGame();
    EXPECT_EQ(Held(COIN), 77);
}

TEST_F(AccountWindows, ADownloadThatTheDiskCannotTakeNamesItAndKeepsTheSave) {
    Stock(COIN, 77);
    Play("wait 1.1\npress settingBtn\npress cloudArchiveBtn\npress uploadBtn\nuntil 最新上传时间 "
         "20");
    // The cloud now holds 77 coins and the disk 5, so a download that got through in part would
    // change the files compared below.
    Stock(COIN, 5);
    Play("wait 1.1");
    const std::string save = Files::Read(SavePath());
    const std::string copy = Files::Read(SavePath() + ".temp");
    // Clears the tips of the upload, so that the one expected below comes from the download.
    TakeTips();
    {
        const FullDisk full;
        EXPECT_THAT(ErrorsOf(DownloadScript(GlobalData::Instance().uid)), Not(IsEmpty()));
        EXPECT_THAT(TakeTips(), Contains(DataFolder::UNWRITABLE));
        EXPECT_FALSE(Sees("服务器异常"));
    }
    EXPECT_EQ(Files::Read(SavePath()), save);
    EXPECT_EQ(Files::Read(SavePath() + ".temp"), copy);
    // The game plays on with its own save, which its autosave still writes.
    Stock(COIN, 6);
    Play("wait 1.1");
    RestartMainGame();
    EXPECT_EQ(Held(COIN), 6);
}

TEST_F(AccountWindows, StartingOverInAFolderClosedToWritingNamesTheDiskAndPlaysOn) {
    Stock(COIN, 77);
    Play("wait 1.1");
    const std::string save = Files::Read(SavePath());
    {
        const ClosedFolder closed(dataDir.Path());
        EXPECT_THAT(ErrorsOf("press settingBtn\npress restartBtn\npress alertCom/posBtn\n"
                             "press inputText\ntype 我要重开\npress posBtn\nwait 2"),
                    Not(IsEmpty()));
        EXPECT_THAT(TakeTips(), Contains(DataFolder::UNWRITABLE));
        // The failed attempt must leave the running game as it was, in memory as well as on disk.
        EXPECT_EQ(Held(COIN), 77);
    }
    EXPECT_EQ(Files::Read(SavePath()), save);
    Stock(COIN, 5);
    Play("wait 1.1");
    RestartMainGame();
    EXPECT_EQ(Held(COIN), 5);
}

TEST_F(AccountWindows, ANewerCloudSaveIsRefusedAsNewerAndLeavesTheLocalOneAlone) {
    Stock(COIN, 77);
    Play("wait 1.1");
    // The autosave would rewrite the file, and the comparison at the end needs it byte for byte as
    // it was read here.
    SaveManager::Instance().PauseAutoSave();
    const std::string local = Files::Read(SavePath());
    Json record = Json::parse(local);
    record["save"]["version"] = record["save"]["lastApplicationVersion"] = "9.9.9";
    const std::string newer = record.dump();
    // Whole, and cut off after its header.
    for (const std::string& text : {newer, newer.substr(0, newer.size() / 2)}) {
        const std::string file = dataDir.Path() + "/upload";
        Files::Write(file, text);
        SelfSDK::Instance().CloudSaveUpload(file, text, 1, "{}", nullptr);
        Play("press settingBtn\npress cloudArchiveBtn");
        Download(GlobalData::Instance().uid);
        // The text cut in half is no longer whole JSON, yet it too must be refused for its version
        // and not as damaged.
        EXPECT_THAT(TakeTips(), ElementsAre(testing::StartsWith("存档版本大于游戏版本")));
        Play("press closeBtn");
    }
    EXPECT_EQ(Files::Read(SavePath()), local);
}

TEST_F(AccountWindows, StartingOverNeedsTheTypedPhrase) {
    Stock(COIN, 77);
    Play(R"(press settingBtn
            press restartBtn
            press alertCom/posBtn
            press inputText
            type 我要
            press posBtn
            until 输入有误)");
    EXPECT_EQ(Held(COIN), 77);
    // The first try left its half of the phrase in the field. The End key puts the cursor behind
    // it, so the new text completes 我要重开.
    Play("press inputText\nkey End\ntype 重开\npress posBtn\nwait 5");
    EXPECT_NE(Held(COIN), 77);
    EXPECT_FALSE(Saved().applicationVersion);
}

TEST_F(AccountWindows, TheSwitchesAreSavedAndAGuestIsAskedToLogIn) {
    // An id of 0 makes the player a guest, for whom both the gift code and the cloud button answer
    // with the same tip.
    GlobalData::Instance().uid = 0;
    Play(R"(press settingBtn
            until 当前未登录
            press cdkeyBtn
            press cloudArchiveBtn
            press musicOnBtn
            wait 1.1
            press quitBtn
            press alertCom/posBtn
            wait 1)");
    EXPECT_THAT(TakeTips(), ElementsAre("请先在主页面登录账号", "请先在主页面登录账号"));
    EXPECT_FALSE(Shows("taskBtn"));

    RestartMainGame();
    // Music was switched off and sound left alone, so the pair shows that one switch was saved
    // without touching the other.
    Play("press settingBtn\nuntil 音乐：关\nuntil 音效：开");
}

} // namespace
} // namespace Deepward
