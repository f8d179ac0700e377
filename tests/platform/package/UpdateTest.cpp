/*
 * Plays package updates from end to end: a server on a thread of its own offers version 2, and the
 * client takes its manifest, downloads the changed files into a cache folder and switches to them.
 * A test calls UpdateTo first, then Download, and looks at the outcome through Read and the
 * package's version. Start sets the package up again over the same cache folder, as a new launch
 * of the game would. Replies come in while AwaitReplies runs the timers.
 */
#include "PackageFolder.h"
#include "platform/base/Digest.h"
#include "platform/base/Files.h"
#include "platform/net/Http.h"
#include "platform/package/Downloader.h"
#include "support/TimerFrames.h"

#include <atomic>
#include <gmock/gmock.h>
#include <httplib.h>
#include <thread>

using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

// The space and the character beyond ASCII have to survive the way into a URL and back.
constexpr const char* ADDED = "Res/新 file";

/// A built-in version 1, and a host on the loopback that offers version 2.
class PackageUpdate : public testing::Test {
protected:
    PackageUpdate() {
        server.set_mount_point("/", offered.Path());
        server.set_keep_alive_max_count(1);
        server.set_file_request_handler(
            [this](const httplib::Request& request, httplib::Response&) {
                // Adds 1 for a request for this file and 0 for others. The counter is atomic
                // because the server's side writes it while the test runs.
                requestsForChanged += request.path == "/Res/changed";
            });
        // The system picks a free port, so the bind has to come before the address can be put
        // together.
        host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::yield();
        }
        // The host reads the files it offers with a reader of its own.
        Files::Settle();
        Start(builtIn);
    }

    /// Changes a file the host offers.
    void Offer(const std::string& path, std::string_view bytes) {
        Files::Write(path, bytes);
        Files::Settle(path);
    }

    // Stopping the server lets the listening call return, and only then can the join end. The join
    // is needed, as destroying a thread that is still joinable ends the program.
    ~PackageUpdate() override {
        Http::CancelAll();
        server.stop();
        listener.join();
    }

    void Start(const PackageFolder& shipped) {
        package.UseBuiltIn(shipped.Path());
        package.UseCache(cache.Path());
        package.SetHost(host);
    }

    static void AwaitReplies() {
        while (Http::PendingCount() > 0) {
            RunTimers(0.01);
        }
    }

    std::string UpdateTo(const std::string& version) {
        // Success is the empty text, so a callback that never came cannot pass for it.
        std::string result = "no answer";
        package.UpdateManifest(version, 60, [&](const auto& failure) { result = failure.text; });
        AwaitReplies();
        return result;
    }

    // Downloads with a new Downloader each time and waits for the end. The last error and progress
    // stay in the fixture for the test to check.
    bool Download() {
        Downloader downloader(package, {});
        downloader.Begin({.onError = [this](auto&, auto& error) { lastError = error; },
                          .onProgress = [this](auto& progress) { lastProgress = progress; }});
        AwaitReplies();
        EXPECT_TRUE(downloader.IsDone());
        return downloader.Succeeded();
    }

    std::string Read(const std::string& location) const {
        // A location that is not found makes value() throw, which fails the test.
        return Files::Read(package.Find(location).value());
    }

    const PackageFolder builtIn{
        "v1", 100, {{"Res/same", "same"}, {"Res/changed", "old"}, {"Res/dropped", "x"}}};
    // Against version 1 two files have to be fetched, "newer" with 5 bytes and "added!" with 6,
    // which makes the 11 bytes expected below.
    const PackageFolder offered{
        "v2", 200, {{"Res/same", "same"}, {"Res/changed", "newer"}, {ADDED, "added!"}}};
    const TempDir cache;
    ResourcePackage package;
    httplib::Server server;
    std::thread listener;
    std::string host;
    std::atomic<int> requestsForChanged = 0;
    std::string lastError;
    Downloader::Progress lastProgress;
};

} // namespace

