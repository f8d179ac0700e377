#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/package/Downloader.h"

#include <memory>
#include <string>

class Label;
class ProgressBar;

/// The entry of the application: brings the resource package up to the version that the game
/// service names and goes on to the next scene. After a failure the player may retry, or enter
/// with the version last entered.
class GameInit : public Component {
public:
    /// Whether the service gave this device a version that is not public yet.
    static inline bool isWhiteList = false;

    const std::string& GetResFileURL() const { return RES_URL; }
    /// With two decimals.
    static std::string GetMB(std::int64_t sizeBytes);

    void OnRetryClick();
    void OnEnterGameClick();

    void Configure(const Element& element) override;

protected:
    void Awake() override { GetNode().KeepAcrossScenes(); }
    void Start() override;

private:
    Routine InitPackage();
    void GetVersion();
    void OnVersion(bool success, const std::string& text);
    /// The version to update to; none when the reply asks for no update.
    std::optional<std::string> ReadVersionReply(const std::string& text);
    void HotPatch(const std::string& packageVersion);
    void Download();
    void OnDownloadErrorFunction(const std::string& fileName, const std::string& error);
    void OnDownloadProgressUpdateFunction(const Downloader::Progress& progress);
    void OnDownloadOverFunction(bool succeeded);
    void ForceEnterGame();
    void EnterGame(bool recordVersion, bool clearUnusedBundles);
    /// `unwritable` when the disk would not take the files, rather than the network bring them.
    void DownloadErrorAndRetry(const std::string& error, bool unwritable = false);
    void ShowStep(const std::string& description);
    void ShowButtons(bool show);

    std::string nextScene = "StartScene";
    std::string RES_URL;
    std::string packageName = "DefaultPackage";
    /// The version that was active before any update.
    std::string lastResVersion;
    std::string downloadFileError;
    std::unique_ptr<Downloader> downloader_;

    Handle<Label> versionText;
    Handle<ProgressBar> loadSlider;
    Handle<Label> loadSliderProcessText;
    Handle<Label> loadSliderDescText;
    Handle<Node> retryButton;
    Handle<Node> enterGameButton;
};
