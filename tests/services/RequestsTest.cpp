/*
 * Points the game's client at a local peer and checks which requests leave, with which field
 * names, and how failures show. The peer's handler notes each POST through Hear, on a server
 * thread, and answers with the current status; the test thread collects the notes through
 * TakeRequests. A mutex guards the shared list and the status is atomic, since both threads use
 * them. Time passes through Play, so a request has to be given time to arrive before the list is
 * taken.
 */
#include "MenuTest.h"
#include "loopback/LoopbackServer.h"
#include "platform/engine/Stage.h"
#include "services/HttpHelper.h"
#include "services/InitConfigs.h"
#include "services/SelfSDK.h"
#include "services/ServiceSettings.h"

#include <atomic>
#include <mutex>
#include <set>

using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr const char* TIME_PATH = "/timestamp.php";

/// What the towers' client puts on the wire, heard by a peer that refuses everything.
class RequestsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Whatever the menu sends in this first second goes to the address set before, and so
        // stays out of the peer's list.
        Play("wait 1");
        peer_.Routes().Post(".*", [this](const httplib::Request& request,
                                         httplib::Response& reply) {
            Hear(request);
            reply.status = status;
            // Even with status 200 the body refuses: code 1 with a message. Only the clock path
            // gets a plain number, which the clock test expects to find stored.
            reply.body = request.path == TIME_PATH ? "1000000000" : R"({"code": 1, "msg": "不行"})";
        });
        ServiceSettings::Instance().url = peer_.Url();
    }

    /// The requests since the last call whose path begins so, each as the path and the names of
    /// the caller's own fields.
    std::vector<std::string> TakeRequests(const std::string& beginning) {
        const std::lock_guard lock(mutex_);
        // Empties the whole list, including the lines the filter then drops, so requests for
        // another path cannot be asked for afterwards.
        std::vector<std::string> taken = std::exchange(heard_, {});
        std::erase_if(taken, [&](const std::string& line) { return !line.starts_with(beginning); });
        return taken;
    }

    std::atomic<int> status = 200;

private:
    void Hear(const httplib::Request& request) {
        // Fields left out of the noted lines, so that a line shows just what sets one operation
        // apart.
        static const std::set<std::string> COMMON{"_appid",  "system", "version", "packageName",
                                                  "channel", "_ts",    "hash"};
        std::string line = request.path;
        // The parameters are a sorted multimap, so names come in byte order whatever order they
        // were sent in; GEM_num therefore stands before device_id.
        for (const auto& [name, value] : request.params) {
            line += COMMON.contains(name) ? "" : " " + name;
        }
        const std::lock_guard lock(mutex_);
        heard_.push_back(line);
    }

    std::mutex mutex_;
    std::vector<std::string> heard_;
    // Declared last and so destroyed first: its handler uses the mutex, the list and the status
    // above.
    LoopbackServer peer_;
};

TEST_F(RequestsTest, EachOperationSendsTheFieldsThatServersKnow) {
    Runekeep::SelfSDK& client = Runekeep::SelfSDK::Instance();
    Data().idCardVerify = true;
    Data().idCardVerifyPlatform = "taptap";
    client.InitAntiAddiction();
    client.ShowAntiAddiction("player");
    // Passing the age check is what sends verifyRecord, the first line expected below.
    Play("type 30\npress confirmButton");

    client.GetResVersion("1", nullptr);
    Runekeep::InitConfigs::Instance().DoInit();
    client.Login({}, nullptr);
    client.DeleteAccount("", "", "", "", nullptr);
    client.IdCardVerify("", "", true);
    client.SyncAchievement("{}", 0, nullptr);
    client.UseCdKey("", nullptr);
    client.ReportAdStart({});
    client.ReportAdFinish("");
    client.StoreGetList(nullptr);
    client.StoreBuy(1, nullptr);
    client.StoreCheck(1, nullptr);
    client.StoreADShow(1, 0, nullptr);
    client.StoreADFreeGEMCheck(0, "", 0, "");
    client.StoreADFreeGEMGet(1, "", nullptr);
    // A GET to this path adds no line to the expected list.
    HttpHelper::Request(GameFamily::Towers(), "/api/never", MethodType::GET, {}, nullptr);
    Play("wait 0.1");

    // ElementsAre fixes order and number as well as fields, so one request more, or two calls
    // swapped, fails the test.
    EXPECT_THAT(
        TakeRequests("/api/"),
        ElementsAre(
            "/api/idcard/verifyRecord ageRange antiAdditionOpenId antiAdditionPlatform device_id "
            "device_type",
            "/api/resVersion device_id resVersion",
            "/api/app/init device_id device_type openid platform platform_openid platform_unionid "
            "sid uid",
            "/api/app/login device_id device_type extra_info icon name platform platform_openid "
            "platform_unionid",
            "/api/app/accountDelete device_id device_type extra openid platform platform_openid "
            "platform_unionid sid uid",
            "/api/idcard/verify device_id device_type idCard idCardName isNew",
            "/api/achievement/sync achievement device_id device_type openid sid uid",
            "/api/store/useCdKey cdkey device_id device_type openid sid uid",
            "/api/ad/start ad_from country currency_type device_id device_type network_firm_id "
            "network_name openid order_id revenue segment_id sid uid",
            "/api/ad/finish device_id device_type order_id", "/api/store/list device_id sid uid",
            "/api/store/buy device_id sid store_id uid",
            "/api/store/check device_id sid store_id uid",
            "/api/store/adShow device_id gem sid store_id uid",
            "/api/store/adFreeGEMCheck currency_type device_id network_firm_id network_name "
            "revenue sid uid",
            "/api/store/adFreeGEMGet GEM_num device_id order_id sid uid"));
}

TEST_F(RequestsTest, TheClockMayStepBackAndAFailingPollGoesOnInSilence) {
    // Polls come about a second apart, so 1.1 seconds leave room for one answer.
    Play("wait 1.1");
    EXPECT_EQ(Data().GetServerLastTimeStamp(), 1'000'000'000);

    status = 500;
    // Called to throw away what was heard so far, so that the count covers the 20 seconds alone.
    TakeRequests(TIME_PATH);
    Play("wait 20");
    // One either way allows for a poll falling on the edge of the interval.
    EXPECT_NEAR(static_cast<double>(TakeRequests(TIME_PATH).size()), 20, 1);
    EXPECT_FALSE(Sees("服务器异常"));
}

TEST_F(RequestsTest, AfterAFailureTheSpinnerStaysItsTenSeconds) {
    status = 500;
    Runekeep::SelfSDK::Instance().StoreBuy(1, nullptr);
    // The two waits enclose the ten seconds: at 9.9 the spinner is still there, at 10.1 it is
    // gone. The failed purchase logs exactly one error in that time.
    EXPECT_THAT(ErrorsOf("wait 9.9"), SizeIs(1));
    EXPECT_TRUE(Stage::Find("loadingImage"));
    Play("wait 0.2");
    EXPECT_FALSE(Stage::Find("loadingImage"));
}

} // namespace
