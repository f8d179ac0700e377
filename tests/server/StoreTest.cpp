/*
 * Plays the shops of both games against a running service and checks what each purchase, video,
 * free gift and gift code does to the one gem balance. A test logs a player in, gives it gems by a
 * code or a watched video, and compares the balance in the reply with the catalogue prices set up
 * by ServiceTest. Limits and cooldowns are reached by moving the virtual clock, and Restart shows
 * what the service has stored.
 */
#include "ServiceTest.h"

#include "platform/base/Clock.h"

#include <atomic>
#include <thread>

class Store : public ServiceTest {
protected:
    /// Returns the order id.
    std::string WatchVideo(const Player& player, const std::string& offer) {
        // Counted up for each video, so no two videos of a test share an order.
        const std::string order = "video_" + std::to_string(++videos_);
        EXPECT_TRUE(Accepted(Ask(player, "ad/start", {{"order_id", order}, {"ad_from", offer}})));
        // Sent without any player's fields: the order id alone ties it to the ad/start above.
        EXPECT_TRUE(Accepted(Ask({}, "ad/finish", {{"order_id", order}})));
        return order;
    }
    Json Claim(const Player& player, const char* good, const char* gems, int app = MAIN) {
        return Ask(player, "store/adShow", {{"store_id", good}, {"gem", gems}}, app);
    }
    Json Buy(const Player& player, const char* good, int app = MAIN) {
        return Ask(player, "store/buy", {{"store_id", good}}, app);
    }
    bool CanShow(const Player& player, const char* good, int app = MAIN) {
        return Ask(player, "store/check", {{"store_id", good}}, app).at("canShow");
    }

private:
    int videos_ = 0;
};

TEST_F(Store, EachGameHasItsCatalogueAndAllShareOneBalance) {
    EXPECT_EQ(Ask(Guest(), "store/list", {}, TOWER)["list"]["gem"][0]["id"], 1);
    EXPECT_EQ(Ask(Guest(), "store/list")["list"]["gem"][0]["id"], 101);
    EXPECT_TRUE(Refused(Buy(Guest(), "101")));

    const Player ann = RichPlayer("ann");
    // Good 2 is in the tower's catalogue only, good 1 has the price -1 and is not for sale, and
    // good 101 is sold, not given.
    EXPECT_TRUE(Refused(Buy(ann, "2")));
    EXPECT_TRUE(Refused(Buy(ann, "1", TOWER)));
    EXPECT_TRUE(Refused(Claim(ann, "101", "0")));
    // 500 - 300 leaves 200, too little for a second one but just enough for good 101 of the other
    // game.
    EXPECT_EQ(Buy(ann, "2", TOWER)["GEM"], 200);
    EXPECT_TRUE(Refused(Buy(ann, "2", TOWER)));
    EXPECT_EQ(Buy(ann, "101")["GEM"], 0);
}

TEST_F(Store, ARefusedPurchaseDoesNotUseUpTheDailyLimit) {
    // Refused for want of 10 gems. Had this used up the limit of 1, the purchase below would fail
    // too.
    EXPECT_TRUE(Refused(Buy(Login("ann"), "102")));
    const Player ann = RichPlayer("ann");
    EXPECT_EQ(Buy(ann, "102")["GEM"], 490);
    EXPECT_TRUE(Refused(Buy(ann, "102")));
}

TEST_F(Store, TheFreeGiftKeepsItsCooldownAcrossARestart) {
    const Player ann = Login("ann");
    // The good gives exactly 30, and asking for 31 does not start the cooldown of 3600 seconds.
    EXPECT_TRUE(Refused(Claim(ann, "111", "31")));
    EXPECT_EQ(Claim(ann, "111", "30")["GEM"], 30);
    Restart();
    Clock::Advance(HOUR - 1);
    EXPECT_FALSE(CanShow(ann, "111"));
    EXPECT_TRUE(Refused(Claim(ann, "111", "30")));
    Clock::Advance(1);
    EXPECT_TRUE(CanShow(ann, "111"));
    EXPECT_EQ(Claim(ann, "111", "30")["GEM"], 60);
}

TEST_F(Store, AVideoPaysOnceAndNoMoreThanItsGood) {
    const Player ann = Login("ann");
    // A video watched for another offer does not pay for good 112.
    WatchVideo(ann, "DW_OfflineProduceAd_1");
    EXPECT_TRUE(Refused(Claim(ann, "112", "10")));
    const std::string order = WatchVideo(ann, "DW_GemShopAd_112");
    EXPECT_TRUE(Refused(Claim(Login("bob"), "112", "10")));
    // One above gem_max. The refusal leaves the video unspent, so the claim of 7 still succeeds.
    EXPECT_TRUE(Refused(Claim(ann, "112", "11")));
    EXPECT_EQ(Claim(ann, "112", "7")["GEM"], 7);
    // Starting a spent order once more does not make it pay again.
    Ask(ann, "ad/start", {{"order_id", order}, {"ad_from", "DW_GemShopAd_112"}});
    EXPECT_TRUE(Refused(Claim(ann, "112", "7")));
}

