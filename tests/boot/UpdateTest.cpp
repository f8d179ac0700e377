/*
 * Starts the game against a service that offers a newer resource package, and checks when the
 * update is taken, refused or tried again. The constructor first lays the offer out on disk; a
 * test then starts a service and passes its address to RestartWith. Two signs tell the outcome:
 * the heading of the privacy gate, which differs between the packages, and the preference
 * lastVersion, which an update sets and a failed one leaves absent. Files, options and the
 * service's configuration must be in place before the start that reads them.
 */
#include "boot/GameInit.h"
#include "loopback/LoopbackServer.h"
#include "platform/base/Device.h"
#include "platform/base/Digest.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/engine/FrameLoop.h"
#include "platform/storage/Preferences.h"
#include "server/EmbeddedService.h"
#include "services/BundleManager.h"
#include "services/ServiceSettings.h"
#include "support/ClosedFolder.h"
#include "support/FullDisk.h"
#include "support/game/GameTest.h"

#include <atomic>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using testing::IsEmpty;
using testing::Not;

namespace {

constexpr const char* GATE = "Assets/Res/Scenes/PrivacyScene.xml";
constexpr const char* OLD_HEADING = "服务协议和隐私协议";
constexpr const char* NEW_HEADING = "新版本的协议";
constexpr const char* NEW_VERSION = "0123456789ab";
constexpr const char* FAILURE = "资源更新失败，请检查网络后重试";
// Nothing is expected to listen on port 1 of this machine, so a connection is refused at once and
// no test has to sit through a timeout.
constexpr const char* DEAD_SERVER = "http://127.0.0.1:1";

/// A second service, whose package is newer than the game's: the privacy gate has another
/// heading, and there are twelve files of an eighth of a megabyte more.
class UpdateTest : public GameTest {
protected:
    UpdateTest() {
        auto manifest = nlohmann::json::parse(Files::Read(built + "/package/manifest.json"));
        // Size and digest are taken from the very bytes written, so the manifest fits the files
        // until Reoffer changes one of them without touching it.
        const auto offer = [&](const std::string& location, const std::string& bytes) {
            Files::Write(offered / location, bytes);
            manifest["files"][location] = {{"size", bytes.size()},
                                           {"sha256", Digest::Sha256(bytes)}};
        };
        offer(GATE, newGate);
        // Twelve times 128 KiB makes 1.5 MB, the total that the progress text shows. Each file
        // repeats another letter, from 'a' to 'l', so their digests differ.
        for (char filler = 'a'; filler < 'a' + 12; ++filler) {
            offer(fmt::format("Assets/Res/{}.bytes", filler), std::string(128 * 1024, filler));
        }
        manifest["version"] = NEW_VERSION;
        manifest["built"] = manifest["built"].get<std::int64_t>() + 1;
        Files::Write(offered / "manifest.json", manifest.dump());
        Files::Copy(built + "/service/app-keys.json", serverDir / "service/app-keys.json");
    }

    /// Each test starts the game itself, once it knows the service's address.
    void SetUp() override {}

    void RestartWith(const std::string& serviceUrl) {
        options.serviceUrl = serviceUrl;
        Restart();
    }

    std::string StartService() {
        // The service reads the folder with a reader of its own, which finds a file written here
        // only once it is in its place.
        Files::Settle();
        // The member keeps the service running, so the address returned stays good until the
        // fixture is destroyed.
        service.emplace(
            Server::ServiceOptions{serverDir.Path(), built + "/service", offered.Path()});
        return service->Url();
    }

    /// Changes an offered file under the running service.
    void Reoffer(const std::string& location, const std::string& bytes) {
        Files::Write(offered / location, bytes);
        Files::Settle(offered / location);
    }

    void ExpectFailureScreen(const std::string& detail) {
        EXPECT_THAT(ErrorsOf(fmt::format("until {}", FAILURE)), Not(IsEmpty()));
        EXPECT_TRUE(Sees(detail));
        // A failed update must leave no mark of the new version, and the next start tries it
        // again.
        EXPECT_FALSE(Preferences::Has("lastVersion"));
    }

