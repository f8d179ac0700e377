/*
 * Checks how requests to the service are signed, stamped and queued, and what the game does with
 * replies it cannot use. Tests talk to the embedded service or to a loopback server that takes its
 * place once the url in ServiceSettings points to it. A test sends, plays a wait to let the
 * replies come in, and then looks at what the callbacks and hooks collected. The tests of stamps
 * rest on one rule: the service takes an identical signed request once, so alike requests need a
 * different second each.
 */
#include "MenuTest.h"
#include "core/SelfSDK.h"
#include "loopback/LoopbackServer.h"
#include "platform/base/Clock.h"
#include "platform/base/Digest.h"
#include "platform/base/Time.h"
#include "platform/engine/Stage.h"
#include "services/InitConfigs.h"
#include "services/MainGameHooks.h"
#include "services/SelfSDK.h"
#include "services/ServiceClient.h"
#include "services/ServiceSettings.h"
#include "services/TimeStamps.h"

#include <cmath>
#include <numeric>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

class ProtocolTest : public MenuTest {
protected:
    /// From now on every request gets this reply.
    void AnswerWith(int status, const std::string& body) {
        // Calling this again destroys the former server before the new one is made, so the url has
        // to be set anew each time.
        peer.emplace();
        // Status and body are captured by value, because the handler is still called long after
        // this function has returned.
        peer->Routes().Post(".*", [=](const auto&, httplib::Response& response) {
            response.status = status;
            response.body = body;
            response.set_header("Date", "Sun, 09 Sep 2001 01:46:40 GMT");
        });
        ServiceSettings::Instance().url = peer->Url();
    }

    // Empty until a test needs a server of its own; it then lives as long as the fixture.
    std::optional<LoopbackServer> peer;
};

TEST_F(ProtocolTest, SignatureCoversTheTextFieldsInByteOrderAndLowerCase) {
    Files::Write(Device::DataDir() + "/upload", "bytes");
    ServiceForm form;
    form.Set("uid", 5).Set("GEM_num", 0.5).Set("_appid", 1002).Set("text", "a&b=c");
    // Neither the blob nor the uploaded file appears in the signed text below.
    form.SetBytes("blob", "unsigned").Set(ServiceForm::UPLOAD_FILE, Device::DataDir() + "/upload");
    const std::vector<HttpField> parts = form.CreatePostData(1003, "K", 1799038800);

    EXPECT_EQ(parts.front().value, "bytes");
    EXPECT_EQ(parts.at(1).name, "GEM_num");
    // Fields are sorted by their names as sent, where capitals come before the underscore and the
    // underscore before small letters: GEM_num, _appid, _ts, channel. Sorted after lowering,
    // gem_num would follow channel. Values go in unescaped and keep their case, and the _appid set
    // on the form is signed in place of the 1003 passed in.
    EXPECT_EQ(parts.back().value,
              Digest::Md5(fmt::format("appkey=K&gem_num=0.5&_appid=1002&_ts={}&channel=OpenQQ&"
                                      "packagename={}&system=Linux&text=a&b=c&uid=5&version={}",
                                      1799038800, Device::AppIdentifier(), Device::AppVersion())));
    // The stamp is not for the caller to set: a form that already has one throws instead of
    // sending two.
    EXPECT_ANY_THROW(form.Set("_ts", 1).CreatePostData(1003, "K", 1799038800));
}

TEST_F(ProtocolTest, ServerClockFollowsTheServiceAcrossAnAbsence) {
    Play("away 3600\nwait 2");
    EXPECT_NEAR(static_cast<double>(Data().GetServerTimeStamp()), Clock::Now(), 1.5);

    const std::int64_t before = Data().GetServerLastTimeStamp();
    // Nine digits and zero are passed over silently, while ten characters that are no number
    // throw. None of the three may change the stamp that was last taken.
    Data().SetServerTimeStamp("123456789");
    Data().SetServerTimeStamp(0);
    EXPECT_ANY_THROW(Data().SetServerTimeStamp("ten letter"));
    EXPECT_EQ(Data().GetServerLastTimeStamp(), before);
}

