/*
 * Drives the game service over HTTP and checks what it accepts, what it refuses and what it leaves
 * in its data folder. The usual test signs fields, posts them and reads the reply's code, while
 * Dump taken before and after shows that a refusal changed nothing. Send posts fields as they
 * stand, so a signed request can be spoilt or repeated; Ask signs first. Time comes from the
 * virtual Clock, which lets tests hit the exact edge of a window. Code 3 is a bad signature, an
 * unfit stamp or a copy, 4 a wrong login, 5 a busy service, 503 a damaged database and 507 a disk
 * that takes no writes.
 */
#include "ServiceTest.h"

#include "platform/base/Clock.h"
#include "platform/base/Digest.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/net/StampWindow.h"
#include "server/Form.h"
#include "server/HttpServer.h"
#include "server/Service.h"
#include "support/ClosedFolder.h"
#include "support/FullDisk.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>
#include <functional>

using testing::HasSubstr;
using testing::Not;

// The two path helpers look at the disk and not at the service, so they can be used after
// service_.reset() as well.
class Protocol : public ServiceTest {
protected:
    /// The game starts on what needs no database: the resource version and the time.
    void ExpectStartAnswered() const {
        // This request goes out unsigned and must still be answered, while the one for the time
        // below has to be signed for TOWER.
        EXPECT_TRUE(Send("/api/resVersion", {{"resVersion", ""}})["versions"].is_object());
        const Fields form = Sign({}, TOWER);
        EXPECT_EQ(httplib::Client(url_)
                      .Post("/timestamp.php", httplib::Params(form.begin(), form.end()))
                      ->status,
                  200);
    }

    /// The bytes of the transactions that SQLite's log beside the database holds.
    std::uintmax_t LoggedBytes() const {
        // On failure file_size returns the largest uintmax_t, so a missing log has to be turned
        // into 0 by hand. A missing log is normal: SQLite deletes it when the last connection
        // closes cleanly.
        std::error_code none;
        const std::uintmax_t bytes = std::filesystem::file_size(DatabasePath() + "-wal", none);
        return none ? 0 : bytes;
    }

    std::string DatabasePath() const { return data_ / "service/service.db"; }
};

// Names are sorted as sent and put in lower case only afterwards. In bytes "GEM_num" comes before
// "_appid" because 'G' is 0x47 and '_' is 0x5F; lowering first would make it 'g', 0x67, and swap
// the two. The key goes in front, and neither the "hash" field nor the uploaded file takes part.
// The '&' inside "a&b=丙" stays as it is, so values must not be URL-encoded before hashing.
TEST(Signature, TakesNamesInByteOrderAndLowerCaseAndValuesUnescaped) {
    const Server::Form form{
        {{"uid", "5"}, {"_appid", "1003"}, {"GEM_num", "7"}, {"name", "a&b=丙"}, {"hash", "x"}},
        {{"_uploadFile", "bytes"}}};
    EXPECT_EQ(form.Signature("k3y"),
              Digest::Md5("appkey=k3y&gem_num=7&_appid=1003&name=a&b=丙&uid=5"));
}

TEST_F(Protocol, TellsTheTimeInTheBodyAndInEveryDateHeader) {
    // The fraction shows that time is cut and not rounded: 1.9 seconds after 1799038800 must read
    // 1799038801, not 1799038802.
    Clock::Advance(1.9);
    const Fields form = Sign({}, TOWER);
    httplib::Client client(url_);
    const auto time = client.Post("/timestamp.php", httplib::Params(form.begin(), form.end()));
    EXPECT_EQ(time->body, "1799038801");
    EXPECT_EQ(time->get_header_value("Date"), "Mon, 04 Jan 2027 05:00:01 GMT");
    // An unknown path must carry the virtual time in its header too, so the date cannot be set
    // only where a route answers.
    const auto missing = client.Post("/api/nothing", httplib::Params{{"a", "b"}});
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(missing->get_header_value("Date"), "Mon, 04 Jan 2027 05:00:01 GMT");
}

