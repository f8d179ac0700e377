/*
 * Checks the resource version, updates the manifest, downloads what is lacking and loads the next
 * scene. The steps run as a chain of callbacks: InitPackage, GetVersion, OnVersion, HotPatch,
 * Download and EnterGame, with shortcuts to EnterGame when there is nothing to update or fetch.
 * Failures in the check, the manifest or the download meet in DownloadErrorAndRetry, which shows
 * two buttons. Retry starts again at the version check, while the other button goes through
 * ForceEnterGame.
 */
#include "boot/GameInit.h"

#include "platform/base/Device.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/engine/Element.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "services/BundleManager.h"
#include "services/DataFolder.h"
#include "services/SelfSDK.h"
#include "services/ServiceSettings.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* LAST_VERSION = "lastVersion";
constexpr double MANIFEST_TIMEOUT = 60;
constexpr Downloader::Limits DOWNLOAD_LIMITS{.atOnce = 10, .retries = 3, .timeout = 60};
constexpr float BYTES_PER_MB = 1024 * 1024;
constexpr float PERCENT = 100;

ResourcePackage& Package() {
    return ResourcePackage::Default();
}

} // namespace

void GameInit::Configure(const Element& element) {
    nextScene = element.Text("nextScene", nextScene);
}

void GameInit::Start() {
    DataFolder::BeginBoot();
    // Static, so it outlives the component. It is reset because ReadVersionReply keeps the current
    // value when the reply has no "white" entry.
    isWhiteList = false;
    // Only a starting address: the version reply may replace it before the manifest is fetched.
    RES_URL = ServiceSettings::Instance().url + "/res";
    Log::Info("[GameInit] PlayMode: Host");
    Log::Info("[GameInit] RES URL: {}", RES_URL);

    const Node& screen = Stage::Ui();
    versionText = screen.Get<Label>("versionText");
    loadSlider = screen.Get<ProgressBar>("loadSlider");
    loadSliderProcessText = screen.Get<Label>("loadSliderProcessText");
    loadSliderDescText = screen.Get<Label>("loadSliderDescText");
    retryButton = screen.Get("retryButton");
    enterGameButton = screen.Get("enterGameButton");

    versionText->SetText("");
    retryButton->OnClick().Add(this, &GameInit::OnRetryClick);
    enterGameButton->OnClick().Add(this, &GameInit::OnEnterGameClick);
    ShowButtons(false);
    StartRoutine(InitPackage());
}

Routine GameInit::InitPackage() {
    ShowStep("初始化");
    DataFolder::GuardUnprompted("GameInit",
                                [] { Package().UseCache(Device::DataDir() + "/package-cache"); });
    Package().SetHost(RES_URL);
    co_await NextFrame();
    // Read before any update, because ForceEnterGame falls back on it when no version has been
    // recorded.
    lastResVersion = Package().Version();
    versionText->SetText("version:" + Device::AppVersion() + "(" + lastResVersion + ")");
    GetVersion();
}

void GameInit::GetVersion() {
    ShowStep("检查更新中");
    Runekeep::SelfSDK::Instance().GetResVersion(lastResVersion, {this, &GameInit::OnVersion});
}

// Three ways on: a version to patch to, no update and straight into the game, or an error with the
// retry buttons. The catch turns malformed JSON and fields of the wrong type into that same error.
void GameInit::OnVersion(bool success, const std::string& text) {
    Log::Info("{}", text);
    if (!success) {
        DownloadErrorAndRetry(text);
        return;
    }
    try {
        if (const auto version = ReadVersionReply(text)) {
            HotPatch(*version);
        } else {
            EnterGame(false, false);
        }
    } catch (const std::exception& error) {
        DownloadErrorAndRetry(error.what());
    }
}

// Returns a version only if the reply names both this package and a "res_url". With {"versions":
// {"DefaultPackage": "1.2", "white": true}} the result is none, yet isWhiteList has already become
// true.
std::optional<std::string> GameInit::ReadVersionReply(const std::string& text) {
    const Json reply = ServiceReply::ParseObject(text);
    const Json versions = reply.value("versions", Json::object());
    // The default covers only a missing key. A "versions" that is present but null or a list gets
    // here and is refused.
    if (!versions.is_object()) {
        Fail("\"versions\" is not an object");
    }
    if (!versions.contains(packageName)) {
        return std::nullopt;
    }
    auto version = versions[packageName].get<std::string>();
    isWhiteList = versions.value("white", isWhiteList);
    if (!versions.contains("res_url")) {
        return std::nullopt;
    }
    RES_URL = versions["res_url"].get<std::string>();
    // The host must change before HotPatch asks for the manifest.
    Package().SetHost(RES_URL);
    Log::Info("[GameInit] RESET RES URL: {}", RES_URL);
    return version;
}

void GameInit::HotPatch(const std::string& packageVersion) {
    Log::Info("[GameInit] Updated package Version : {}", packageVersion);
    // Called for success as well as failure: an empty text means that the manifest is in place and
    // the download can start.
    const auto onManifest = [this](const ResourcePackage::Failure& failure) {
        if (failure.text.empty()) {
            Download();
        } else {
            Log::Error("{}", failure.text);
            DownloadErrorAndRetry(failure.text, failure.unwritable);
        }
    };
    Package().UpdateManifest(packageVersion, MANIFEST_TIMEOUT,
                             Callback<ResourcePackage::Failure>(this, onManifest));
}

