/*
 * Checks the full map from its arithmetic up to its window: how fog is merged into rectangles, how
 * one axis of the board is placed and dragged, and what the opened map draws. The first two parts
 * need no game; the FullMap tests set out first, because the map is opened from the world screen.
 */
#include "platform/engine/Image.h"
#include "platform/render/DecodedPictures.h"
#include "world/WorldTest.h"
#include "world/windows/BoardAxis.h"
#include "world/windows/FogFiller.h"
#include "world/windows/UIMap.h"
#include "world/windows/UIWorld.h"

namespace Deepward {
namespace {

TEST(FogRectangles, GrowSidewaysAndThenUp) {
    using Rectangles = std::vector<FogFiller::Rectangle>;
    // The outer index is x, the inner one y. In the last case the bottom row joins into {3, 1},
    // but the gap at {1, 1} stops it from growing up, so the two cells beside the gap stay single.
    const std::pair<std::vector<std::vector<bool>>, Rectangles> cases[] = {
        {{{true, true}, {true, true}, {true, true}}, {{{0, 0}, {3, 2}}}},
        {{{true, true}, {false, false}, {true, true}}, {{{0, 0}, {1, 2}}, {{2, 0}, {1, 2}}}},
        {{{true, true}, {true, false}, {true, true}},
         {{{0, 0}, {3, 1}}, {{0, 1}, {1, 1}}, {{2, 1}, {1, 1}}}},
    };
    for (const auto& [fog, rectangles] : cases) {
        EXPECT_EQ(FogFiller::FillFogRectangles(fog, 3, 2), rectangles);
    }
}

TEST(BoardAxes, CentreThePartyAsFarAsTheEdgesAllowAndResistBeyondThem) {
    const BoardAxis large(1000, 400);
    EXPECT_EQ(large.Centring(100, 50), 0);
    // Half the view less the middle of the party's cell: 200 - (500 + 25) = -325. At 800 this
    // gives -625, which is held at the far edge, 400 - 1000 = -600.
    EXPECT_EQ(large.Centring(500, 50), -325);
    EXPECT_EQ(large.Centring(800, 50), -600);
    EXPECT_EQ(large.Dragged(-300, 100), -200);
    EXPECT_EQ(large.Dragged(10, 100), 30);
    EXPECT_EQ(large.Dragged(-600, -5000), -800);

    const BoardAxis small(200, 400);
    // A board smaller than its view rests in the middle, (400 - 200) / 2 = 100, wherever the party
    // is.
    EXPECT_EQ(small.Centring(150, 50), 100);
    EXPECT_EQ(small.SprungBack(300, 0.25F), 150);
    EXPECT_EQ(small.SprungBack(150, 0.25F), 100);
}

using FullMap = WorldTest;

// The full map is a press away on the world screen, which so has its one large picture decoded.
TEST_F(FullMap, ItsParchmentIsDecodedAsTheWorldScreenOpensAndIsTheOneItDraws) {
    constexpr std::size_t ROOM = 8 << 20;
    // The pictures drawn on screen from here on: the last made with workers.
    DecodedPictures onScreen(ROOM, 1);
    const Sprite parchment = Sprite::Load("ui://City/parchment");
    ASSERT_TRUE(parchment);
    SetOut();
    ASSERT_TRUE(IsOpen<UIWorld>());
    EXPECT_TRUE(onScreen.Holds(parchment));

    Play("press explorationBtn\nwait 0.5");
    const Node& board = *UIManager::Instance().GetView<UIMap>().mapCom->gridGroupCom->gridCom->self;
    EXPECT_EQ(board.Get<Image>("img").GetSprite(), parchment);
}

TEST_F(FullMap, MarksOnlyWhatWasSeenAndSpringsBackFromADrag) {
    SetOut();
    MapData& map = Maps().CurMap();
    // Written into the far corner without a walk there, so its marker must be missing below.
    map.points[{0, 0}] = 147;
    map.pointStatus[{0, 0}] = PointStatus::Default;
    StepOn(121, PointStatus::Collect);
    Play("press explorationBtn\nwait 0.5");

    const Node& board = *UIManager::Instance().GetView<UIMap>().mapCom->gridGroupCom->gridCom->self;
    EXPECT_TRUE(board.Find("zhucheng"));
    EXPECT_FALSE(board.Find("shiji"));
    EXPECT_EQ(board.Get("wanjia").Rotation(), 270);
    EXPECT_GT(board.Get("zhanling").Position().x, board.Get("zhucheng").Position().x);

    const Vec2 atRest = board.Position();
    Play("drag 100 600 600 600 0.3");
    EXPECT_GT(board.Position().x, atRest.x);
    driver.Wait(1);
    EXPECT_EQ(board.Position(), atRest);
}

} // namespace
} // namespace Deepward