TEST_F(Protocol, ServesThePackageItNamesAndThePicturesButNothingElse) {
    Server::ServiceOptions options = Options();
    options.contentDir = data_ / "content";
    // Without the recursive option this copies the folder's own files but not what lies in its
    // subfolders. Working on a copy keeps the picture written next out of the content that other
    // tests use.
    std::filesystem::copy(Options().contentDir, options.contentDir);
    Files::Write(options.contentDir + "/gameres/Deepward/Enemies/bat.png", "picture");
    Server::Service service(options, keys_);
    // Declared after the service it serves, so it is destroyed first.
    const Server::HttpServer http(service, {});
    // Send and Ask post to url_, so from here on they reach this second server and not the
    // fixture's own.
    url_ = http.Url();

    const Json versions = Send("/api/resVersion", {{"resVersion", "old"}})["versions"];
    ASSERT_EQ(versions["res_url"], url_ + "/res");
    EXPECT_EQ(Ask(Guest(), "app/init")["configs"]["CDN"], url_ + "/gameres/Deepward/");

    httplib::Client client(url_);
    const Json manifest = Json::parse(client.Get("/res/manifest.json")->body);
    EXPECT_EQ(manifest["version"], versions["DefaultPackage"]);
    const auto file = manifest["files"].begin();
    // The game learns file names and hashes from the manifest, so the hash has to match the bytes
    // as served, not merely as stored.
    EXPECT_EQ((*file)["sha256"], Digest::Sha256(client.Get("/res/" + file.key())->body));
    EXPECT_EQ(client.Get("/gameres/Deepward/Enemies/bat.png")->body, "picture");

    // These paths try to leave the served folders by "..", by its encoded form, by a second slash
    // and by a zero byte, and the last names a folder instead of a file. Any status from 400 up
    // will do, so the way of refusing may change.
    for (const char* path :
         {"/gift-codes.json", "/gameres/../gift-codes.json", "/gameres/%2e%2e/app-keys.json",
          "/res/../service/app-keys.json", "/res/manifest.json%00", "/res//etc/passwd", "/res/"}) {
        EXPECT_GE(client.Get(path)->status, 400) << path;
    }
}

// One form holds enough fields for all the paths, so a refusal has to come from the signature or
// the login and not from a missing field. The signature is judged before the login: a forged form
// gives 3, and a well signed one with the wrong sid gives 4.
TEST_F(Protocol, ABadSignatureOrAForeignLoginChangesNothingOnAnyPath) {
    const Player ann = RichPlayer("ann");
    const Player bob = Login("bob");
    Fields form = {
        {"store_id", "101"}, {"cdkey", "SUPPLIES"},   {"rolename", "安"},
        {"useGEM", "0"},     {"achievement", "{}"},   {"order_id", "o"},
        {"ad_from", "x"},    {"boss_config_id", "1"}, {"boss_key", "20270104"},
        {"combat_hp", "1"},  {"use_gem", "0"},        {"limit", "1"},
        {"gem", "30"},       {"GEM_num", "1"},        {"level", "1"},
        {"save_id", "1"},    {"errorMsg", "e"},       {"save_data", std::string(1024, 's')}};
    form.merge(Identity("ann"));
    // Neither merge nor insert replaces a name that is already there, so the values listed above
    // win over those of the identity and the login.
    form.insert(ann.begin(), ann.end());
    const auto with = [](Fields fields, const std::string& name, const std::string& value) {
        fields[name] = value;
        return fields;
    };
    const std::string before = Dump();

    const auto expectSignatureChecked = [&](const std::string& path) {
        // Three ways to break a signature: an empty hash, a field changed after signing, and an
        // _appid that does not go with the key used for signing.
        for (const Fields& forged : {with(Sign(form), "hash", ""), with(Sign(form), "level", "2"),
                                     Sign(with(form, "_appid", "1007"), TOWER)}) {
            EXPECT_EQ(Send(path, forged)["code"], 3) << path;
        }
    };
    // For these paths only the signature is tried; the loop below also tries a foreign sid, on
    // paths that insist on the player's own.
    for (const char* path : {"/timestamp.php", "/api/app/init", "/api/app/login", "/api/ad/finish",
                             "/api/idcard/verify", "/api/idcard/verifyRecord"}) {
        expectSignatureChecked(path);
    }
    for (const std::string path :
         {"app/accountDelete",    "app/setRoleName",    "achievement/sync",   "ad/start",
          "store/list",           "store/buy",          "store/check",        "store/adShow",
          "store/adFreeGEMCheck", "store/adFreeGEMGet", "store/checkCdKey",   "store/useCdKey",
          "worldboss/list",       "worldboss/rank",     "worldboss/combat",   "worldboss/getReward",
          "cloudsave/get",        "cloudsave/upload",   "cloudsave/download", "uploadSave"}) {
        expectSignatureChecked("/api/" + path);
        // Bob's sid is a live one, but the form carries ann's uid, so the service must check that
        // the two belong together and not only that the sid exists.
        EXPECT_EQ(Ask(with(form, "sid", bob.at("sid")), path)["code"], 4) << path;
        // A sid that holds SQL text must be compared as plain text and match no login.
        EXPECT_EQ(Ask(with(form, "sid", "' OR 1=1 --"), path)["code"], 4) << path;
    }
    EXPECT_EQ(Dump(), before);
}