    void ExpectNewVersion() {
        Play(fmt::format("until {}", NEW_HEADING));
        EXPECT_EQ(Preferences::GetString("lastVersion"), NEW_VERSION);
    }

    // Must stay above newGate, whose initialiser reads it: members are initialised in the order of
    // their declaration, before the constructor's body runs.
    const std::string built = Device::ProgramDir();
    const std::string newGate =
        Strings::Replace(Files::Read(built + "/package/" + GATE), OLD_HEADING, NEW_HEADING);
    TempDir offered;
    TempDir serverDir;
    // Declared after the two folders it works on, so it is destroyed before they are.
    std::optional<Server::EmbeddedService> service;
};

TEST_F(UpdateTest, NewerVersionDownloadsWithProgressAndStaysWhenTheServerIsGone) {
    RestartWith(StartService());
    bool sawProgress = false;
    // The frames are run one by one because the progress may be on show only briefly. The loop
    // ends at the first sight of it, or after 100 frames.
    for (int frame = 0; frame < 100 && !sawProgress; ++frame) {
        FrameLoop::RunFrame();
        sawProgress = Sees("/1.5");
    }
    EXPECT_TRUE(sawProgress);
    ExpectNewVersion();

    RestartWith(DEAD_SERVER);
    // ExpectFailureScreen would not do here, since it demands that lastVersion is absent, and the
    // first update has set it.
    ErrorsOf(fmt::format("until {}", FAILURE));
    Play("press enterGameButton");
    ExpectNewVersion();
}

TEST_F(UpdateTest, ADiskThatCannotTakeTheFilesIsNamedInPlaceOfTheNetwork) {
    const std::string url = StartService();
    for (const bool fillsTheDisk : {true, false}) {
        SCOPED_TRACE(fillsTheDisk ? "a full disk" : "a folder closed to writing");
        {
            // One of the two is filled in each pass. Both end with this block, so the second pass
            // and the final update meet a disk that works again.
            std::optional<FullDisk> full;
            std::optional<ClosedFolder> closed;
            if (fillsTheDisk) {
                full.emplace();
            } else {
                closed.emplace(dataDir.Path());
            }
            RestartWith(url);
            EXPECT_THAT(ErrorsOf("until 资源更新失败，请检查磁盘空间和文件夹权限后重试"),
                        Not(IsEmpty()));
            EXPECT_FALSE(Sees(FAILURE));
            // Closes the game while the fault still holds, so that it cannot go on writing once
            // the disk is usable.
            Close();
        }
        EXPECT_FALSE(Preferences::Has("lastVersion"));
    }
    // The same service and folder now update normally, so neither failed attempt has left anything
    // that stands in the way.
    RestartWith(url);
    ExpectNewVersion();
}

TEST_F(UpdateTest, CorruptFileIsRefusedUntilTheServerHasASoundOne) {
    // Both words take six bytes in UTF-8, so the file keeps the size in the manifest and only its
    // digest gives it away.
    Reoffer(GATE, Strings::Replace(newGate, "协议", "篡改"));
    RestartWith(StartService());
    ExpectFailureScreen("digest");
    Play(fmt::format("press enterGameButton\nuntil {}", OLD_HEADING));
    Restart();
    ExpectFailureScreen("digest");

    Reoffer(GATE, newGate);
    Play("press retryButton");
    ExpectNewVersion();
}

TEST_F(UpdateTest, CutConnectionLeavesTheOldVersionPlayableAndCanBeRetried) {
    // Atomic because the handler runs on the server's thread while the test reads and sets these
    // on its own.
    std::atomic<int> attempts = 0;
    std::atomic<bool> isMended = false;
    LoopbackServer host;
    host.Routes().Get("/res/(.*)", [&](const httplib::Request& request, httplib::Response& reply) {
        const std::string bytes = Files::Read(offered / request.matches[1]);
        const bool cuts = request.matches[1] == GATE && !isMended;
        // Adds 1 for a request that is cut and 0 for any other, so the count covers the gate file
        // alone.
        attempts += cuts;
        // The provider runs after the handler has returned, hence the copies. It announces the
        // full size, but for a cut file it sends half and returns false, which breaks the
        // connection off.
        reply.set_content_provider(bytes.size(), "text/plain", [=](auto, auto, auto& sink) {
            return sink.write(bytes.data(), cuts ? bytes.size() / 2 : bytes.size()) && !cuts;
        });
    });
    Files::Write(serverDir / "service/config.json",
                 nlohmann::json{{"publicUrl", host.Url()}}.dump());
    RestartWith(StartService());
    ExpectFailureScreen("Error");
    // The file is asked for four times before the game gives up and shows the failure.
    EXPECT_EQ(attempts, 4);

    Play("press enterGameButton");
    Play(fmt::format("until {}\npress ConfirmButton\nuntil 你还没有登录", OLD_HEADING));
    EXPECT_NE(Runekeep::BundleManager::GetResVersion(), NEW_VERSION);

    Restart();
    ExpectFailureScreen("Error");
    isMended = true;
    // The agreement was already confirmed under the old package, so the gate does not come up
    // again. ExpectNewVersion would wait for its heading in vain, and the version is asked for
    // directly.
    Play("press retryButton\nuntil 你还没有登录");
    EXPECT_EQ(Runekeep::BundleManager::GetResVersion(), NEW_VERSION);
}

TEST_F(UpdateTest, DeadServerCanBeRetriedUntilItAnswers) {
    RestartWith(DEAD_SERVER);
    ExpectFailureScreen("Error");
    EXPECT_THAT(ErrorsOf("press retryButton\nwait 0.1"), Not(IsEmpty()));
    EXPECT_TRUE(Sees(FAILURE));

    // The game is already running, so the address is changed in the settings it uses now;
    // options.serviceUrl is for the next start.
    ServiceSettings::Instance().url = StartService();
    Play("press retryButton");
    ExpectNewVersion();
}

TEST_F(UpdateTest, EmbeddedServiceThatCannotStartDoesNotKeepThePlayerOut) {
    // A lone brace is not valid JSON. The file lies in the game's own data folder, where the
    // embedded service looks for its configuration.
    Files::Write(dataDir / "service/config.json", "{");
    Start();
    ExpectFailureScreen("Error");
    Play(fmt::format("press enterGameButton\nuntil {}", OLD_HEADING));
}

TEST_F(UpdateTest, OddVersionRepliesEnterOrFailButNeverUpdate) {
    struct Case {
        const char* reply;
        const char* outcome;
        bool isWhiteList = false;
    };
    // A reply that names no version for DefaultPackage lets the player in on the old package, and
    // so does the one with "white" set. A value of the wrong type, or a page that is not JSON,
    // ends on the failure screen.
    for (const Case& odd :
         {Case{R"({})", OLD_HEADING}, Case{R"({"versions": {"Other": "1"}})", OLD_HEADING},
          Case{R"({"versions": {"DefaultPackage": "1", "white": true}})", OLD_HEADING, true},
          Case{R"({"versions": 7})", FAILURE},
          Case{R"({"versions": {"DefaultPackage": 7}})", FAILURE}, Case{"<html>", FAILURE}}) {
        SCOPED_TRACE(odd.reply);
        LoopbackServer server;
        server.Routes().Post("/api/resVersion",
                             [&](const auto&, auto& response) { response.body = odd.reply; });
        RestartWith(server.Url());
        Play(fmt::format("until {}", odd.outcome));
        // The flag is static and outlives a restart. As the third reply sets it, the fourth also
        // checks that it is cleared again.
        EXPECT_EQ(GameInit::isWhiteList, odd.isWhiteList);
        EXPECT_FALSE(Preferences::Has("lastVersion"));
    }
}

} // namespace
