/*
 * Plays the boss window against a running service and checks that what it shows agrees with what
 * that service replies. Deal reports a result without a fight, while challengeBtn leads through a
 * confirmation into a real one. For silence or a strange list, a test points ServiceSettings at
 * the loopback server, and requests sent from then on go there. Replies come later than the calls
 * that ask for them, so a test waits for them, or for a text that depends on them, before it reads
 * a result.
 */
#include "battle/WorldBoss.h"
#include "battle/windows/UIBattle.h"
#include "battle/windows/UIBoss.h"
#include "config/DBManager.h"
#include "config/ItemIds.h"
#include "config/MapDBManager.h"
#include "core/SelfSDK.h"
#include "core/save/SaveManager.h"
#include "loopback/LoopbackServer.h"
#include "services/GlobalData.h"
#include "services/ServiceSettings.h"
#include "support/game/ArmouryTest.h"
#include "world/scene/EntityManager.h"
#include "world/windows/UICollectPoint.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace Deepward {
namespace {

constexpr int FIRST_BOSS_POINT = 111;
constexpr int RECRUIT = 10000;
constexpr int CHAMPION = 10005;
constexpr int STRENGTHEN_STONE = 30017;
// The awaited word is part of both captions, that of the running period and that of the next
// refresh, so the script works in either state.
constexpr char OPEN[] = "press bossBtn\nuntil 倒计时\nwait 0.3";
constexpr char ACCEPT[] = "press alertCom/posBtn\nwait 1.1";

class BossWindow : public ArmouryTest {
protected:
    // The window asks for a name when it is first opened. Answering here keeps that question out
    // of the way of the tests, which open the window by button or by stepping on the point.
    void SetUp() override {
        ArmouryTest::SetUp();
        Play("press bossBtn\npress renameCom/posBtn\nuntil 结束倒计时\npress bossCom/closeBtn");
    }

    Json ListReply() {
        Json list;
        // The callback writes to the local variable, so the replies must be awaited before this
        // method returns.
        SelfSDK::Instance().WorldBossList({Unowned, [&list](const Json& reply) { list = reply; }});
        AwaitReplies();
        return list;
    }

    /// What is left of the current period, as the service says now.
    int RemainTime() { return ListReply().at("list").at(0).at("remain_time"); }

    /// The seconds on the countdown, "hh:mm:ss" after its caption.
    int ShownSeconds() const {
        const std::string text = TextOf("bossCom/countdownText");
        const std::string_view caption = "结束倒计时：";
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        EXPECT_TRUE(text.starts_with(caption)) << text;
        // size() counts bytes, as the pointer offset needs: the caption's six characters take 18
        // bytes in UTF-8. "01:02:03" after it gives (1 * 60 + 2) * 60 + 3 = 3723.
        EXPECT_EQ(
            std::sscanf(text.c_str() + caption.size(), "%d:%d:%d", &hours, &minutes, &seconds), 3)
            << text;
        return (hours * 60 + minutes) * 60 + seconds;
    }

    /// Reports a fight against the boss at that place in the list.
    void Deal(int index, int damage) {
        // The index counts from 0. Waiting for the reply makes sure that the damage is recorded
        // before the next list or fight depends on it.
        const Json boss = ListReply().at("list").at(index);
        SelfSDK::Instance().WorldBossCombat(boss.at("boss_config_id"), boss.at("boss_key"), damage,
                                            false, "", nullptr);
        AwaitReplies();
    }

    /// From now on the service answers only the list, and with this.
    void AnswerListWith(const Json& reply) {
        // The handler holds its own copy of the reply, since it is called long after the argument
        // has gone.
        stranger.Routes().Post("/api/worldboss/list",
                               [reply](const httplib::Request&, httplib::Response& response) {
                                   response.set_content(reply.dump(), "application/json");
                               });
        ServiceSettings::Instance().url = stranger.Url();
    }