// Each row is signed once and sent twice, so both requests carry the same hash and stamp. The
// first must be accepted and the second refused with the database unchanged.
TEST_F(Protocol, ACopyOfARequestThatActsIsRefusedAndChangesNothing) {
    const Player ann = RichPlayer("ann");
    const Player bob = Login("bob");
    Ask(bob, "ad/start", {{"order_id", "video"}, {"ad_from", "DW_GemShopAd_112"}});
    const std::string boss = "20270104";
    // The order of the rows matters: bob's account is deleted last, after the rows that need his
    // login. The number at the end of a row picks the app whose key signs it.
    const std::vector<std::tuple<std::string, Player, Fields, int>> requests = {
        {"store/buy", ann, {{"store_id", "101"}}, MAIN},
        {"store/useCdKey", ann, {{"cdkey", "SUPPLIES"}}, MAIN},
        {"store/adShow", bob, {{"store_id", "112"}, {"gem", "7"}}, MAIN},
        {"ad/start", bob, {{"order_id", "another"}, {"ad_from", "princessGEM"}}, MAIN},
        {"worldboss/combat",
         ann,
         {{"boss_config_id", "1"}, {"boss_key", boss}, {"combat_hp", "5"}, {"use_gem", "0"}},
         MAIN},
        {"cloudsave/upload", ann, {{"level", "1"}, {"save_data", std::string(1024, 's')}}, MAIN},
        {"achievement/sync", ann, {{"achievement", R"({"1": {"ts": 5}})"}}, TOWER},
        {"app/setRoleName", ann, {{"rolename", "安"}, {"useGEM", "0"}}, MAIN},
        {"app/login", {{"device_id", "device"}}, Identity("cat"), TOWER},
        {"app/accountDelete", bob, Identity("bob"), TOWER},
    };
    // Taken by value, since the login is added to the fields below.
    for (auto [path, player, fields, app] : requests) {
        EXPECT_TRUE(IsTakenOnce("/api/" + path)) << path;
        fields.insert(player.begin(), player.end());
        const Fields request = Sign(fields, app);
        ASSERT_TRUE(Accepted(Send("/api/" + path, request))) << path;
        // Taken after the first request has acted, so the comparison catches only what the copy
        // does.
        const std::string before = Dump();
        const Json copy = Send("/api/" + path, request);
        EXPECT_EQ(copy["code"], 3) << path;
        EXPECT_EQ(copy["msg"], "该请求已处理，请勿重复提交") << path;
        EXPECT_EQ(Dump(), before) << path;
    }
    // The purchase costs 200 and was charged once, which leaves 301 with the one gem gained on the
    // way. A second charge would have left 101.
    EXPECT_EQ(Gems(ann), 500 - 200 + 1);
}

TEST_F(Protocol, ACopyIsRefusedForAsLongAsItsStampCouldBeFreshWhicheverWayTheClockMoved) {
    const Player ann = RichPlayer("ann");
    Fields buy = {{"store_id", "101"}};
    buy.insert(ann.begin(), ann.end());
    const Fields request = Sign(buy);
    ASSERT_EQ(Send("/api/store/buy", request).at("GEM"), 300);
    // Set on past the stamp's window while another purchase acts, and back.
    Clock::UseVirtual(START + 1000);
    // The clock now stands 1000 seconds past the stamp, beyond the window of 900. This purchase
    // gives the service an occasion to drop old signatures, and dropping by the wall clock alone
    // would let the copy through once the clock is set back.
    ASSERT_EQ(Ask(ann, "store/buy", {{"store_id", "102"}}).at("GEM"), 290);
    Clock::UseVirtual(START + 10);
    const std::string before = Dump();
    const Json copy = Send("/api/store/buy", request);
    EXPECT_EQ(copy["msg"], "该请求已处理，请勿重复提交");
    EXPECT_EQ(Dump(), before);

    // Once its stamp could no longer be fresh on a clock that ran on, a clock set back makes it a
    // request like any other: a client that counts the same time stamps alike ones so again.
    Clock::Advance(STAMP_HOLD_SECONDS);
    // No request comes between the two clock calls, so the hold must be counted on time that
    // Advance adds and a later UseVirtual does not take back. At START + 10 the stamp is ten
    // seconds old and fresh again, and the purchase is charged anew: 290 - 200 = 90.
    Clock::UseVirtual(START + 10);
    EXPECT_EQ(Send("/api/store/buy", request).at("GEM"), 90);
}

