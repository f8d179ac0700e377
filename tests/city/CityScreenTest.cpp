/*
 * Plays scripted presses, drags and waits on the city's main screen, then checks what it shows and
 * what the managers hold. Every test starts from a newly entered city, and Build or a direct
 * manager call brings it to the state the test needs. Steps in a script run in order, so an
 * expectation depends on all that was played before it. The last two tests reach past the screen,
 * to the story window and to the queue of tips.
 */
#include "CityWindowTest.h"
#include "city/ProduceManager.h"
#include "city/TaskManager.h"
#include "city/WorkerManager.h"
#include "city/windows/UICity.h"
#include "city/windows/UIStory.h"
#include "config/TaskDBManager.h"
#include "core/EventManager.h"
#include "core/GameDefine.h"
#include "core/MsgManager.h"
#include "platform/engine/Desktop.h"
#include "ui/UIManager.h"

namespace Deepward {
namespace {

using namespace BuildingIds;
using CityScreen = CityWindowTest;

constexpr char SWIPE_LEFT[] = "drag 600 340 200 340 0.2\nwait 0.4";
constexpr char SWIPE_RIGHT[] = "drag 200 340 600 340 0.2\nwait 0.4";

TEST_F(CityScreen, ANewCityOffersOnlyTheLampAndTheWoods) {
    for (const char* later :
         {"allocateBtn", "energyBtn", "bossBtn", "genBtn", "rogueBtn", "建造"}) {
        EXPECT_FALSE(Shows(later)) << later;
    }
    EXPECT_TRUE(Shows("immulateBtn/redDot"));
    Play("press immulateBtn");
    EXPECT_FALSE(Shows("immulateBtn/redDot"));
    EXPECT_TRUE(Shows("constructBtn/nameCom/redDot"));
    EXPECT_EQ(TextOf("coinCom/countText"), std::to_string(Held(ItemIds::COIN)));

    // Gathering has a cooldown that ends between the two taps: 14 seconds after the press a tap
    // leaves the wood as it was, and about 1.1 seconds later the same tap adds some.
    Play("press gatherBtn\nwait 14");
    const int wood = Held(WOOD);
    Play("tap 360 960");
    EXPECT_EQ(Held(WOOD), wood);
    Play("wait 1.1\ntap 360 960");
    EXPECT_GT(Held(WOOD), wood);
}

TEST_F(CityScreen, EachSwipeWaitsForItsGuide) {
    Play(SWIPE_LEFT);
    EXPECT_FALSE(Shows("templeBtn"));

    Build({WAREHOUSE});
    // This drag goes 120 to the left but 400 down, so it counts as vertical: the page stays and
    // the finger keeps hinting.
    Play("wait 0.5\ndrag 500 250 380 650 0.2");
    EXPECT_TRUE(Shows("finger"));
    EXPECT_FALSE(Shows("templeBtn"));
    Play(SWIPE_LEFT);
    EXPECT_TRUE(Shows("templeBtn"));
    EXPECT_FALSE(Shows("finger"));

    // The way back is locked too. The first swipe to the right changes nothing, and only after
    // gatherBtn has been pressed does the same swipe bring storeBtn into view.
    Play(SWIPE_RIGHT);
    EXPECT_TRUE(Shows("templeBtn"));
    Play("press gatherBtn");
    Play(SWIPE_RIGHT);
    EXPECT_TRUE(Shows("storeBtn"));
    Play("key Right\nuntil 每轮产出\nkey Left\nuntil 城中消息");
}

TEST_F(CityScreen, ARebuiltScreenAllowsTheSwipeButNoLongerHintsAtIt) {
    // The view is looked up on each call, because EnterMainGame rebuilds the screen between the
    // two uses.
    const auto hints = [] {
        return UIManager::Instance().TryGetView<UICity>()->viewNode->finger->IsVisible();
    };
    Build({WAREHOUSE});
    ASSERT_TRUE(hints());
    EnterMainGame();
    EXPECT_FALSE(hints());
    Play(SWIPE_LEFT);
    EXPECT_TRUE(Shows("templeBtn"));
}

TEST_F(CityScreen, TheEnergyCounterCountsDownBelowTheLimit) {
    Build({SEARCH});
    Play("until 180/180\nuntil 自动恢复已达到上限");
    ProduceManager::Instance().TrySubEnergy(2);
    // With 04:20 left, which is 260 seconds, 270 seconds away are enough for one point and no
    // more: 178 becomes 179.
    Play("until 178/180\nwait 90\nuntil 将在04:20后恢复1体力\naway 270\nuntil 179/180");
}

TEST_F(CityScreen, TheStripKeepsTheTenNewestMessages) {
    // The letters a to k make eleven messages, one more than the strip keeps, so a is dropped and
    // b is the oldest left. Folded, the strip hides b as well.
    for (char letter = 'a'; letter <= 'k'; ++letter) {
        MsgManager::Instance().ShowMsg(std::string("消息") + letter);
    }
    Play("wait 0.5");
    EXPECT_TRUE(Sees("消息k"));
    EXPECT_FALSE(Sees("消息b"));
    Play("press foldBtn\nuntil 消息b");
    EXPECT_FALSE(Sees("消息a"));
    Play("press foldBtn\npress gatherBtn");
}

TEST_F(CityScreen, TheGroupLineCopiesItsDigits) {
    EXPECT_FALSE(Shows("qqCom"));
    GameDefine::QQGroupStr = "玩家群：123 456";
    // The open view was built before the string was set, so it is removed and shown anew. The copy
    // then drops the label and the space within the number.
    UIManager::Instance().RemoveByType<UICity>();
    UIManager::Instance().ShowView<UICity>();
    Play("press qqCom\nuntil 复制成功");
    EXPECT_EQ(Desktop::Clipboard(), "123456");
}

TEST_F(CityScreen, AClaimPaysTheTaskAndShowsTheNext) {
    // The row is fetched before the claim, since CurTaskId moves on with it and the reward must be
    // compared with the old task.
    const auto& first = DB().TaskDB->GetRow(TaskManager::Instance().CurTaskId());
    Play("press taskBtn\nwait 0.3");
    EXPECT_FALSE(Shows("taskCom/posBtn"));
    Play("press closeBtn\npress immulateBtn\npress taskBtn");
    const int held = Held(first.award_item());
    Play("press taskCom/posBtn");
    EXPECT_EQ(Held(first.award_item()), held + first.award_num());
    EXPECT_NE(TextOf("taskCom/nameText"), first.name());
    EXPECT_FALSE(Shows("taskCom/posBtn"));
}

TEST_F(CityScreen, AStoryClosesOnlyAfterItsLastLine) {
    int closings = 0;
    const Action count{Unowned, [&closings] { ++closings; }};
    UIManager& windows = UIManager::Instance();
    // An id without a story opens no window and does not run the callback either: the count is
    // still 0 when it is next checked.
    windows.PopupView<UIStory>().ShowStory(99999, count, 1);
    EXPECT_FALSE(windows.TryGetView<UIStory>());

    windows.PopupView<UIStory>().ShowStory(0, count, 1);
    // A tap while the text is still coming out must not close the story; only one after the
    // closing prompt does, and it runs the callback once.
    Play("wait 1.5\ntap 360 640");
    EXPECT_EQ(closings, 0);
    Play("until 点击任意位置继续\ntap 360 640");
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(windows.TryGetView<UIStory>());

    windows.PopupView<UIStory>().ShowStory(-1, count, 0.1f);
    Play("until 这是第24行");
}

TEST_F(CityScreen, ARoundThatLandsWhileThePlayersGainsWaitDropsNoneOfThem) {
    Build({WORKER_ALLOCATION});
    Play("press allocateBtn");
    for (int worker = 0; worker < WorkerManager::Instance().TotalWorker(); ++worker) {
        Play("press 伐木工/addBtn");
    }
    Play("press closeBtn");
    std::vector<std::string> asked;
    const Object listener;
    EventManager::Instance().AddEventListener(
        EventEnum::OnTipRequest,
        Callback<std::string, int, TipKind>(
            &listener, [&](const std::string& text, int, TipKind) { asked.push_back(text); }));
    ProduceManager& production = ProduceManager::Instance();
    // The presses must fall just before a round, so the wait ends with under 0.4 seconds left. One
    // interval plus a second is long enough to meet such a moment.
    driver.WaitFor([&] { return production.ProduceCoolDown() < 0.4; },
                   production.ProduceInterval() + 1);

    Play("press gatherBtn\npress immulateBtn");
    ASSERT_GT(production.ProduceCoolDown(), 0) << "the round came before the presses";
    // A copy is needed because the listener goes on adding to asked when the round lands. The tips
    // shown must equal this copy, while asked must have grown past it.
    const std::vector<std::string> gains = asked;
    // The first gain comes out at once and the others fill the three places in the queue.
    ASSERT_GT(gains.size(), 3U);
    EXPECT_EQ(TipsInOrder(), gains);
    EXPECT_GT(asked.size(), gains.size()) << "no round came while the gains waited";
}

} // namespace
} // namespace Deepward