    LoopbackServer stranger;
};

TEST_F(BossWindow, ABossIsBeatenRankedAndItsRewardClaimedOnce) {
    // Key 1 here and index 0 in the raw list mean the same boss, the one met at FIRST_BOSS_POINT.
    const BOSS_INFO_STRUCT boss = WorldBoss::ReadList(ListReply()).at(1);
    MarchTo(FIRST_BOSS_POINT, {{CHAMPION, 2}});
    Play("until 免费挑战次数：2\npress challengeBtn\nuntil 每期只能选择一个首领");
    EXPECT_FALSE(Shows("rightBtn"));
    Play(ACCEPT);
    EXPECT_EQ(TextOf("enemyHealthText"), fmt::format("{0}/{0}", boss.hp));
    AwaitBattleEnd();
    EXPECT_EQ(Party().Drop(), boss.dropItems);
    EXPECT_FALSE(EntityManager::Instance().PlayerCanMove());
    Play("press quitBtn\nwait 0.5\nkey Left\nwait 0.6\nkey Left\nwait 1");
    AwaitArrival();

    const int gems = GlobalData::Instance().GEM;
    const int stones = Store().GetItem(STRENGTHEN_STONE);
    Play(OPEN);
    EXPECT_FALSE(Shows("challengeBtn"));
    Play("press slideBtn\nuntil 1.旅人\npress slideBtn\npress collectBtn\nuntil 已领取");
    // A press that the driver cannot carry out throws, which here proves that the claimed reward
    // cannot be taken twice.
    EXPECT_ANY_THROW(driver.Press("collectBtn"));
    EXPECT_EQ(GlobalData::Instance().GEM, gems + boss.reward1.at(ItemIds::GEM));
    EXPECT_EQ(Store().GetItem(STRENGTHEN_STONE), stones + boss.reward1.at(STRENGTHEN_STONE));

    // The previous period has no reward for this player, and the second boss is closed because the
    // one choice of this period is spent.
    Play("press myRewardCom/lastBtn\nuntil 未参与该期挑战\npress rightBtn\nuntil 已选定其他Boss");
}

TEST_F(BossWindow, ALostFightCountsAndDropsAndAThirdOneCostsGems) {
    // Uses up one of the two free attempts and takes 100 from the boss's health, both of which the
    // window and the fight show below.
    Deal(0, 100);
    MarchTo(FIRST_BOSS_POINT, {{RECRUIT, 1}});
    Play("until 免费挑战次数：1\npress challengeBtn\nwait 1.1");
    EXPECT_EQ(Side(TeamTag::Enemy).curHealth, Side(TeamTag::Enemy).maxHealth - 100);
    AwaitBattleEnd();
    EXPECT_TRUE(IsOpen<UICollectPoint>());
    // A defeat by the boss leaves the recruit in the team.
    EXPECT_EQ(Party().Team().at(RECRUIT), 1);

    // Stepping off the point and back onto it opens the window again, now with both free attempts
    // gone.
    Play("press quitBtn\nwait 0.5\nkey Left\nwait 0.6\nkey Right\nuntil 付费挑战次数：3");
    Play("press challengeBtn\npress alertCom/posBtn\nuntil 魔晶不足");
    RedeemWelcomeGems();
    const int gems = GlobalData::Instance().GEM;
    Play("press challengeBtn");
    Play(ACCEPT);
    // The loss exceeds the reported 100, as the damage of the fight just lost counts as well.
    EXPECT_LT(Side(TeamTag::Enemy).curHealth, Side(TeamTag::Enemy).maxHealth - 100);
    Play("press escapeBtn\npress escapeConfirmCom/posBtn");
    AwaitBattleEnd();
    // The attempt is paid for although the player escapes from it.
    EXPECT_EQ(GlobalData::Instance().GEM,
              gems - BattleManager::Instance().BossInfo()->periodPayPrice);
}

TEST_F(BossWindow, AReportThatGetsNoAnswerReleasesThePlayerWithoutLoot) {
    MarchTo(FIRST_BOSS_POINT, {{CHAMPION, 2}});
    Play("until 免费挑战次数\npress challengeBtn");
    Play(ACCEPT);
    // Changed only once the fight has begun, so that the challenge still reaches the real service
    // and just the report at the end goes unanswered.
    ServiceSettings::Instance().url = stranger.Url();
    AwaitBattleEnd();
    driver.TakeErrors();
    EXPECT_FALSE(IsOpen<UICollectPoint>());
    EXPECT_TRUE(EntityManager::Instance().PlayerCanMove());
    EXPECT_EQ(UIManager::Instance().popViewCount, 0);
}

TEST_F(BossWindow, ALateRankingIsNotAppliedToAnotherBoss) {
    // Gives the second boss a ranking and a reward that would be noticed if they turned up on the
    // first boss's page.
    Deal(1, 1'000'000);
    Play(OPEN);
    const auto& view = *UIManager::Instance().TryGetView<UIBoss>()->bossCom;
    const std::string ownHealth = TextOf("bossCom/hpText");
    // The second boss's ranking is asked for, and arrives when the first is on show again.
    view.rightBtn->Press();
    // exchange puts the stranger's address in and hands back the real one. The request for the
    // first boss thus gets no ranking that could paint over a wrongly applied one, while that for
    // the second boss has already gone to the real service.
    const std::string url = std::exchange(ServiceSettings::Instance().url, stranger.Url());
    view.leftBtn->Press();
    ServiceSettings::Instance().url = url;
    AwaitReplies();
    driver.TakeErrors();
    EXPECT_EQ(TextOf("bossCom/hpText"), ownHealth);
    EXPECT_FALSE(Shows("collectBtn"));
}

TEST_F(BossWindow, ABossOfAMapNotYetOpenIsMarkedAsOutOfReach) {
    Play(OPEN);
    const auto& view = *UIManager::Instance().TryGetView<UIBoss>()->bossCom;
    EXPECT_FALSE(Sees("尚未抵达"));
    EXPECT_FALSE(view.imgLoader->IsGrayed());
    Play(fmt::format("press rightBtn\nuntil 尚未抵达「{}」", DB().MapDB->GetName(2)));
    EXPECT_TRUE(view.imgLoader->IsGrayed());

    Maps().UnlockMap(2);
    // The mark is checked after paging away and back, which shows the second boss anew.
    Play("press leftBtn\nwait 0.3\npress rightBtn\nwait 0.3");
    EXPECT_FALSE(Sees("尚未抵达"));
    EXPECT_FALSE(view.imgLoader->IsGrayed());
}

TEST_F(BossWindow, TheListIsAskedForAgainWhenThePeriodEndsAndTheOldRewardWaits) {
    Deal(0, 1'000'000);
    // Leaves eight seconds of the period, enough to enter the game and open the window before the
    // countdown reaches zero. With 3600 left the absence lasts 3592 seconds.
    Play(fmt::format("away {}", ListReply().at("list").at(0).at("remain_time").get<int>() - 8));
    EnterMainGame();
    UIManager::Instance().PopupView<UIBoss>();
    Play("until 下次刷新倒计时：00:00:00\nuntil 结束倒计时：23:59\nwait 0.3");
    // The red dot points to the reward of the period that has just ended, which can still be
    // collected.
    EXPECT_TRUE(UIManager::Instance()
                    .TryGetView<UIBoss>()
                    ->bossCom->myRewardCom->lastBtn->Get("redDot")
                    .IsVisible());
    Play("press myRewardCom/lastBtn\npress collectBtn\nuntil 已领取");
}

TEST_F(BossWindow, TheCountdownRunsOnTheServerClockThroughAPause) {
    Play(OPEN);
    // The first two pauses add up to 663 + remaining - 663 + 60, which is a minute past the end of
    // this period.
    const int remaining = RemainTime();
    // Within the period, beyond its end, and beyond it by far: each time the window shows what is
    // left of the period that the service holds then, to within a tick.
    for (const int pause : {663, remaining - 663 + 60, 36000}) {
        Play(fmt::format("away {}\nwait 2", pause));
        EXPECT_NEAR(ShownSeconds(), RemainTime(), 1) << pause;
    }
}

TEST_F(BossWindow, AClaimedRewardOutlastsAnImmediateExit) {
    Deal(0, 1'000'000);
    const int stones = Store().GetItem(STRENGTHEN_STONE);
    Play(OPEN);
    Play("press slideBtn\nuntil 1.旅人\npress slideBtn\nwait 0.5");
    SaveManager::Instance().ContinueAutoSave(); // A whole second until the next one.
    Play("press collectBtn\nuntil 已领取");
    // The restart falls within that second, so the stones can only survive if the claim itself was
    // saved at once.
    RestartMainGame();
    EXPECT_GT(Store().GetItem(STRENGTHEN_STONE), stones);
}

TEST_F(BossWindow, AListWithoutThisMapsBossLeavesAnEmptyWindow) {
    Json reply = ListReply();
    reply["list"].erase(0);
    // The march comes before the list is replaced, so the window opens normally once. Stepping
    // back onto the point then asks for the list that lacks this boss.
    MarchTo(FIRST_BOSS_POINT, {{RECRUIT, 1}});
    Play("press bossCom/closeBtn\nkey Left\nwait 0.6");
    AnswerListWith(reply);
    Play("key Right\nwait 4");
    EXPECT_TRUE(Sees("暂时没有首领的消息"));
    EXPECT_ANY_THROW(driver.Press("challengeBtn"));
    Play("press bossCom/closeBtn");
    EXPECT_TRUE(EntityManager::Instance().PlayerCanMove());
}

TEST_F(BossWindow, AMalformedListIsRefusedWhole) {
    const Json good = ListReply();
    // Declared outside the loop because the last spoilt list, the one with "many" as its hp, is
    // served to the window below.
    Json bad;
    for (const auto& [key, value] : std::vector<std::pair<std::string, Json>>{
             {"conditions", "m"}, {"conditions", "map_x"}, {"reward_2", "7:1"}, {"hp", "many"}}) {
        bad = good;
        // Spoils one field of the second boss and leaves the first intact, so the exception shows
        // that no part of such a list is kept.
        bad["list"][1][key] = value;
        EXPECT_ANY_THROW(WorldBoss::ReadList(bad)) << key;
    }
    AnswerListWith(bad);
    driver.Press("bossBtn");
    driver.Wait(2);
    EXPECT_TRUE(Sees("暂时没有首领的消息"));
    driver.Press("bossCom/closeBtn");
    EXPECT_FALSE(IsOpen<UIBoss>());
    EXPECT_FALSE(driver.TakeErrors().empty());
}

TEST(BossPortrait, OnlyAPlainFileNameGivesAnAddress) {
    EXPECT_THAT(WorldBoss::PortraitUrl({.stageImgName = "boss_1"}),
                testing::EndsWith("Enemies/boss_1.png"));
    // Separators, a query mark, percent escapes and an empty name all give an empty address
    // instead of one that leads elsewhere.
    for (const char* name : {"", "../../save", "x/Atlas/y", "a\\b", "a?b", "%2e%2e"}) {
        EXPECT_EQ(WorldBoss::PortraitUrl({.stageImgName = name}), "") << name;
    }
}

} // namespace
} // namespace Deepward