TEST_F(PackageUpdate, FetchesOnlyWhatChangedAndKeepsItAcrossStarts) {
    Files::Write(cache / "left-over", "x");
    ASSERT_EQ(UpdateTo("v2"), "");
    // The new manifest alone changes nothing for readers: the old file stays in use until the
    // download is complete.
    EXPECT_EQ(Read("Res/changed"), "old");
    const unsigned generation = package.Generation();

    ASSERT_TRUE(Download());
    EXPECT_EQ(lastProgress.currentCount, 2);
    EXPECT_EQ(lastProgress.currentBytes, 11);
    EXPECT_EQ(lastProgress.totalBytes, 11);
    EXPECT_NE(package.Generation(), generation);
    package.ClearUnusedCacheFiles();
    // Cached files are named by the digest of their bytes, and the left-over written at the start
    // is gone.
    EXPECT_THAT(
        Files::List(cache.Path()),
        UnorderedElementsAre("manifest.json", Digest::Sha256("newer"), Digest::Sha256("added!")));

    // No update is asked for this time, so version 2 can only come from the cache. "Res/same" was
    // never downloaded and is still found.
    Start(builtIn);
    EXPECT_EQ(package.Version(), "v2");
    EXPECT_EQ(Read("Res/same") + Read("Res/changed") + Read(ADDED), "sameneweradded!");
    EXPECT_FALSE(package.Find("Res/dropped"));
}

TEST_F(PackageUpdate, ACorruptDownloadIsRetriedThreeTimesAndNeverUsed) {
    // "wrong" is as long as "newer", so only the digest can tell them apart.
    Offer(offered / "Res/changed", "wrong");
    ASSERT_EQ(UpdateTo("v2"), "");
    EXPECT_FALSE(Download());
    // The first attempt and three retries.
    EXPECT_EQ(requestsForChanged, 4);
    EXPECT_THAT(lastError, HasSubstr("Res/changed"));
    EXPECT_EQ(package.Version(), "v1");
    EXPECT_EQ(Read("Res/changed"), "old");

    // No second UpdateTo is needed: the manifest taken above still tells what to fetch.
    Offer(offered / "Res/changed", "newer");
    EXPECT_TRUE(Download());
    EXPECT_EQ(Read("Res/changed"), "newer");
}

TEST_F(PackageUpdate, AManifestThatCannotBeHadChangesNothing) {
    // The host's manifest is for version 2, so asking for another version is refused with the one
    // it names.
    EXPECT_THAT(UpdateTo("v3"), HasSubstr("offers version v2"));
    Offer(offered / "manifest.json", "{");
    EXPECT_THAT(UpdateTo("v2"), HasSubstr("bad package manifest"));
    Files::Remove(offered / "manifest.json");
    EXPECT_THAT(UpdateTo("v2"), HasSubstr("404"));
    EXPECT_EQ(package.Version(), "v1");
    EXPECT_TRUE(package.MissingFiles().empty());
}

TEST_F(PackageUpdate, ANewerBuildOrADamagedCacheFallsBackToTheBuiltInFiles) {
    ASSERT_EQ(UpdateTo("v2"), "");
    ASSERT_TRUE(Download());

    // Built at 300, later than the 200 of the offered version, so its own files win even though
    // the update to "v2" reports no failure.
    const PackageFolder rebuilt("v3", 300, {{"Res/same", "same"}, {"Res/changed", "newest"}});
    Start(rebuilt);
    EXPECT_EQ(UpdateTo("v2"), "");
    EXPECT_EQ(Read("Res/changed"), "newest");

    // Five bytes again, as many as "newer", so the size does not show the damage.
    Files::Write(cache / Digest::Sha256("newer"), "rot!!");
    Start(builtIn);
    EXPECT_EQ(package.Version(), "v1");
    Files::Write(cache / "manifest.json", "rot");
    Start(builtIn);
    EXPECT_EQ(package.Version(), "v1");
}

TEST_F(PackageUpdate, AListenerMayDestroyTheDownloader) {
    ASSERT_EQ(UpdateTo("v2"), "");
    // One download at a time leaves the second file still to be asked for when the first progress
    // report comes.
    auto downloader = std::make_unique<Downloader>(package, Downloader::Limits{.atOnce = 1});
    // Destroys the downloader from within its own callback; it must neither go on to the next file
    // nor report an end.
    downloader->Begin({.onProgress = [&](auto&) { downloader.reset(); },
                       .onOver = [](bool) { ADD_FAILURE() << "it went on"; }});
    EXPECT_EQ(Http::PendingCount(), 1);
    AwaitReplies();
    EXPECT_EQ(package.Version(), "v1");
}