// With room for three, RichPlayer's login and gift code and one purchase fill the service. From
// then on new requests that act get code 5 until a hold ends; nothing held is pushed out early, as
// its copy could then act again.
TEST_F(Protocol, HoldingAsManyAsItMayTheServiceIsBusyForNewRequestsThatActUntilTheOldestGo) {
    Override("config.json", R"({"heldRequests": 3})");
    Restart();
    Log::Recorder log(Log::Level::Warning);
    const Player ann = RichPlayer("ann");
    // Sets the purchase ten seconds apart from the login and the gift code, so that their holds
    // end at different times.
    Clock::Advance(10);
    Fields buy = {{"store_id", "101"}};
    buy.insert(ann.begin(), ann.end());
    const Fields held = Sign(buy);
    ASSERT_EQ(Send("/api/store/buy", held).at("GEM"), 300);
    const std::string before = Dump();

    const auto expectBusy = [&] {
        for (const auto& [path, fields] : std::vector<std::pair<std::string, Fields>>{
                 {"store/buy", {{"store_id", "102"}}},
                 {"store/useCdKey", {{"cdkey", "SUPPLIES"}}},
                 {"app/login", Identity("bob")}}) {
            const Json busy = Ask(ann, path, fields);
            EXPECT_EQ(busy["code"], 5) << path;
            EXPECT_EQ(busy["msg"], "服务器繁忙，请稍后重试") << path;
        }
        EXPECT_TRUE(Accepted(Ask(ann, "store/list"))) << "what only reads is answered";
        EXPECT_EQ(Dump(), before);
    };
    expectBusy();
    // A copy of a held request is still told that it is a copy and not that the service is busy,
    // so the search for it comes before the check for room.
    EXPECT_EQ(Send("/api/store/buy", held)["msg"], "该请求已处理，请勿重复提交");
    // None is let go before its hold ends.
    Clock::Advance(STAMP_HOLD_SECONDS - 10.01);
    // The two oldest are now held for 0.01 seconds less than STAMP_HOLD_SECONDS, so there is still
    // no room.
    expectBusy();

    // The login and the gift code are let go, and the purchase is still held.
    Clock::Advance(0.01);
    // The hold ends exactly at STAMP_HOLD_SECONDS. Two places are free, this purchase and the gift
    // code below take them, and with the first purchase still held the next request meets a full
    // service again.
    EXPECT_EQ(Ask(ann, "store/buy", {{"store_id", "102"}}).at("GEM"), 290);
    EXPECT_TRUE(Accepted(Ask(ann, "store/useCdKey", {{"cdkey", "SUPPLIES"}})));
    EXPECT_EQ(Ask(ann, "store/buy", {{"store_id", "101"}})["code"], 5);
    const std::vector<std::string> warnings = log.Take();
    // The service filled twice, and the many refusals in between must not add lines of their own.
    ASSERT_EQ(warnings.size(), 2) << "once each time it fills";
    EXPECT_THAT(warnings[0], HasSubstr("holding 3 requests that act once"));

    // The bounds are checked at the start, just below and just above the allowed range, and the
    // message has to name the file and the setting.
    for (const char* bound : {"0", "-1", "100000001"}) {
        Override("config.json", std::string(R"({"heldRequests": )") + bound + "}");
        EXPECT_THAT([&] { Restart(); },
                    testing::ThrowsMessage<std::runtime_error>(
                        R"(config.json: "heldRequests" must be from 1 to 100000000)"))
            << bound;
    }
}

TEST_F(Protocol, ACopyOfARequestThatOnlyReadsIsAnsweredAgain) {
    const Player ann = RichPlayer("ann");
    const std::vector<std::pair<std::string, Fields>> requests = {
        {"app/init", {}},
        {"store/list", {}},
        {"store/check", {{"store_id", "101"}}},
        {"store/checkCdKey", {{"cdkey", "SUPPLIES"}}},
        {"worldboss/list", {}},
        {"worldboss/rank", {{"boss_config_id", "1"}}},
        {"cloudsave/get", {{"limit", "5"}}},
    };
    for (auto [path, fields] : requests) {
        EXPECT_FALSE(IsTakenOnce("/api/" + path)) << path;
        fields.insert(ann.begin(), ann.end());
        const Fields request = Sign(fields);
        EXPECT_TRUE(Accepted(Send("/api/" + path, request))) << path;
        EXPECT_TRUE(Accepted(Send("/api/" + path, request))) << path;
    }
    // A misspelt entry in this list would match no route and so guard nothing. The requests carry
    // only a login, so other refusals are fine here and just 404 counts as a failure.
    for (const std::string_view path : ONCE_ONLY_PATHS) {
        EXPECT_NE(Send(std::string(path), Sign(ann))["code"], 404) << path << " is no route";
    }
}

// Both edges of the window belong to it: a stamp 900 seconds off is taken and one 901 seconds off
// is refused, before and after the clock alike.
TEST_F(Protocol, OnlyAStampNearTheServiceClockIsTaken) {
    const Player ann = RichPlayer("ann");
    constexpr std::int64_t WINDOW = 15 * 60;
    const std::string before = Dump();
    // The smallest int64 is there for the arithmetic: taking it from the present time goes beyond
    // the range of the type, so a plain subtraction would overflow instead of giving a large
    // distance.
    const std::vector<std::int64_t> unfit = {978307200, 4102444800, START - WINDOW - 1,
                                             START + WINDOW + 1,
                                             std::numeric_limits<std::int64_t>::min()};
    for (const std::int64_t stamp : unfit) {
        // One path that acts and one that only reads, since the stamp is checked on both.
        for (const char* path : {"store/buy", "store/list"}) {
            const Json reply =
                Ask(ann, path, {{"store_id", "101"}, {"_ts", std::to_string(stamp)}});
            EXPECT_EQ(reply["code"], 3) << path << " " << stamp;
            EXPECT_EQ(reply["msg"], "设备时间与服务器时间相差过大，请校准设备时间后重试") << stamp;
        }
    }
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(Ask(ann, "store/buy", {{"store_id", "101"}, {"_ts", std::to_string(START - WINDOW)}})
                  .at("GEM"),
              300);
    // The same purchase with another stamp has another signature, so it is no copy and costs 200
    // again: 300 becomes 100.
    EXPECT_EQ(Ask(ann, "store/buy", {{"store_id", "101"}, {"_ts", std::to_string(START + WINDOW)}})
                  .at("GEM"),
              100);

    // Long after, the service answers by its own clock, and a copy is still refused though its
    // signature has been forgotten.
    Ask(ann, "store/useCdKey", {{"cdkey", "SUPPLIES"}});
    Fields buy = {{"store_id", "101"}};
    buy.insert(ann.begin(), ann.end());
    const Fields request = Sign(buy);
    Clock::Advance(7 * HOUR);
    EXPECT_EQ(Send("/api/store/buy", request)["code"], 3);
    // Code 1 instead of 3 or 4 shows that the new stamp and the old login were both accepted and
    // only the gems fell short.
    EXPECT_EQ(Ask(ann, "store/buy", {{"store_id", "101"}}).at("code"), 1) << "short of gems";
    EXPECT_TRUE(Accepted(Ask(ann, "store/buy", {{"store_id", "102"}})));
    // A device whose clock is wrong has to be able to ask for the right time, so the age of this
    // one request's stamp does not count, though its signature does. The lambda keeps the fields
    // in one named object, as begin and end must come from the same map.
    const auto time = httplib::Client(url_).Post("/timestamp.php", [&] {
        const Fields stale = Sign({{"_ts", "978307200"}}, TOWER);
        return httplib::Params(stale.begin(), stale.end());
    }());
    EXPECT_EQ(time->body, std::to_string(START + 7 * HOUR))
        << "the clock's own request is answered";
}

