#pragma once

#include "services/ServiceReply.h"
#include "tower/widgets/TowerWindow.h"

struct SaveInfo;

/// The menu from which all three games are reached. It also shows what the game service has to say
/// at the start: a notice, the real-name step, a recommended game.
class UIStartMenu : public TowerWindow {
protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override { TipsClose(); }

private:
    void BindButtons();
    void ShowRunningGame();
    void ShowVersion() const;

    void ConfigInitCallback(const Json& configs);
    void BeginRealNameStep();
    void OnRealNamePassed() const;

    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }
    /// Opens a window that takes the menu's place until it closes.
    template <class T>
    T& GiveWayTo(const std::string& window);

    void OnResumeClick(const SaveInfo& saveInfo);
    void OnPlayerClick();
    void OnAdBannerButtonClick();
    void OnLoadClick();
    void OnSettingsClick();
    void OnRecClick();
    void OnHelpClick();
    void OnAchievementClick();
    void OnStoreClick();
    void OnPrivateClick();
    void OnQuitClick();

    // The opening text: watch it, skip to the new game, or leave it.
    void TipsResBtn();
    void TipsBtnSure();
    void TipsClose();
};