TEST_F(Store, TheServiceDrawsTheTowersVideoGemsUpToADailyLimit) {
    const Player ann = Login("ann");
    for (int video = 0; video < 2; ++video) {
        const int before = Gems(ann);
        WatchVideo(ann, "StoreAD_1");
        // The tower sends 0 as the amount, so the gain has to be measured against the balance
        // before.
        const int gained = Claim(ann, "1", "0", TOWER)["GEM"].get<int>() - before;
        EXPECT_TRUE(gained >= 20 && gained <= 40) << gained;
    }
    WatchVideo(ann, "StoreAD_1");
    EXPECT_FALSE(CanShow(ann, "1", TOWER));
    EXPECT_TRUE(Refused(Claim(ann, "1", "0", TOWER)));
    // From 13:00 this reaches midnight, when the limit of 2 starts afresh; the third video,
    // refused before, now pays.
    Clock::Advance(11 * HOUR);
    EXPECT_TRUE(Accepted(Claim(ann, "1", "0", TOWER)));
    EXPECT_TRUE(CanShow(ann, "1", TOWER));
}

TEST_F(Store, FreeGemsOfferedToAGuestArePaidAfterLoginOncePerOrder) {
    const auto offer = [&](const Player& player) -> int {
        return Ask(player, "store/adFreeGEMCheck", {}, TOWER).at("freeGEM");
    };
    const int gems = offer(Guest());
    ASSERT_TRUE(gems >= 10 && gems <= 30) << gems;
    const Player ann = Login("ann");
    const auto take = [&](int amount, const std::string& order) {
        return Ask(ann, "store/adFreeGEMGet",
                   {{"GEM_num", std::to_string(amount)}, {"order_id", order}}, TOWER);
    };
    const std::string order = WatchVideo(ann, "princessGEM");
    EXPECT_EQ(offer(ann), gems);
    // Neither a wrong amount nor an unknown order uses up the real order, which pays next.
    EXPECT_TRUE(Refused(take(gems + 1, order)));
    EXPECT_TRUE(Refused(take(gems, "unknown")));
    EXPECT_EQ(take(gems, order)["GEM"], gems);
    EXPECT_TRUE(Refused(take(gems, order)));
    EXPECT_EQ(take(gems, WatchVideo(ann, "princessGEM"))["GEM"], 2 * gems);
    // Two were taken, which is the daily limit, so even a newly watched video pays nothing below.
    EXPECT_EQ(offer(ann), 0);
    EXPECT_TRUE(Refused(take(gems, WatchVideo(ann, "princessGEM"))));
}

TEST_F(Store, CheckingAGiftCodeKeepsItAndUsingItSpendsIt) {
    const Player ann = Login("ann");
    // Spaces around the code and small letters make no difference: it is found as SUPPLIES.
    const Fields code = {{"cdkey", " supplies "}};
    EXPECT_EQ(Ask(ann, "store/checkCdKey", code)["rewards"].dump(),
              R"({"GIFT_ID":9,"ITEMS":{"30001":7}})");
    EXPECT_TRUE(Refused(Ask(ann, "store/useCdKey", code, TOWER))) << "a tower would lose the items";
    EXPECT_EQ(Ask(ann, "store/useCdKey", code)["GEM"], 1);
    Restart();
    EXPECT_TRUE(Refused(Ask(ann, "store/checkCdKey", code)));
    EXPECT_TRUE(Refused(Ask(ann, "store/useCdKey", {{"cdkey", "SUPPLIES"}})));
    EXPECT_TRUE(Accepted(Ask(Login("bob"), "store/useCdKey", code)));

    EXPECT_TRUE(Refused(Ask(ann, "store/useCdKey", {{"cdkey", "NOSUCHCODE"}})));
    EXPECT_TRUE(Accepted(Ask(ann, "store/checkCdKey", {{"cdkey", "SHORTLIVED"}})));
    // START + 60 is 1799038860, the very second of "expires", and the code is already refused
    // then.
    Clock::Advance(60);
    EXPECT_TRUE(Refused(Ask(ann, "store/useCdKey", {{"cdkey", "SHORTLIVED"}})));
}

TEST_F(Store, RequestsThatRaceNeverOverdraw) {
    const Player ann = RichPlayer("ann");
    std::atomic<int> bought = 0;
    {
        std::vector<std::jthread> buyers;
        for (int buyer = 0; buyer < 16; ++buyer) {
            // All sixteen forms are alike, so Sign gives each a stamp of its own; otherwise the
            // service could refuse them as repeats.
            buyers.emplace_back([&] { bought += Buy(ann, "101")["code"] == 0; });
        }
    }
    // The threads were joined at the end of the block. 500 gems pay for two at 200 and leave 100.
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(Gems(ann), 100);
}