TEST_F(Protocol, AnOperatorMayNarrowTheStampWindowButNotWidenIt) {
    Override("config.json", R"({"stampWindowSeconds": 60})");
    Restart();
    const Player ann = RichPlayer("ann");
    for (const std::int64_t stamp : {START - 61, START + 61}) {
        EXPECT_EQ(Ask(ann, "store/list", {{"_ts", std::to_string(stamp)}})["code"], 3) << stamp;
    }
    for (const std::int64_t stamp : {START - 60, START + 60}) {
        EXPECT_TRUE(Accepted(Ask(ann, "store/list", {{"_ts", std::to_string(stamp)}}))) << stamp;
    }

    // 900 seconds is both the default and the most that may be set, so 901 fails like 0.
    for (const char* window : {"0", "901"}) {
        Override("config.json", std::string(R"({"stampWindowSeconds": )") + window + "}");
        EXPECT_THAT([&] { Restart(); },
                    testing::ThrowsMessage<std::runtime_error>(
                        R"(config.json: "stampWindowSeconds" must be from 1 to 900)"))
            << window;
    }
}

// Ask signs these requests properly, so they get past the signature and are refused for what they
// hold.
TEST_F(Protocol, UnfitFieldsAreRefusedAndChangeNothing) {
    const Player ann = RichPlayer("ann");
    // Some values only look right. 4294967397 is 2^32 + 101 and would become good 101 if cut to 32
    // bits. "\xED\xA0\x80" encodes a surrogate, which UTF-8 forbids. An achievement list with one
    // good entry and one bad must be refused whole, not stored in part. The 9000 nested brackets
    // would exhaust the stack of a parser that recurses without a limit.
    const std::vector<std::pair<std::string, Fields>> cases = {
        {"store/buy", {}},
        {"store/buy", {{"store_id", "101x"}}},
        {"store/buy", {{"store_id", "4294967397"}}},
        {"store/buy", {{"store_id", "101"}, {"_appid", "9"}}},
        {"store/buy", {{"store_id", "101"}, {"_ts", "noon"}}},
        {"store/useCdKey", {{"cdkey", std::string(300, 'a')}}},
        {"app/login", {{"platform", "QQ"}, {"platform_openid", "guessable"}}},
        {"app/login", {{"platform", "other"}, {"platform_openid", std::string(32, 'a')}}},
        {"app/setRoleName", {{"useGEM", "0"}, {"rolename", "\xFF\xFE"}}},
        {"app/setRoleName", {{"useGEM", "0"}, {"rolename", "\xED\xA0\x80"}}},
        {"app/setRoleName", {{"useGEM", "0"}, {"rolename", "[img]x"}}},
        {"app/setRoleName", {{"useGEM", "0"}, {"rolename", "  "}}},
        {"app/setRoleName", {{"useGEM", "0"}, {"rolename", "一二三四五六七八九十一二三"}}},
        {"achievement/sync", {{"achievement", R"({"1": {"ts": 5}, "x": {"ts": 5}})"}}},
        {"achievement/sync", {{"achievement", R"({"1": {"ts": "5"}})"}}},
        {"achievement/sync", {{"achievement", R"({"1": 5})"}}},
        {"achievement/sync", {{"achievement", "[]"}}},
        {"achievement/sync", {{"achievement", std::string(9000, '[') + std::string(9000, ']')}}},
        {"worldboss/rank", {{"boss_config_id", "999"}}},
        {"worldboss/combat",
         {{"boss_config_id", "1"},
          {"boss_key", "20270104"},
          {"use_gem", "0"},
          {"combat_hp", "-1"}}},
        {"cloudsave/get", {{"limit", "-1"}}},
        {"cloudsave/upload", {{"level", "1"}, {"save_data", "short"}}},
        {"uploadSave", {{"errorMsg", "no file"}}},
    };
    const std::string before = Dump();
    for (const auto& [path, fields] : cases) {
        EXPECT_TRUE(Refused(Ask(ann, path, fields))) << path << testing::PrintToString(fields);
    }
    EXPECT_EQ(Dump(), before);
}