void GameInit::Download() {
    // A retry passes through here again, so the error of the previous attempt is cleared and its
    // downloader replaced.
    downloadFileError.clear();
    downloader_ = std::make_unique<Downloader>(Package(), DOWNLOAD_LIMITS);
    if (downloader_->TotalCount() == 0) {
        // The files are complete, so the version is recorded; with nothing downloaded, the cache
        // is not cleaned.
        EnterGame(true, false);
        return;
    }
    downloader_->Begin(
        {.onError = Callback<std::string, std::string>(this, &GameInit::OnDownloadErrorFunction),
         .onProgress =
             Callback<Downloader::Progress>(this, &GameInit::OnDownloadProgressUpdateFunction),
         .onOver = Callback<bool>(this, &GameInit::OnDownloadOverFunction)});
}

void GameInit::OnDownloadErrorFunction(const std::string& /*fileName*/, const std::string& error) {
    // A later error overwrites an earlier one, so the retry screen shows the last one reported.
    downloadFileError = error;
}

void GameInit::OnDownloadProgressUpdateFunction(const Downloader::Progress& progress) {
    if (!loadSlider) {
        return;
    }
    // Guards the division against a total of 0. With 1572864 of 3145728 bytes the bar stands at 50
    // and the text reads "1.50/3.00MB".
    if (progress.totalBytes > 0 && progress.currentBytes > 0) {
        loadSlider->SetValue(static_cast<float>(progress.currentBytes) /
                             static_cast<float>(progress.totalBytes) * PERCENT);
    }
    loadSliderProcessText->SetText(GetMB(progress.currentBytes) + "/" + GetMB(progress.totalBytes) +
                                   "MB");
}

std::string GameInit::GetMB(std::int64_t sizeBytes) {
    return fmt::format("{:.2f}", static_cast<float>(sizeBytes) / BYTES_PER_MB);
}

void GameInit::OnDownloadOverFunction(bool succeeded) {
    if (succeeded) {
        EnterGame(true, true);
    } else {
        Log::Error("Download files error");
        // The downloader tells a disk failure from a network one, which selects the advice shown
        // to the player.
        DownloadErrorAndRetry(downloadFileError, downloader_->FailedForTheDisk());
    }
}

// `recordVersion` is set only after a manifest update that left no file to fetch or whose files
// all arrived. A plain or forced entry leaves the record as it was.
void GameInit::EnterGame(bool recordVersion, bool clearUnusedBundles) {
    Log::Info("[GameInit] EnterGame");
    // Neither a full disk nor a stubborn cache file is a reason to keep the player out.
    DataFolder::GuardUnprompted("GameInit", [&] {
        if (recordVersion) {
            Preferences::SetString(LAST_VERSION, Package().Version());
        }
        if (clearUnusedBundles) {
            Package().ClearUnusedCacheFiles();
        }
    });
    loadSlider->SetValue(loadSlider->Max());
    loadSliderProcessText->SetText("100%");
    loadSliderDescText->SetText("更新完成，进入游戏");
    Runekeep::BundleManager::LoadScene(nextScene);
}

void GameInit::DownloadErrorAndRetry(const std::string& error, bool unwritable) {
    loadSliderDescText->SetText(unwritable ? "资源更新失败，请检查磁盘空间和文件夹权限后重试"
                                           : "资源更新失败，请检查网络后重试");
    ShowButtons(true);
    // The label is optional; without it only the general message is shown.
    if (const auto errorText = retryButton->Find<Label>("ErrorText")) {
        errorText->SetText(error);
    }
}

void GameInit::OnRetryClick() {
    // Hidden at once, so a second tap cannot start another check beside this one.
    ShowButtons(false);
    GetVersion();
}

void GameInit::OnEnterGameClick() {
    ShowButtons(false);
    ForceEnterGame();
}

// Goes back to the last recorded version, or to the one active at the start if none was recorded.
// This is needed because a failed download may follow a manifest update that already succeeded.
// The result is ignored: the player enters even if this update fails.
void GameInit::ForceEnterGame() {
    const std::string recorded = Preferences::GetString(LAST_VERSION);
    const std::string version = recorded.empty() ? lastResVersion : recorded;
    Log::Info("[GameInit] ForceEnterGame, res version: {}", version);
    Package().UpdateManifest(
        version, MANIFEST_TIMEOUT,
        Callback<ResourcePackage::Failure>(
            this, [this](const ResourcePackage::Failure&) { EnterGame(false, false); }));
}

void GameInit::ShowStep(const std::string& description) {
    loadSlider->SetValue(loadSlider->Min());
    loadSliderProcessText->SetText("");
    loadSliderDescText->SetText(description);
}

void GameInit::ShowButtons(bool show) {
    retryButton->SetActive(show);
    enterGameButton->SetActive(show);
}
