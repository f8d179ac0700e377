/*
 * Tests the store, the gift codes and the elf's gifts against the test service, on the start menu
 * as well as inside a tower. Gems are read from the screen, while keys and HP are read from the
 * hero, so both sides of a purchase are compared. Tests that need other goods write the service's
 * store list first, restart and only then log in. The amounts follow from the 300 gems that the
 * code WELCOME pays.
 */
#include "menu/TowerMenuTest.h"
#include "services/EventManager.h"
#include "tower/rules/ItemId.h"

namespace {

class StoreTest : public TowerMenuTest {
protected:
    // Reads the label on screen, so the store must be open; text that does not begin with a number
    // makes std::stoi throw.
    int GemsShown() const { return std::stoi(TextOf("gem_num")); }
};

TEST_F(StoreTest, AGiftCodeNeedsALoginAndPaysOnce) {
    Play("press StoreButton\npress cdkey_button\nuntil 请先在主界面登录账号");
    Play("press princessBtn\nuntil 你当前还未登陆账号\npress okButton\npress Store/Bg/closeBtn");
    LogIn();
    Play("press StoreButton");
    Redeem("SHORT");
    EXPECT_FALSE(Stage::Find("ConfirmBox"));
    // The first round raises the gems to 300. The second enters the same code and must leave them
    // at 300, not 600.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Redeem("WELCOME");
        Play("press okButton");
        EXPECT_EQ(GemsShown(), 300);
    }
}

TEST_F(StoreTest, GoodsAreSoldOnlyInATowerAndReachTheHero) {
    LogInWithGems();
    Play("press StoreButton\nuntil 每日宝箱");
    EXPECT_FALSE(Sees("黄钥匙"));
    Play("key Escape\nwait 0.5");
    ClimbToFirstFloor();
    const int keys = Keys(ItemId::YELLOW_KEY);
    const int redKeys = Keys(ItemId::RED_KEY);
    Play("press storeButton\npress item_12/priceButton\nuntil 黄钥匙 +5\npress okButton");
    EXPECT_EQ(Keys(ItemId::YELLOW_KEY), keys + 5);
    // Logging in with gems gave 300 and the five keys cost 80, which leaves 220.
    EXPECT_EQ(GemsShown(), 220);

    // The gems pay for one red key, and not for a second.
    Play("wait 0.5\nkey Down\nkey Down");
    // A red key costs 150, so the first round takes 220 down to 70. The second cannot be paid for
    // and must change neither the gems nor the keys.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Play("wait 0.5\nkey Return\npress okButton");
    }
    EXPECT_EQ(Keys(ItemId::RED_KEY), redKeys + 1);
    EXPECT_EQ(GemsShown(), 70);
    Play("press Store/Bg/closeBtn\nwait 0.5");
    EXPECT_TRUE(HeroIsFree());
}

TEST_F(StoreTest, VideosPayGemsWithinTheirLimit) {
    LogIn();
    Play("press StoreButton\npress item_2/priceButton\nuntil 购买成功\nwait 2");
    EXPECT_EQ(GemsShown(), 100);
    EXPECT_EQ(TextOf("item_2/priceButton/price"), "-1");
    // The label already reads -1 after the first video, and another press must not pay again even
    // after five seconds.
    Play("press item_2/priceButton\nwait 5");
    EXPECT_EQ(GemsShown(), 100);

    // Taken before the press, so that the gain is compared with the amount that was on offer.
    const int offer = Data().princessGEMnum;
    Play("press princessBtn\nwait 5");
    EXPECT_EQ(GemsShown(), 100 + offer);
}

TEST_F(StoreTest, TheServiceCannotNameAFileOutsideThePackageOrSellAnUnknownEffect) {
    // The image path climbs out of the store's own folder and the effect is one that the game does
    // not know. The icon must stay off, and the refused purchase must leave all 300 gems.
    Files::Write(Device::DataDir() + "/service/store-tower.json", R"({"list": {"gem": [
        {"id": 7, "price": 1, "desc": "?", "stage": "out", "effectType": "LUCK", "effectNum": 1,
         "image": "../../../package/Assets/Res/Sprites/Store/gems"}]}})");
    RestartToMenu();
    LogInWithGems();
    Play("press StoreButton\npress item_7/priceButton\nuntil 不支持购买该商品");
    EXPECT_FALSE(Stage::Find("item_7/iconItem/icon")->IsActive());
    EXPECT_EQ(GemsShown(), 300);
}

TEST_F(StoreTest, EachGiftComesTenTimesAndTheCountIsSaved) {
    ClimbToFirstFloor();
    const int keys = Keys(ItemId::YELLOW_KEY);
    Play("press giftButton\nuntil 将无法获得\npress Gift0");
    EXPECT_EQ(Hero().HP, 3000);
    EXPECT_TRUE(Sees("精灵的眷顾 [1]"));
    // Ten clicks give three keys each, 30 in all; the eleventh only brings up the message about
    // the limit.
    for (int click = 0; click < 11; ++click) {
        Play("press Gift1");
    }
    EXPECT_TRUE(Sees("只能领取10次"));
    EXPECT_EQ(Keys(ItemId::YELLOW_KEY), keys + 30);

    // After a restart the count can only come from the saved game, and it must still stand at its
    // limit.
    RestartToMenu();
    Play("press ResumeButton\npress giftButton\npress Gift3");
    EXPECT_EQ(TextOf("Gift1/Text"), "黄钥匙 ×3 (已达上限)");
}

TEST_F(StoreTest, TheFreeGemsShowOnlyWhileTheyAreOnOffer) {
    Play("press StoreButton\nuntil 公主送免费");
    std::vector<bool> heard;
    EventManager& bus = EventManager::Instance();
    // The listener is tied to the Store object and writes into a local vector by reference. The
    // store is therefore closed at the end of the test, while the vector still exists.
    bus.AddEventListener(
        "OnPrincessGEM",
        Callback<bool>(Stage::Find("Store").Get(), [&heard](bool on) { heard.push_back(on); }));
    for (const bool offered : {false, true}) {
        Data().princessGEMstatus = offered;
        bus.TriggerEvent("OnStoreAdFreeGEM");
        EXPECT_EQ(Sees("公主送免费"), offered);
    }
    EXPECT_EQ(heard, (std::vector{false, true}));
    Play("key Escape\nwait 0.5");
}

TEST_F(StoreTest, GoodsBoughtOnTheStartMenuOnlyCostGems) {
    Files::Write(Device::DataDir() + "/service/store-tower.json", R"({"list": {"gem": [
        {"id": 7, "price": 1, "desc": "?", "stage": "out", "effectType": "KEY1", "effectNum": 3,
         "image": ""}]}})");
    RestartToMenu();
    LogInWithGems();
    Play("press StoreButton\npress item_7/priceButton\nuntil 购买成功");
    // One gem of the 300 is gone although no hero is there to receive the keys, and no key is
    // announced.
    EXPECT_EQ(GemsShown(), 299);
    EXPECT_FALSE(Sees("黄钥匙"));
}

} // namespace