// The requests announce a body but send none, so an answer can come only from the headers. A
// length that is too large or negative gives 413. Chunked and compressed bodies give 411, because
// their headers do not tell how many bytes would have to be held.
TEST_F(Protocol, BodiesAreBoundedBeforeTheyAreRead) {
    const auto status = [&](const std::string& path, const httplib::Headers& headers) {
        httplib::Request request;
        request.method = "POST";
        request.path = path;
        request.headers = headers;
        return httplib::Client(url_).send(request)->status;
    };
    EXPECT_EQ(status("/api/app/init", {{"Content-Length", "70000"}}), 413);
    EXPECT_EQ(status("/api/uploadSave", {{"Content-Length", "20000000"}}), 413);
    EXPECT_EQ(status("/api/app/init", {{"Content-Length", "-1"}}), 413);
    EXPECT_EQ(status("/api/app/init", {{"Transfer-Encoding", "chunked"}}), 411);
    EXPECT_EQ(status("/api/app/init", {{"Content-Encoding", "gzip"}}), 411);
    // Two overlapping ranges ask for the whole file twice in one reply; the service refuses
    // instead of multiplying the output.
    EXPECT_EQ(httplib::Client(url_).Get("/res/manifest.json", {{"Range", "bytes=0-,0-"}})->status,
              416);
    EXPECT_TRUE(Accepted(Ask(Guest(), "app/init")));
}

TEST_F(Protocol, NoSecretOrIdentityIsStoredInTheClear) {
    const std::string card = "110101199003070011";
    const Player ann = Login("ann", "device-of-ann");
    Ask(ann, "store/useCdKey", {{"cdkey", "riches"}});
    Ask(ann, "store/adFreeGEMCheck", {}, TOWER);
    Ask(ann, "idcard/verify", {{"idCardName", "安小北"}, {"idCard", card}}, TOWER);
    // The code is issued straight on the data folder while the service runs, and the caller gets
    // it in the clear, so what the database keeps has to be something else.
    const std::string code =
        Server::Service::IssueDownloadCode(data_.Path(), std::stoi(ann.at("uid")));
    for (const std::string& secret :
         {ann.at("sid"), Identity("ann")["platform_openid"], card, code, ann.at("device_id"),
          std::string("riches"), std::string("安小北")}) {
        EXPECT_THAT(Dump(), Not(HasSubstr(secret)));
    }
}

TEST_F(Protocol, TheEmbeddedServiceMakesItsOwnKeysOnceAndReplacesDamagedOnes) {
    const Server::AppKeys first = keys_;
    EXPECT_NE(first.main, Server::AppKeys::Load(data_.Path(), Options().contentDir).main);
    EXPECT_NE(first.main, first.tower);
    Restart();
    // A restart must keep the key, since requests are signed with it.
    EXPECT_EQ(keys_.main, first.main);
    Override("app-keys.json", "{");
    Restart();
    // A cut-off key file must not stop the start. Only a request signed with the keys in force
    // afterwards is tried, not whether they are new.
    EXPECT_TRUE(Accepted(Ask(Guest(), "app/init")));
}

TEST_F(Protocol, AFolderThatTakesNoWritesAnswersWhatOnlyReadsAndChangesNothing) {
    const Player ann = RichPlayer("ann");
    const std::string before = Dump();
    // Runs the same checks under each obstacle: reading works, writing gives 507, and the start of
    // the game is answered. The same gift code can be tried each time because it is never
    // redeemed.
    const auto meet = [&](const char* obstacle) {
        SCOPED_TRACE(obstacle);
        Json init = Ask(ann, "app/init");
        EXPECT_TRUE(Accepted(init));
        EXPECT_EQ(init["userinfo"]["GEM"], 500);
        EXPECT_TRUE(Accepted(Ask(ann, "store/list")));
        EXPECT_TRUE(Accepted(Ask(ann, "cloudsave/get", {{"limit", "1"}})));
        EXPECT_EQ(Ask(ann, "store/useCdKey", {{"cdkey", "WELCOME"}})["code"], 507);
        EXPECT_EQ(Ask({{"device_id", "new"}}, "app/login", Identity("bob"), TOWER)["code"], 507);
        ExpectStartAnswered();
    };
    {
        const FullDisk full;
        meet("a full disk under a running service");
        Restart();
        // As it stopped, it could not move its last transactions from the log into the file.
        EXPECT_GT(LoggedBytes(), 0);
        meet("a full disk at the start, with the last transactions in the log");
        // A shared server tells its operator at once.
        EXPECT_THROW(Server::Service(Options(), keys_), std::runtime_error);
    }
    EXPECT_TRUE(Accepted(Ask(ann, "app/init")));
    // The disk takes writes again, so this stop can move the log into the file. The closed folder
    // below needs that, as it is to be met with an empty log.
    Restart();
    {
        const ClosedFolder closed(data_.Path());
        Restart();
        EXPECT_EQ(LoggedBytes(), 0);
        meet("a folder closed to writing at the start, with everything in the file");
        EXPECT_THROW(Server::Service(Options(), keys_), std::runtime_error);
    }
    EXPECT_EQ(Gems(ann), 500);
    EXPECT_EQ(Dump(), before);
}

