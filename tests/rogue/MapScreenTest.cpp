/*
 * Tests the trial's map screen: choosing a difficulty, scrolling, the pulse of open rooms, the
 * city's production behind it, and the drawing of the way taken. Input goes through the same
 * clicks, keys and drags a player has, and results are read from the scene and the camera. To
 * compare two states of the map, the fixture writes what stands on it as a set of strings, which
 * must be equal after the map has been left or the game restarted.
 */
#include "city/BuildManager.h"
#include "city/ProduceManager.h"
#include "city/StoreManager.h"
#include "config/BuildingDBManager.h"
#include "config/BuildingIds.h"
#include "config/DBManager.h"
#include "core/EventManager.h"
#include "core/GuideManager.h"
#include "core/TipKind.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Stage.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/TrialRun.h"
#include "rogue/TrialTest.h"
#include "rogue/windows/LinkLine.h"
#include "rogue/windows/MapNode.h"
#include "rogue/windows/TouchScreen.h"

#include <algorithm>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <set>

namespace Deepward {
namespace {

class MapScreenTest : public TrialTest {
protected:
    static Node& Root() { return *Stage::FindWithTag("RogueMap"); }
    static float Scroll() { return Camera::Main()->FollowOffset().y; }

    /// Every room, cross, red line and the token, with its place on the map.
    static std::multiset<std::string> Picture() {
        // A multiset, so that a cross or line drawn twice at one place makes a difference. Places
        // are rounded to two decimals to let tiny differences of position pass.
        std::multiset<std::string> things;
        const auto note = [&things](const std::string& what, const Node& node) {
            const Vec2 place = node.WorldPosition();
            things.insert(fmt::format("{} {:.2f} {:.2f}", what, place.x, place.y));
        };
        for (const Handle<MapNode>& room : Root().GetComponentsInChildren<MapNode>()) {
            note(room->GetNode().IsPressable() ? "open" : "room", room->GetNode());
            // A room may lack either link, and a link counts only once it has been taken.
            for (const Handle<LinkLine>& line : {room->leftren, room->rightren}) {
                if (line && line->IsTaken()) {
                    note("line", *line);
                }
            }
        }
        for (const Handle<Node>& child : Root().Children()) {
            note(child->Name(), *child);
        }
        return things;
    }

