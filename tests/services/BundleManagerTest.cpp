/*
 * Checks which paths the two bundle managers accept, and that a wrong kind, a wrong root or a
 * missing template gives an empty result instead of a failure.
 */
#include "services/BundleManager.h"

#include "services/ServiceComponents.h"
#include "support/stage/StageTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using BundleManagerTest = StageTest;

TEST_F(BundleManagerTest, AssetOfAnotherKindOrRootLoadsAsNone) {
    using Runekeep::BundleManager;
    EXPECT_TRUE(BundleManager::LoadAudioClip("Audios/door"));
    // The file exists, but it is a sound and no sprite.
    EXPECT_FALSE(BundleManager::LoadSprite("Audios/door.ogg"));
    EXPECT_FALSE(BundleManager::LoadAudioClip("Boot/title.png"));
    EXPECT_FALSE(BundleManager::LoadSubSprites("Sprites/Doors/yellow.png").empty());
    EXPECT_FALSE(Deepward::BundleManager::LoadSprite("Boot/title"));
    // The same picture is found by its full path with the extension.
    EXPECT_TRUE(Deepward::BundleManager::LoadAsset<Sprite>("Assets/Res/Boot/title.png", true));
}

TEST_F(BundleManagerTest, TemplateLoadsWithOrWithoutItsExtension) {
    using Runekeep::BundleManager;
    RegisterServiceComponents();
    EXPECT_TRUE(BundleManager::InstantiatePrefab("Prefabs/UI/Tips"));
    EXPECT_EQ(BundleManager::InstantiatePrefab("Prefabs/UI/Tips.xml", {}, {}, 90)->Rotation(), 90);
    EXPECT_FALSE(BundleManager::InstantiatePrefab("Prefabs/UI/Nothing", {}, {}, 90));
    // Just one error: the two loads above logged none.
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("Prefabs/UI/Nothing")));
}

} // namespace
