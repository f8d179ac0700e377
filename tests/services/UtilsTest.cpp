/*
 * Checks the service helpers at their edges: board coordinates, lists kept in story variables,
 * asset lookup by kind and root, object files, templates, and request building. The tests that
 * need a stage use StageTest and read the logged errors from its driver; the geometry and request
 * tests are pure calls.
 */
#include "services/Utils.h"
#include "platform/engine/Stage.h"
#include "platform/story/Flowchart.h"
#include "services/BundleManager.h"
#include "services/HttpHelper.h"
#include "services/ObjectFiles.h"
#include "services/ServiceComponents.h"
#include "services/TowerHooks.h"
#include "support/stage/StageTest.h"

#include <gmock/gmock.h>
#include <sstream>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using UtilsTest = StageTest;

TEST(BoardGeometryTest, PositionsCutTowardZeroAndTilesMapBack) {
    EXPECT_EQ(Utils::XYtoGrid({0, 0}), (Cell{4, 3}));
    // Column 4 holds x = 0, and -4.9 still lands in column 0 because its fraction is cut toward
    // zero.
    EXPECT_EQ(Utils::XYtoGrid({-4.9F, 0}), (Cell{0, 3}));
    EXPECT_EQ(Utils::XYtoGrid(Utils::GridToXY({10, 7})), (Cell{10, 7}));
    // Both directions share the offset (-5, -7), so grid (10, 10) is tile (5, 3).
    EXPECT_EQ(Utils::GridToTilePosition({0, 0}), (Cell{-5, -7}));
    EXPECT_EQ(Utils::TilePositionToGrid({5, 3}), (Cell{10, 10}));
}

TEST_F(UtilsTest, StoryListsHoldWholeNames) {
    // Only its variables are needed, so it stays asleep.
    Node& node = Stage::World().Add("Story");
    node.SetActive(false);
    Flowchart& story = node.AddComponent<Flowchart>();
    story.Declare("Gifts", std::string(), true);
    // The additions below pass a null flowchart, and they land in this one.
    TowerHooks::Instance().tower24.flowChat = story;
    for (const auto& [name, unique] :
         {std::pair{"a", true}, {"b", true}, {"a", true}, {"a", false}}) {
        // The third addition is dropped, as "a" is there and must be unique; the fourth repeats it
        // because uniqueness is not asked.
        Utils::FlowStringsAdd(nullptr, "Gifts", name, unique);
    }
    EXPECT_EQ(story.GetStringVariable("Gifts"), "a|b|a");
    // "a|b" occurs in the joined text but is no single entry.
    EXPECT_FALSE(Utils::FlowStringsContains(story, "Gifts", "a|b"));
}

TEST_F(UtilsTest, AssetOfAnotherKindOrRootLoadsAsNone) {
    using Runekeep::BundleManager;
    EXPECT_TRUE(BundleManager::LoadAudioClip("Audios/door"));
    EXPECT_FALSE(BundleManager::LoadSprite("Audios/door.ogg"));
    EXPECT_FALSE(BundleManager::LoadAudioClip("Boot/title.png"));
    EXPECT_FALSE(BundleManager::LoadSubSprites("Sprites/Doors/yellow.png").empty());
    EXPECT_FALSE(Deepward::BundleManager::LoadSprite("Boot/title"));
    EXPECT_TRUE(Deepward::BundleManager::LoadAsset<Sprite>("Assets/Res/Boot/title.png", true));
}

TEST_F(UtilsTest, ObjectFileGivesItsValueBack) {
    const SaveFile file("object");
    EXPECT_EQ(Utils::Deserialize<Cell>(file), std::nullopt);
    // ElementsAre also demands that the failed read logs exactly one error.
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("Missing.")));
    Utils::Serialize(file, Cell{1, 2});
    EXPECT_EQ(Utils::Deserialize<Cell>(file), (Cell{1, 2}));
}

TEST_F(UtilsTest, TemplateLoadsWithOrWithoutItsExtension) {
    using Runekeep::BundleManager;
    RegisterServiceComponents();
    EXPECT_TRUE(BundleManager::InstantiatePrefab("Prefabs/UI/Tips"));
    EXPECT_EQ(BundleManager::InstantiatePrefab("Prefabs/UI/Tips.xml", {}, {}, 90)->Rotation(), 90);
    EXPECT_FALSE(BundleManager::InstantiatePrefab("Prefabs/UI/Nothing", {}, {}, 90));
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("Prefabs/UI/Nothing")));
}

TEST(RequestHelpers, QueriesAreNotEncodedAndShortStreamsArePadded) {
    const ServiceForm form = ServiceForm().Set("a", 1).Set("b", "x y");
    EXPECT_EQ(form.CreateGetData("/p"), "/p?a=1&b=x y");
    // The separator is added even when the form has no fields to follow it.
    EXPECT_EQ(ServiceForm().CreateGetData("/p?c=2"), "/p?c=2&");

    std::istringstream stream("abc");
    EXPECT_EQ(HttpHelper::Stream2byte(stream, 2), "ab");
    // One byte is left for a request of two, so a zero fills the gap; the explicit length keeps
    // that zero in the expected string.
    EXPECT_EQ(HttpHelper::Stream2byte(stream, 2), std::string("c\0", 2));
}

} // namespace