TEST_F(Protocol, WhereNoDatabaseCouldBeMadeWhatNeedsOneIsTheDisks) {
    const TempDir fresh;
    Server::ServiceOptions options = Options();
    options.dataDir = fresh.Path();
    options.startsWithoutDatabase = true;
    // Builds a service for one question and calls Answer directly, without HTTP, so each call goes
    // through a whole start.
    const auto askInit = [&] {
        Server::Service service(options, keys_);
        return service.Answer("/api/app/init", {Sign(Guest()), {}}, url_).status;
    };
    {
        const FullDisk full;
        EXPECT_EQ(askInit(), 507);
        // SQLite made the file, but could not write its tables into it.
        EXPECT_EQ(std::filesystem::file_size(fresh / "service/service.db"), 0);
        // The second start finds the empty file left by the first instead of no file at all, and
        // has to end the same way.
        EXPECT_EQ(askInit(), 507);
    }
    // Removes that empty file with its folder, so the closed folder is met with nothing made yet.
    // closed is declared after fresh and therefore goes first, which opens the folder again before
    // fresh is destroyed.
    std::filesystem::remove_all(fresh / "service");
    const ClosedFolder closed(fresh.Path());
    EXPECT_EQ(askInit(), 507);
}

TEST_F(Protocol, AnEmptiedDatabaseIsTakenAsANewOneAndNamedInTheLog) {
    const Player ann = RichPlayer("ann");
    ASSERT_EQ(ann.at("uid"), "10001");
    Login("bob");
    const std::string log = DatabasePath() + "-wal";
    const std::string kept = log + ".orphaned";
    // Empties the database behind the service's back. For the case of a kill the log is read while
    // the service still runs, because a clean stop would merge and delete it, and is put back once
    // the stop is over.
    const auto empty = [&](bool besideTheLogOfAKill) {
        const std::string last = besideTheLogOfAKill ? Files::Read(log) : "";
        service_.reset();
        Files::Write(DatabasePath(), "");
        if (besideTheLogOfAKill) {
            Files::Write(log, last);
            Files::Settle(log);
        }
        Files::Settle(DatabasePath());
        return last;
    };
    const std::pair<const char*, std::function<void()>> starts[] = {
        {"the embedded service", [&] { Restart(); }},
        {"a shared server", [&] { Server::Service(Options(), keys_); }},
    };
    for (const bool besideTheLogOfAKill : {false, true}) {
        for (const auto& [name, start] : starts) {
            SCOPED_TRACE(std::string(name) + (besideTheLogOfAKill ? ", beside a log" : ""));
            // The shared server of an earlier round leaves service_ empty, so each round starts
            // the fixture's own again. The login after it puts a transaction in the log for the
            // rounds that keep one.
            Restart();
            Login("dan");
            ASSERT_TRUE(!besideTheLogOfAKill || LoggedBytes() > 0);
            const std::string last = empty(besideTheLogOfAKill);
            Log::Recorder recorder(Log::Level::Warning);
            start();
            const auto told = AllOf(HasSubstr(DatabasePath()), HasSubstr("was empty"));
            if (besideTheLogOfAKill) {
                // The log belongs to the file as it was, and SQLite would delete it.
                EXPECT_THAT(recorder.Take(), testing::ElementsAre(AllOf(told, HasSubstr(kept))));
                // Both kinds of start use the same name for the kept log, so the second finds the
                // first one's there and must still end with its own bytes.
                EXPECT_EQ(Files::Read(kept), last);
            } else {
                EXPECT_THAT(recorder.Take(), testing::ElementsAre(told));
            }
        }
    }
    // As a first start on a full disk leaves it, it is taken for a new one.
    service_.reset();
    Files::Write(DatabasePath(), "");
    Restart();
    // Numbering begins anew, so cai gets the uid that ann had. Ann's old sid must not open cai's
    // account, which the next line checks.
    EXPECT_EQ(Login("cai").at("uid"), "10001");
    EXPECT_EQ(Ask(ann, "app/init")["userinfo"]["login"], false);
}