TEST_F(ProtocolTest, ServerClockCountsTheTimeThatHasReallyPassed) {
    // No reply may set the clock meanwhile.
    ServiceSettings::Instance().url = "http://127.0.0.1:1";
    // The address is dead, so the menu's own requests may log errors; ErrorsOf collects them, here
    // and in the waits below.
    ErrorsOf("wait 0.1");
    // The pairs run on from one another. Half a second after the first stamp the clock still reads
    // the same; half a second after the second stamp, one whole second after the first, it has
    // moved on by one.
    const std::pair<std::int64_t, std::int64_t> halfASecondOn[] = {{1'700'000'000, 1'700'000'000},
                                                                   {1'700'000'001, 1'700'000'002}};
    for (const auto& [given, read] : halfASecondOn) {
        Data().SetServerTimeStamp(given);
        ErrorsOf("wait 0.5");
        EXPECT_EQ(Data().GetServerTimeStamp(), read) << given;
    }

    Data().SetServerTimeStamp(1'700'000'000);
    ErrorsOf("away 3600");
    EXPECT_EQ(Data().GetServerTimeStamp(), 1'700'003'600);
    // The last stamp stays as it was given; the running time is worked out from it, here 3600
    // seconds later.
    EXPECT_EQ(Data().GetServerLastTimeStamp(), 1'700'000'000);
}

TEST_F(ProtocolTest, FailedStatusStillSetsTheClockAndEachFamilyReportsItsOwnWay) {
    AnswerWith(500, "");
    // The callback means a completed purchase, so running it after a failure is an error in
    // itself.
    Runekeep::SelfSDK::Instance().StoreBuy(1, {Unowned, [] { ADD_FAILURE(); }});
    EXPECT_THAT(ErrorsOf("until 服务器异常, Code: 500"), ElementsAre(HasSubstr("/api/store/buy")));
    // The value of the Date header that AnswerWith sends, in Unix seconds: the clock is taken from
    // the header even though the status is 500.
    EXPECT_EQ(Data().GetServerLastTimeStamp(), 1'000'000'000);
    EXPECT_TRUE(Stage::Find("loadingImage"));

    std::string seen;
    MainGameHooks::Instance().showTip = {Unowned, [&](const std::string& text) { seen += text; }};
    MainGameHooks::Instance().closeLoading = {Unowned, [&] { seen += ", closed"; }};
    ServiceClient(GameFamily::MainGame()).StoreBuy(1, {Unowned, [] { ADD_FAILURE(); }});
    ErrorsOf("wait 0.1");
    // The main game reports through its hooks instead, first the tip and then the closing of the
    // spinner, where the tower's spinner above is still on the stage.
    EXPECT_EQ(seen, "服务器异常, Code: 500, closed");
}

TEST_F(ProtocolTest, OnlyTheEmbeddedServiceSpeaksForThePlayersDisk) {
    struct Case {
        const char* name;
        bool isShared;
        int status; // none: nobody listens
        const char* told;
    };
    // Statuses 507 and 503 get a text about the player's own files just when the service is the
    // embedded one. From a shared service the same numbers are plain server errors, since its disk
    // is not the player's.
    const Case cases[] = {
        {"its own service cannot store", false, 507, "无法保存数据，请检查磁盘空间和文件夹权限"},
        {"a shared service cannot store", true, 507, "服务器异常, Code: 507"},
        {"its own service fails", false, 500, "服务器异常, Code: 500"},
        {"its own service's file is damaged", false, 503, "账号数据已损坏，无法读取"},
        {"a shared service is unavailable", true, 503, "服务器异常, Code: 503"},
        {"no service listens", false, 0, "服务器异常, Error"},
    };
    std::string seen;
    // Assigns rather than appends, so each case sees its own tip and not those before it.
    MainGameHooks::Instance().showTip = {Unowned, [&](const std::string& text) { seen = text; }};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ServiceSettings::Instance().isShared = each.isShared;
        if (each.status == 0) {
            ServiceSettings::Instance().url = "http://127.0.0.1:1";
        } else {
            AnswerWith(each.status, "{}");
        }
        ServiceClient(GameFamily::MainGame()).StoreBuy(1, {Unowned, [] { ADD_FAILURE(); }});
        ErrorsOf("wait 0.1");
        EXPECT_EQ(seen, each.told);
    }
}

TEST_F(ProtocolTest, BossReportThatGetsNoAnswerCallsBackFalse) {
    std::vector<bool> answers;
    for (const int status : {500, 200}) {
        AnswerWith(status, "no envelope");
        Deepward::SelfSDK::Instance().WorldBossCombat(
            1, "key", 10, false, "", {Unowned, [&](bool counted) { answers.push_back(counted); }});
        ErrorsOf("wait 0.05");
    }
    // Unlike a purchase, this report calls back on failure too, both for a failed status and for a
    // good status with an unreadable body.
    EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(ProtocolTest, NonsenseGivesATipClosesTheSpinnerAndReleasesTheCaller) {
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // Some of these fail late: the fourth has a message that is no text, and others say code 0 but
    // carry a GEM that is a word or, at 1e30, beyond a 64-bit integer. The last is valid JSON with
    // arrays nested 100 deep.
    const std::vector<std::string> replies = {"",
                                              "<html>",
                                              "{}",
                                              R"({"code": 1, "msg": 7})",
                                              R"({"code": 0, "GEM": "many"})",
                                              R"({"code": 0, "GEM": 1e30})",
                                              R"({"code": 0, "x": )" + deep + "}"};
    std::string seen;
    MainGameHooks::Instance().showTip = {Unowned, [&](const std::string& text) { seen += text; }};
    MainGameHooks::Instance().closeLoading = {Unowned, [&] { seen += "closed, "; }};
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        seen.clear();
        AnswerWith(200, reply);
        Deepward::SelfSDK::Instance().WorldBossCombat(
            1, "key", 10, false, "",
            {Unowned, [&](bool counted) { seen += counted ? ", counted" : ", released"; }});
        ErrorsOf("wait 0.05");
        // Each step once and in this order: the spinner closes, the tip shows, the caller is
        // released with false.
        EXPECT_EQ(seen, "closed, 服务器异常, 请稍后重试, released");
        EXPECT_EQ(Data().GEM, 0);
    }
}

TEST_F(ProtocolTest, TheTowersOnlyLogRepliesThatCannotBeRead) {
    // The check of a video's free gems runs in the background, in the middle of play.
    for (const std::string reply :
         {"", "<html>", R"({"code": 0})", R"({"code": 0, "freeGEM": "many"})"}) {
        SCOPED_TRACE(reply);
        AnswerWith(200, reply);
        Runekeep::SelfSDK::Instance().StoreADFreeGEMCheck(0.5, "USD", 8, "net");
        Runekeep::InitConfigs::Instance().DoInit({Unowned, [](const Json&) { ADD_FAILURE(); }});
        // Contains is enough here, because the start-up request made alongside may log an error of
        // its own.
        EXPECT_THAT(ErrorsOf("wait 0.05"), Contains(HasSubstr("/api/store/adFreeGEMCheck")));
        EXPECT_FALSE(Sees("异常"));
        EXPECT_FALSE(Data().princessGEMstatus);
    }
}

TEST_F(ProtocolTest, EachSharedServerGetsAPlatformIdOfItsOwn) {
    // Builds a form as if for this address and returns the id it would send. The field has to be
    // present, since the search result is used unchecked.
    const auto idSentTo = [](const std::string& url) {
        ServiceSettings::Instance().url = url;
        const auto parts = ServiceForm().WithPlatformIds("secret", "").CreatePostData(1003, "K", 0);
        return std::ranges::find(parts, "platform_openid", &HttpField::name)->value;
    };
    // While the service is not shared, the address plays no part in the id, so a new port does not
    // lose the account.
    EXPECT_EQ(idSentTo("http://127.0.0.1:1"), idSentTo("http://127.0.0.1:2"));

    ServiceSettings::Instance().isShared = true;
    // For a shared service the id depends on the address: the same at each visit, different
    // between servers, and without the raw id in it.
    EXPECT_EQ(idSentTo("https://one.example"), idSentTo("https://one.example"));
    EXPECT_NE(idSentTo("https://one.example"), idSentTo("https://two.example"));
    EXPECT_THAT(idSentTo("https://one.example"), testing::Not(HasSubstr("secret")));
}

TEST_F(ProtocolTest, AlikeRequestsInOneSecondAreEachTaken) {
    LogIn();
    Runekeep::SelfSDK& client = Runekeep::SelfSDK::Instance();
    client.UseCdKey("WELCOME", nullptr);
    Play("wait 1");
    int bought = 0;
    for (int purchase = 0; purchase < 3; ++purchase) {
        // The three purchases have the same fields and the same second, so with equal stamps they
        // would have equal signatures and the service would take one of them.
        client.StoreBuy(11, {Unowned, [&] { ++bought; }});
    }
    EXPECT_THAT(ErrorsOf("wait 1"), testing::IsEmpty());
    EXPECT_EQ(bought, 3);
    // The code gave 300 gems and each purchase costs 20, so three leave 240; a lost or doubled
    // purchase would show.
    EXPECT_EQ(Data().GEM, 300 - 3 * 20);
}

TEST_F(ProtocolTest, ALoginRepeatedAfterTheClockWasSetBackIsTaken) {
    std::vector<std::string> outcomes;
    const auto logIn = [&] {
        Runekeep::SelfSDK::Instance().Login(
            {.platform = "QQ", .platform_openid = std::string(32, 'a')},
            {Unowned, [&](const std::string& outcome) { outcomes.push_back(outcome); }});
        EXPECT_THAT(ErrorsOf("wait 0.1"), testing::IsEmpty());
    };
    // The service shares the clock, so it is set back too.
    const double start = std::floor(Clock::Now()) + 10;
    Clock::UseVirtual(start);
    logIn();
    Play("wait 5");
    logIn();
    Clock::UseVirtual(start);
    // The clock reads the second of the first login again and the fields are the same, so this
    // login needs another stamp to be taken.
    logIn();
    // Each login reports twice, first that it is under way and then with an empty text for
    // success.
    EXPECT_THAT(outcomes, ElementsAre("登录中..", "", "登录中..", "", "登录中..", ""));
}

TEST_F(ProtocolTest, AnAlikeLoginIsTakenHoweverOftenTheClockWasSetBack) {
    struct Case {
        const char* name;
        double every;
        int logins;
        double setBack;
        /// Seconds between set-backs, the first after as many.
        double period;
        bool isOnce;
    };
    // The third case shows why some logins wait. Its clock stays within 1,000 seconds, and with
    // 870 more in reach on either side there are 1,000 + 2 * 870 = 2,740 stamps for 5,000 logins.
    const Case cases[] = {
        {"one every 10 s, set back 900 s every 900 s", 10, 6 * 90, 900, 900, false},
        {"one a minute, set back 600 s every 600 s", 60, 70, 600, 600, false},
        {"one a second, set back 1,000 s every 1,000 s", 1, 5000, 1000, 1000, false},
        {"one a second, set back 1,500 s once after 2,000 s", 1, 5000, 1500, 2000, true},
        // By more than the service's window.
        {"one a second, set back 1,000 s once after 1,000 s", 1, 2000, 1000, 1000, true},
    };
    char openId = 'a';
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Each its own login, so that none is alike to those of another case.
        const PlatformLogin login{.platform = "QQ", .platform_openid = std::string(32, openId++)};
        std::map<std::string, int> outcomes;
        // The service shares the clock, so it is set back too.
        const double start = std::floor(Clock::Now()) + 10;
        for (int sent = 0; sent < each.logins; ++sent) {
            const double elapsed = sent * each.every;
            // In the first case login 90 comes after 900 seconds, which makes one set-back and
            // puts the clock at start again. In the fourth, elapsed 2,000 less 1,500 puts it at
            // start + 500, and from then on it stays 1,500 behind.
            const double setBacks =
                each.isOnce ? (elapsed >= each.period ? 1 : 0) : std::floor(elapsed / each.period);
            Clock::UseVirtual(start + elapsed - setBacks * each.setBack);
            Runekeep::SelfSDK::Instance().Login(
                login, {Unowned, [&](const std::string& outcome) { ++outcomes[outcome]; }});
            ErrorsOf("wait 0");
            // The frame just played has already moved the clock by Time::DELTA, so the rest of the
            // interval is what remains.
            Clock::Advance(each.every - Time::DELTA);
        }
        // Those that wait for a free second are answered later.
        const auto answered = [&] {
            // Leaves out the notes that a login is under way but counts failures, so a refused
            // login ends the waiting and then shows up in the comparison.
            return std::accumulate(
                outcomes.begin(), outcomes.end(), 0, [](int sum, const auto& outcome) {
                    return sum + (outcome.first == "登录中.." ? 0 : outcome.second);
                });
        };
        // The limit of 3600 rounds makes a login that is never answered a failed test and not an
        // endless one.
        for (int second = 0; answered() < each.logins && second < 3600; ++second) {
            ErrorsOf("wait 1");
        }
        EXPECT_THAT(outcomes, ElementsAre(Pair("", each.logins), Pair("登录中..", each.logins)));
    }
}

TEST_F(ProtocolTest, NoRequestLeavesWithAStampThatWentStaleWhileItWaitedInLine) {
    // Alike logins twice a second spend every second within reach, and then each waits for a free
    // one; the requests in line behind them wait as long.
    constexpr int LOGINS = 4000;
    std::map<std::string, int> outcomes;
    int configured = 0;
    // Two a second, 4,000 logins take 2,000 seconds. With 870 seconds in reach on either side
    // there are about 3,740 stamps, so the last logins are bound to wait.
    for (int sent = 0; sent < LOGINS; ++sent) {
        Runekeep::SelfSDK::Instance().Login(
            {.platform = "QQ", .platform_openid = std::string(32, 'a')},
            {Unowned, [&](const std::string& outcome) { ++outcomes[outcome]; }});
        // Queued right behind each login, so it is held up whenever that login waits, and would go
        // stale if it were stamped on joining the line.
        Runekeep::InitConfigs::Instance().DoInit({Unowned, [&](const Json&) { ++configured; }});
        ErrorsOf("wait 0");
        Clock::Advance(0.5 - Time::DELTA);
    }
    for (int second = 0; outcomes[""] + configured < 2 * LOGINS && second < 3600; ++second) {
        // Jumps a second and plays one frame, which is far quicker than playing all the frames of
        // that second.
        Clock::Advance(1 - Time::DELTA);
        ErrorsOf("wait 0");
    }
    EXPECT_THAT(outcomes, ElementsAre(Pair("", LOGINS), Pair("登录中..", LOGINS)));
    EXPECT_EQ(configured, LOGINS);
}

TEST_F(ProtocolTest, OnlyARequestThatTheServiceTakesOnceWalksFromTheClock) {
    // The menu polls the clock on its own, so only the number of each kind is known.
    std::map<std::string, std::vector<std::int64_t>> stamps;
    peer.emplace();
    peer->Routes().Post(".*", [&](const httplib::Request& request, httplib::Response& response) {
        // Kept by path in order of arrival, so each kind of request can be judged apart from the
        // others.
        stamps[request.path].push_back(std::stoll(request.get_param_value("_ts")));
        response.body = R"({"code": 1, "msg": ""})";
    });
    ServiceSettings::Instance().url = peer->Url();
    const std::int64_t now = Utils::GetTimeStamp();
    for (int times = 0; times < 3; ++times) {
        Runekeep::InitConfigs::Instance().GetServerTimeStamp();
        Runekeep::InitConfigs::Instance().DoInit(nullptr);
        ServiceClient(GameFamily::MainGame()).StoreBuy(1, nullptr);
    }
    ErrorsOf("wait 0");
    EXPECT_THAT(stamps["/timestamp.php"], testing::Each(now));
    EXPECT_THAT(stamps["/api/app/init"], ElementsAre(now, now, now));
    // The purchases step outwards from the clock, one ahead and then one behind, while the
    // start-up request and the clock poll simply repeat the same second.
    EXPECT_THAT(stamps["/api/store/buy"], ElementsAre(now, now + 1, now - 1));

    // Once every second within reach of the clock is given, an alike request waits for the next
    // one, and holds those in line behind it.
    constexpr int IN_REACH = 2 * 870 + 1;
    // Three seconds are spent already, so of these 1,739 purchases the first 1,738 use up the
    // range from now - 870 to now + 870, and the last finds none free.
    for (int buy = 3; buy <= IN_REACH; ++buy) {
        ServiceClient(GameFamily::MainGame()).StoreBuy(1, nullptr);
    }
    Runekeep::InitConfigs::Instance().DoInit(nullptr);
    stamps.clear();
    ErrorsOf("wait 0");
    EXPECT_THAT(stamps["/api/store/buy"], SizeIs(IN_REACH - 3));
    // The outward walk takes the second ahead before the one behind, so the far end behind the
    // clock is the last to be given.
    EXPECT_EQ(stamps["/api/store/buy"].back(), now - 870);
    stamps.clear();
    // Not yet a full second, so nothing may leave: neither the waiting purchase nor the start-up
    // request behind it.
    ErrorsOf("wait 0.9");
    EXPECT_THAT(stamps["/api/store/buy"], testing::IsEmpty());
    EXPECT_THAT(stamps["/api/app/init"], testing::IsEmpty());
    ErrorsOf("wait 0.2");
    // With the clock one second on, now + 871 has come within reach.
    EXPECT_THAT(stamps["/api/store/buy"], ElementsAre(now + 871));
    EXPECT_THAT(stamps["/api/app/init"], ElementsAre(now + 1)) << "stamped as it left";
}

TEST_F(ProtocolTest, WrongKeyBuysNothing) {
    LogIn();
    // Changed after the login, so that the login succeeds and the code is what gets signed with
    // the wrong key.
    ServiceSettings::Instance().towerAppKey = "wrongkey";
    Runekeep::SelfSDK::Instance().UseCdKey("WELCOME", {Unowned, [](auto&) { ADD_FAILURE(); }});
    ErrorsOf("wait 0.1");
    EXPECT_EQ(Data().GEM, 0);
}

TEST_F(ProtocolTest, UnreadableRepliesChangeNothing) {
    LogIn();
    Play("wait 1");
    const int uid = Data().uid;
    // Two of these say code 0 and yet are unusable. The one with uid 9 must not replace the
    // player's uid in passing, which the last check makes sure of.
    for (const char* reply : {"<html>", "[]", R"({"code": "0"})", R"({"code": 0, "uid": 9})",
                              R"({"code": 0, "configs": 3})"}) {
        SCOPED_TRACE(reply);
        AnswerWith(200, reply);
        std::string status;
        Runekeep::InitConfigs::Instance().DoInit({Unowned, [](auto&) { ADD_FAILURE(); }});
        Runekeep::SelfSDK::Instance().Login({}, {Unowned, [&](auto& text) { status = text; }});
        // One error for the start-up request and one for the login.
        EXPECT_THAT(ErrorsOf("wait 0.05"), SizeIs(2));
        EXPECT_EQ(status, "登录失败，请过会重试");
        EXPECT_EQ(Data().uid, uid);
    }
}

} // namespace
