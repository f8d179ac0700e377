#include "MenuTest.h"
#include "loopback/LoopbackServer.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "services/DataFolder.h"
#include "services/KeptStamps.h"
#include "services/SelfSDK.h"
#include "services/StampFile.h"
#include "support/ClosedFolder.h"
#include "support/game/SharedService.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr const char* COPY_TEXT = "该请求已处理，请勿重复提交";
constexpr const char* BUY_PATH = "/api/store/buy";
/// A yellow key, for 20 gems.
constexpr int GOOD = 11;
constexpr int PRICE = 20;

/// A form sent to the service.
struct Request {
    std::string body;
    std::string type;
    /// Whether the game's file of stamps held its stamp as it arrived.
    bool wasKept = false;

    bool operator==(const Request&) const = default;
};

/// What another program finds on the disk, not asking Files.
std::string ReadFromOutside(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

/// The start menu beside a shared service, which runs on while the game is closed and started
/// again, sharing the test's clocks. The game reaches it through a peer that passes everything on
/// and keeps the purchases sent, as whoever saw them on their way might.
class StampsAcrossStartsTest : public MenuTest {
protected:
    void SetUp() override {
        peer.Routes().Post(".*", [this](const httplib::Request& request, httplib::Response& out) {
            const std::string stamp = " " + request.get_param_value("_ts") + " ";
            const Request sent{request.body, request.get_header_value("Content-Type"),
                               Strings::Contains(ReadFromOutside(StampsPath()), stamp)};
            if (request.path == BUY_PATH) {
                const std::lock_guard lock(mutex_);
                purchasesSent_.push_back(sent);
            }
            PassOn(httplib::Client(service.Url())
                       .Post(request.target.c_str(), sent.body, sent.type.c_str()),
                   out);
        });
        peer.Routes().Get(".*", [this](const httplib::Request& request, httplib::Response& out) {
            PassOn(httplib::Client(service.Url()).Get(request.target.c_str()), out);
        });
        options.serviceUrl = peer.Url();
        MenuTest::SetUp();
        LogIn();
        Runekeep::SelfSDK::Instance().UseCdKey("WELCOME", nullptr);
        Play("wait 1");
        ASSERT_EQ(Data().GEM, 300);
        // A whole second, so that what is bought at once shares it.
        start = std::floor(Clock::Now()) + 10;
        Clock::UseVirtual(start);
    }

    static void PassOn(const httplib::Result& answer, httplib::Response& out) {
        if (!answer) {
            out.status = 502;
            return;
        }
        out.status = answer->status;
        out.body = answer->body;
        for (const char* header : {"Content-Type", "Date"}) {
            if (answer->has_header(header)) {
                out.set_header(header, answer->get_header_value(header));
            }
        }
    }

    /// Buys the good this many times at once; gives how many the service took.
    int Buy(int times) {
        int bought = 0;
        for (int purchase = 0; purchase < times; ++purchase) {
            Runekeep::SelfSDK::Instance().StoreBuy(GOOD, {Unowned, [&] { ++bought; }});
        }
        Play("wait 1");
        return bought;
    }

    /// Closes the game, and starts it again with the clock where it was at the start of the test,
    /// a few seconds back.
    void StartAgainWithTheClockBack() {
        Close();
        Clock::UseVirtual(start);
        StartAgain();
        Clock::UseVirtual(start);
    }

    void StartAgain() {
        Start();
        Play("wait 1");
    }

    std::string StampsPath() const { return dataDir / KeptStamps::FILE_NAME; }

    /// The purchases, as they were sent.
    std::vector<Request> PurchasesSent() {
        const std::lock_guard lock(mutex_);
        return purchasesSent_;
    }

    SharedService service;
    double start = 0;

private:
    std::mutex mutex_;
    std::vector<Request> purchasesSent_;

protected:
    /// Last, so that it stops before what it uses goes.
    LoopbackServer peer;
};

TEST_F(StampsAcrossStartsTest, AGameStartedAgainWithItsClockSetBackBuysAsBefore) {
    EXPECT_EQ(Buy(2), 2);
    StartAgainWithTheClockBack();
    EXPECT_EQ(Buy(2), 2);
    EXPECT_EQ(Data().GEM, 300 - 4 * PRICE);
    // And once more, beyond the last start.
    StartAgainWithTheClockBack();
    EXPECT_EQ(Buy(3), 3);
    EXPECT_EQ(Data().GEM, 300 - 7 * PRICE);
    // Each was kept before it left, so a game that ends at any moment has kept it.
    const std::vector<Request> sent = PurchasesSent();
    EXPECT_EQ(sent.size(), 7);
    EXPECT_TRUE(std::ranges::all_of(sent, &Request::wasKept));
}

TEST_F(StampsAcrossStartsTest, ACopyOfAPurchaseSentBeforeTheStartIsStillRefused) {
    EXPECT_EQ(Buy(1), 1);
    StartAgainWithTheClockBack();
    EXPECT_EQ(Buy(1), 1);
    const std::vector<Request> sent = PurchasesSent();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_NE(sent.at(0), sent.at(1));

    const httplib::Result copy =
        httplib::Client(service.Url()).Post(BUY_PATH, sent.at(0).body, sent.at(0).type.c_str());
    ASSERT_TRUE(copy);
    const nlohmann::json reply = nlohmann::json::parse(copy->body);
    EXPECT_EQ(reply["code"], 3) << copy->body;
    EXPECT_EQ(reply["msg"], COPY_TEXT);
    // The service's balance, as the next purchase shows it.
    EXPECT_EQ(Buy(1), 1);
    EXPECT_EQ(Data().GEM, 300 - 3 * PRICE);
}

TEST_F(StampsAcrossStartsTest, DamagedLinesLoseOnlyThemselvesAndADamagedFileIsWrittenAnew) {
    EXPECT_EQ(Buy(2), 2);
    Close();
    // Damage among the lines of the purchases, and a last line cut short.
    const std::string sound = Files::Read(StampsPath());
    ASSERT_THAT(sound, testing::StartsWith(StampFile::HEADER));
    const std::string damaged = std::string(StampFile::HEADER) + "x\n\n1 2 3\n" +
                                sound.substr(StampFile::HEADER.size()) + "8c2f 1800";
    Files::Write(StampsPath(), damaged);
    Log::Recorder warnings(Log::Level::Warning);
    StartAgainWithTheClockBack();
    EXPECT_EQ(Buy(2), 2);
    EXPECT_THAT(warnings.Take(),
                Contains(HasSubstr(StampsPath() + ": lines damaged, passed over: 4")));
    const StampFile::Contents rewritten = StampFile::Read(Files::Read(StampsPath()));
    EXPECT_EQ(rewritten.damagedLines, 0);

    // Whatever the file holds, the game goes on, telling what it found in the log. What is lost
    // with it is no longer held, as it was when the game kept no stamps.
    const std::string noMeaning(5000, '\xff');
    const char* const damages[] = {noMeaning.c_str(), "deepward sent stamps 9\nanother version\n",
                                   ""};
    int bought = 4;
    for (const char* damage : damages) {
        SCOPED_TRACE(damage);
        Close();
        Files::Write(StampsPath(), damage);
        Clock::UseVirtual(Clock::Now() + 10);
        StartAgain();
        EXPECT_EQ(Buy(1), 1);
        EXPECT_EQ(Data().GEM, 300 - ++bought * PRICE);
        EXPECT_THAT(warnings.Take(), Contains(HasSubstr(StampsPath())));
        const StampFile::Contents rewritten = StampFile::Read(Files::Read(StampsPath()));
        EXPECT_TRUE(rewritten.isKnown);
        EXPECT_EQ(rewritten.damagedLines, 0);
    }
    // One that cannot be read is left as it is, and memory alone keeps the stamps.
    Close();
    Files::Remove(StampsPath());
    Files::MakeFolder(StampsPath() + "/inside");
    Clock::UseVirtual(Clock::Now() + 10);
    StartAgain();
    EXPECT_EQ(Buy(1), 1);
    EXPECT_EQ(Data().GEM, 300 - ++bought * PRICE);
    EXPECT_THAT(warnings.Take(), Contains(HasSubstr(StampsPath())));
    EXPECT_TRUE(Files::Exists(StampsPath() + "/inside"));
}

/// The stamps given while the data folder takes no writes: closed to writing, or on a read-only
/// disk that keeps fixed modes. The service shares the process, so a full disk would stop it too.
class StampsInAFolderClosedToWriting : public StampsAcrossStartsTest,
                                       public testing::WithParamInterface<bool> {};

TEST_P(StampsInAFolderClosedToWriting, AreKeptInMemoryToldOnceAndWrittenWhenItOpens) {
    // Until the tips of the start are gone.
    Play("wait 4");
    {
        std::optional<ClosedFolder> closed;
        std::optional<FixedModes> fixed;
        if (GetParam()) {
            fixed.emplace(Device::DataDir(), FixedModes::Writing::Closed);
        } else {
            closed.emplace(Device::DataDir());
        }
        Clock::UseVirtual(start);
        int mostTips = 0;
        int bought = 0;
        std::vector<std::string> errors;
        for (int purchase = 0; purchase < 3; ++purchase) {
            Runekeep::SelfSDK::Instance().StoreBuy(GOOD, {Unowned, [&] { ++bought; }});
            for (int tenth = 0; tenth < 10; ++tenth) {
                for (const std::string& error : ErrorsOf("wait 0.1")) {
                    errors.push_back(error);
                }
                mostTips = std::max(mostTips, CountOf(DataFolder::UNWRITABLE));
            }
        }
        EXPECT_EQ(bought, 3);
        EXPECT_EQ(mostTips, 1) << "the game's own writes of the start share one tip";
        EXPECT_THAT(errors, Contains(HasSubstr(StampsPath())));
        ErrorsOf("wait 4");
    }
    // The next one leaves once the file holds those given meanwhile.
    EXPECT_EQ(Buy(1), 1);
    StartAgainWithTheClockBack();
    EXPECT_EQ(Buy(4), 4);
    EXPECT_EQ(Data().GEM, 300 - 8 * PRICE);
}

INSTANTIATE_TEST_SUITE_P(Disks, StampsInAFolderClosedToWriting, testing::Bool(),
                         [](const auto& info) { return info.param ? "FixedModes" : "Closed"; });

} // namespace