    // Matches the start of each entry, since the place follows the name, and tells capitals from
    // small letters.
    static auto CountOf(const std::string& what) {
        return std::ranges::count_if(
            Picture(), [&](const std::string& thing) { return thing.starts_with(what); });
    }
};

TEST_F(MapScreenTest, OnlyOneLockedDifficultyIsShownAndItCannotBeStarted) {
    EnterMainGame();
    Play("press rogueBtn");
    Play("press helpBtn\nuntil 试炼规则");
    // The first key shows 历练, which is locked; the second must not go beyond it.
    Play("press backBtn\nkey Right\nkey Right");
    EXPECT_EQ(TextOf("difficultyText"), "历练");
    // Tried twice, because the tip has to vanish and then be able to come again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Play("press startBtn");
        EXPECT_TRUE(Sees("通过初试难度后解锁"));
        Play("wait 1.4");
        EXPECT_FALSE(Sees("解锁"));
    }
    Play("press endBtn\npress rogueBtn\nuntil 初试");
    // A seed of 0 means that no run is under way, so the refused starts left nothing behind.
    EXPECT_EQ(Run().iSeed, 0);
    EXPECT_FALSE(GuideManager::Instance().IsExecuting(GuideContent::RogueBtnUnlock));
}

TEST_F(MapScreenTest, ANewMapScrollsDownFromTheBossAndThenFollowsTheDrag) {
    EnterMainGame();
    Play("press rogueBtn\npress startBtn\nwait 1");
    // One second in, the camera has come down about 2 from the top and is still moving.
    EXPECT_NEAR(Scroll(), DeepwardRogue::TouchScreen::TOP - 2, 0.2);
    EXPECT_FALSE(Sees("离开"));
    AwaitMap();
    EXPECT_EQ(Scroll(), 0);

    // The first drag pulls against the lower end, where the map already rests, so nothing moves.
    // The opposite drags go up, and the last one must stop at TOP.
    Play("drag 20 900 20 300 0.5");
    EXPECT_EQ(Scroll(), 0);
    Play("drag 20 300 20 900 0.5");
    EXPECT_GT(Scroll(), 4);
    Play("drag 20 150 20 1150 3");
    EXPECT_NEAR(Scroll(), DeepwardRogue::TouchScreen::TOP, 0.15);
}

TEST_F(MapScreenTest, AnOpenRoomSwellsAndShrinks) {
    EnterMainGame();
    StartRun();
    Play("wait 2");
    std::set<float> scales;
    for (int frame = 0; frame < 360; ++frame) {
        // Looks at each frame by itself to catch both ends of the pulse; the set is sorted, so its
        // first and last values are the smallest and largest scale.
        driver.RunFrames(1);
        scales.insert(Root().Get("Room_0").Scale().x);
    }
    EXPECT_NEAR(*scales.begin(), 1.15, 0.01);
    EXPECT_NEAR(*scales.rbegin(), 1.65, 0.01);
    EXPECT_EQ(Root().Get("Room_79").Scale().x, 1);
}

TEST_F(MapScreenTest, TheCityGoesOnProducingDuringARunButShowsItsTipsOnlyAtHome) {
    constexpr int WOOD = 30002;
    EnterMainGame();
    const int building = BuildingIds::WORKER_ALLOCATION;
    // The cost is put in the store first, so that the building can be paid for.
    StoreManager::Instance().Add(DB().BuildingDB->GetCost(building));
    BuildManager::Instance().Construct(building);
    Play("press allocateBtn\npress 伐木工/addBtn\npress closeBtn");
    const Object listener;
    std::vector<int> tippedItems;
    EventManager::Instance().AddEventListener(
        EventEnum::OnTipRequest,
        Callback<std::string, int, TipKind>(
            &listener, [&](const std::string&, int id, TipKind) { tippedItems.push_back(id); }));
    const double round = ProduceManager::Instance().ProduceInterval();

    StartRun();
    // Forgets the tips the city gave before the map was open.
    tippedItems.clear();
    const int woodBefore = StoreManager::Instance().GetItem(WOOD);
    // Two and a half rounds contain at least two ends of a round, wherever in a round the wait
    // begins; the one and a half below contain at least one.
    driver.Wait(2.5 * round);
    EXPECT_GT(StoreManager::Instance().GetItem(WOOD), woodBefore);
    EXPECT_THAT(tippedItems, testing::IsEmpty());

    Play("press exitBtn\npress 暂时离开\nuntil 商城");
    driver.Wait(1.5 * round);
    EXPECT_THAT(tippedItems, testing::Contains(WOOD));
}

TEST_F(MapScreenTest, LeavingOrRestartingBringsBackTheSameCrossesLinesAndToken) {
    EnterMainGame();
    StartRun();
    const TrialMap map = TrialRun::LoadMap();
    for (int level = 1; level <= 3; ++level) {
        const TrialRoom& room = *TrialRun::OpenRooms(map).back();
        Enter(room);
        if (room.IsFight()) {
            AwaitFight();
        } else {
            Play(room.roomType == RoomType::Camp ? "press rogue_2Btn"
                                                 : "press posBtn\npress posBtn");
        }
        AwaitMap();
    }
    const auto picture = Picture();
    // Three passed rooms give three crosses, but only the two links between them are red, and
    // there is a single token.
    EXPECT_EQ(std::tuple(CountOf("RedX"), CountOf("line"), CountOf("Token")), std::tuple(3, 2, 1));
    EXPECT_EQ(CountOf("open"), std::ssize(TrialRun::OpenRooms(map)));

    Play("press exitBtn\npress 暂时离开\nuntil 商城");
    ResumeRun();
    EXPECT_EQ(Picture(), picture);

    // A room that was entered but not finished when the game closed must leave no mark on the map.
    Enter(*TrialRun::OpenRooms(map).front());
    Play("wait 2");
    RestartMainGame();
    ResumeRun();
    EXPECT_EQ(Picture(), picture);
}

} // namespace
} // namespace Deepward
