/*
 * Takes the start menu and the towers through failures of each request they send, using tables of
 * steps that MeetEveryFault plays. A row holds scripts for reaching the request, sending it,
 * getting back after a failure and recognising success, together with the wrong replies to try and
 * the messages to expect. Most rows begin by logging in, and rows for the store build on that
 * script. The real-name form and the purchase in a tower need preparation that a row cannot
 * express, so they have their own tests.
 */
#include "menu/TowerMenuTest.h"
#include "outage/OutageTest.h"

namespace {

// Ends in a line break, so that further steps can be appended directly. The two scripts below do
// not, and whoever continues them has to add one.
const std::string LOG_IN = "run tests/playthroughs/steps/login.play\n";
const std::string OPEN_STORE = LOG_IN + "press StoreButton\nuntil 每日宝箱";
const std::string CLOSE_STORE = "press Store/Bg/closeBtn\nwait 0.5";

// Builds the row for a place that asks for the configuration. The goOn step serves twice: it shows
// that the game continues after a good reply, and it opens the way back, since the game must also
// continue after a bad one. The restart that follows returns to the logged-in menu, from which the
// same request can be sent again.
Wait Configuration(const std::string& name, const std::string& ask, const std::string& goOn,
                   const std::string& approach = LOG_IN) {
    const std::vector<std::string> nonsense = {
        NO_FIELDS, R"({"code": 0, "configs": {}, "userinfo": {"GEM": []}})"};
    // The wrong replies also go through Unreadable into unheeded, and a refusal is marked as
    // something this request does not mind: the configuration is optional for going on.
    return {.name = name,
            .path = "/api/app/init",
            .approach = approach,
            .ask = ask,
            .back = goOn + "\nrestart\nuntil 你已经使用",
            .success = goOn,
            .nonsense = nonsense,
            .unheeded = Unreadable(nonsense),
            .mindsRefusal = false};
}

// Boot's last reply is well-formed JSON with 100,000 arrays inside each other, so it tests depth
// and not syntax. Login logs in and restarts before it asks, and its way back is another restart.
// AccountDeletion has no list of wrong replies of its own and names only those that pass without a
// complaint. VideoLimit and VideoReward press the same button, because one purchase by video sends
// both requests. In VideoLimit a reply without fields is among the wrong ones but is left out of
// unheeded.
const Wait MENU_WAITS[] = {
    {.name = "Boot",
     .path = "/api/resVersion",
     .ask = "restart",
     .back = "press enterGameButton\nuntil 你还没有登录",
     .success = "until 你还没有登录",
     .nonsense = {R"({"versions": 7})",
                  R"({"versions": {"DefaultPackage": "1", "res_url": "nowhere"}})",
                  R"({"versions": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}"},
     .complaints = {"资源更新失败"},
     .mindsRefusal = false},
    Configuration("MenuConfiguration", "scene StartScene Assets/Res/Scenes", "press PlayButton"),
    // The 24-floor game keeps itself from its first floor on, so each new one asks first.
    Configuration("Tower24Configuration", "press PlayButton\npress 24_classic\npress okButton",
                  "press Next",
                  LOG_IN + "run tests/playthroughs/steps/new_24_classic.play\npress Next\n"
                           "restart\nuntil 你已经使用"),
    Configuration("Tower50Configuration", "press PlayButton\npress 50_classic", "press Next"),
    {.name = "Login",
     .path = "/api/app/login",
     .approach = LOG_IN + "restart\nuntil 你已经使用",
     .ask = "press QQLoginButton",
     .back = "restart\nuntil 你已经使用",
     .success = "wait 0.5\nuntil 你已经使用",
     .nonsense = {NO_FIELDS, R"({"code": 0, "uid": "7", "openid": "o", "sid": "s"})"},
     .complaints = {"登录失败", "请稍后重试"}},
    {.name = "AccountDeletion",
     .path = "/api/app/accountDelete",
     .approach = LOG_IN + "press AccountPanelButton",
     .ask = "press DeleteAccountButton\npress okButton",
     .success = "until 注销账号成功",
     // An empty reply has an alert of its own.
     .unheeded = {"<html>", MISTYPED_CODE}},
    {.name = "Achievements",
     .path = "/api/achievement/sync",
     .approach = LOG_IN + "press AchievementButton",
     .ask = "press syncBtn\npress okButton",
     .success = "until 晶阁24层成就同步成功",
     .nonsense = {MISTYPED_GEMS, R"({"code": 0, "achievement": {"1": {"ts": "now"}}})"},
     .complaints = {"异常", "同步失败"},
     .unheeded = Unreadable({MISTYPED_GEMS})},
    {.name = "StoreList",
     .path = "/api/store/list",
     .ask = "press StoreButton",
     .back = CLOSE_STORE,
     .success = "until 每日宝箱",
     .nonsense = {R"({"code": 0, "list": {"gem": [{"id": 1}]}})", R"({"code": 0, "help": 7})"},
     .unheeded =
         Unreadable({R"({"code": 0, "list": {"gem": [{"id": 1}]}})", R"({"code": 0, "help": 7})"})},
    {.name = "GiftCode",
     .path = "/api/store/useCdKey",
     .approach = OPEN_STORE,
     .ask = "press cdkey_button\ntype WELCOME\npress okButton",
     .success = "until 300",
     .nonsense = {MISTYPED_GEMS},
     .unheeded = Unreadable({MISTYPED_GEMS})},
    {.name = "VideoLimit",
     .path = "/api/store/check",
     .approach = OPEN_STORE,
     .ask = "press item_2/priceButton",
     .success = "until 购买成功",
     .nonsense = {NO_FIELDS, R"({"code": 0, "canShow": "yes"})"},
     .unheeded = Unreadable({R"({"code": 0, "canShow": "yes"})"})},
    {.name = "VideoReward",
     .path = "/api/store/adShow",
     .approach = OPEN_STORE,
     .ask = "press item_2/priceButton",
     .success = "until 购买成功",
     .nonsense = {MISTYPED_GEMS},
     .unheeded = Unreadable({MISTYPED_GEMS})},
    {.name = "FreeGems",
     .path = "/api/store/adFreeGEMGet",
     .approach = OPEN_STORE + "\nuntil 公主送免费",
     .ask = "press princessBtn",
     .back = "restart\nuntil 你已经使用\npress StoreButton\nuntil 公主送免费",
     .success = "until 获得",
     .nonsense = {MISTYPED_GEMS},
     .unheeded = Unreadable({MISTYPED_GEMS})},
};

// The approach only fills in the form, so that the commit button alone sends the request and can
// be pressed again with the same input.
const Wait REAL_NAME{.path = "/api/idcard/verify",
                     .approach =
                         "press nameInput\ntype 林岚\npress idCardInput\ntype 110101199003070011",
                     .ask = "press commitButton",
                     .success = "until 实名验证成功",
                     .nonsense = {NO_FIELDS, R"({"code": 0, "idCard": 1, "name": 2})"},
                     .complaints = {"异常", "实名验证失败"}};

// Success includes confirming the purchase and closing the store, because the test checks
// afterwards that the hero can move.
const Wait PURCHASE{.path = "/api/store/buy",
                    .approach = "press storeButton",
                    .ask = "press item_12/priceButton",
                    .success = "until 黄钥匙 +5\npress okButton\n" + CLOSE_STORE,
                    .nonsense = {MISTYPED_GEMS},
                    .unheeded = Unreadable({MISTYPED_GEMS})};

using MenuOutage = OutageTest<TowerMenuTest>;

TEST_P(MenuOutage, IsToldAndCanBeTriedAgain) {
    MeetEveryFault(GetParam());
}

// One test is made for each row, so a failure in one request does not keep the others from being
// tried.
INSTANTIATE_TEST_SUITE_P(, MenuOutage, testing::ValuesIn(MENU_WAITS));

TEST_F(MenuOutage, AtTheRealNameForm) {
    // The form replaces the menu only once the configuration asks for it, so this must come before
    // the first fault.
    Configure(R"({"idCardVerify": true})");
    MeetEveryFault(REAL_NAME);
}

TEST_F(MenuOutage, AtAPurchaseInATowerCostsNothingAndFreesTheHero) {
    // The gems come first, since the code is redeemed in the store of the start menu, and the
    // climb then leads to a floor where the tower's store is open.
    LogInWithGems();
    ClimbToFirstFloor();
    MeetEveryFault(PURCHASE);
    // The 300 gems less the price of 80 for one successful purchase. Had a single failed attempt
    // been charged too, only 140 would be left.
    EXPECT_EQ(Data().GEM, 220);
    EXPECT_TRUE(HeroIsFree());
}

} // namespace