// Damages a sound database in three ways and checks that it is answered with 503, that the log and
// the errors name the file, and that not a byte of it is changed, so it can still be rescued by
// hand.
TEST_F(Protocol, ADamagedDatabaseIsNamedAndLeftAsItIsWhileWhatNeedsNoneGoesOn) {
    const Player ann = RichPlayer("ann");
    service_.reset();
    // With nothing left in the log, the file alone is the whole database and its bytes can be
    // saved and put back.
    ASSERT_EQ(LoggedBytes(), 0);
    const std::string sound = Files::Read(DatabasePath());
    const auto [accountsPage, pageBytes] = [&] {
        SQLite::Database db(DatabasePath());
        return std::pair(
            db.execAndGet("SELECT rootpage FROM sqlite_schema WHERE name = 'accounts'").getInt(),
            db.execAndGet("PRAGMA page_size").getInt());
    }();
    std::string rootless = sound;
    // SQLite numbers pages from 1, so page 5 of 4096 bytes would begin at 4 * 4096 = 16384. As
    // many bytes go in as come out, which keeps the file's size and the other pages in place.
    rootless.replace((accountsPage - 1) * pageBytes, pageBytes, pageBytes, 'x');
    constexpr std::size_t HEADER_BYTES = 100;
    const struct Damage {
        const char* name;
        std::string bytes;
        /// Whether opening the file reads the damage.
        bool meetsOpening;
    } damages[] = {
        {"the first page of the accounts", rootless, false},
        {"other bytes", std::string(sound.size(), 'x'), true},
        {"a sound header on other bytes",
         sound.substr(0, HEADER_BYTES) + std::string(sound.size() - HEADER_BYTES, 'x'), true},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        Files::Write(DatabasePath(), damage.bytes);
        Files::Settle(DatabasePath());
        // Every line that tells of it names the file.
        Log::Recorder log;
        Restart();
        EXPECT_EQ(Ask(ann, "app/init")["code"], 503);
        EXPECT_EQ(Ask(ann, "store/useCdKey", {{"cdkey", "WELCOME"}})["code"], 503);
        ExpectStartAnswered();
        {
            // Damage is what keeps it from being read, whether or not the folder takes writes.
            const ClosedFolder closed(data_.Path());
            Restart();
            // Still 503 and not 507: the damage is reported ahead of the missing right to write.
            EXPECT_EQ(Ask(ann, "app/init")["code"], 503);
        }
        // A shared server refuses to start only if opening the file meets the damage. Damage in
        // the accounts alone shows at the first request that reads them, so there the server
        // starts and answers 503.
        if (damage.meetsOpening) {
            EXPECT_THAT([&] { Server::Service(Options(), keys_); },
                        testing::ThrowsMessage<std::runtime_error>(HasSubstr(DatabasePath())));
        } else {
            Server::Service shared(Options(), keys_);
            EXPECT_EQ(shared.Answer("/api/app/init", {Sign(ann), {}}, url_).status, 503);
        }
        EXPECT_THAT(
            [&] { Server::Service::IssueDownloadCode(data_.Path(), std::stoi(ann.at("uid"))); },
            testing::ThrowsMessage<std::runtime_error>(HasSubstr(DatabasePath())));
        // The service is stopped before the lines are taken, so that whatever it logs on stopping
        // is checked too.
        service_.reset();
        const std::vector<std::string> lines = log.Take();
        // The check on every line below would also pass on an empty list, so the count has to be
        // checked first.
        EXPECT_THAT(lines, testing::SizeIs(testing::Ge(4)));
        EXPECT_THAT(lines, testing::Each(HasSubstr(DatabasePath())));
        EXPECT_EQ(Files::Read(DatabasePath()), damage.bytes);
    }
    // Put back while it runs, the sound file is taken up at the next request.
    Restart();
    Files::Write(DatabasePath(), sound);
    Files::Settle(DatabasePath());
    EXPECT_EQ(Gems(ann), 500);
}

TEST_F(Protocol, AServerRefusesToStartOnATakenPortOrWithFaultyContent) {
    Server::Service second(Options(), keys_);
    // The last colon is the one before the port; the first belongs to "http:".
    const int port = std::stoi(url_.substr(url_.rfind(':') + 1));
    EXPECT_THROW(Server::HttpServer(second, {.port = port}), std::runtime_error);

    Override("store-main.json",
             R"({"list": {"iap": [{"id": 7, "price": -2, "gem": 1, "gem_max": 1}]}})");
    EXPECT_THAT([&] { Restart(); },
                testing::ThrowsMessage<std::runtime_error>("store-main.json: good 7 has no limit"));
}

TEST_F(Protocol, SpeaksTlsWhenGivenACertificate) {
    const Server::ListenOptions tls{.certificate = data_ / "cert.pem",
                                    .privateKey = data_ / "key.pem"};
    const std::string makeCertificate =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 "
        "-keyout '" +
        tls.privateKey + "' -out '" + tls.certificate + "' 2>/dev/null";
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    Server::Service shared(Options(), keys_);
    const Server::HttpServer https(shared, tls);

    httplib::Client client(https.Url());
    client.set_ca_cert_path(tls.certificate);
    const auto reply = client.Post("/api/resVersion", httplib::Params{{"resVersion", ""}});
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    // The addresses inside the reply must use https as well, or the game would go on to load its
    // files without TLS.
    EXPECT_THAT(reply->body, HasSubstr("\"https://127.0.0.1:"));
}
