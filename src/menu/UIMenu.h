/*
 * Declares the window behind the in-game menu, whose Start ties the buttons to the private
 * handlers below.
 */
#pragma once

#include "tower/widgets/TowerWindow.h"

enum class UISaveType;

/// The menu of a running tower game.
class UIMenu : public TowerWindow {
protected:
    void Start() override;

private:
    void OnSaveClick();
    void OnLoadClick();
    void OpenSlots(UISaveType type);
    void OnSettingsClick();
    void OnSettingsClosed();
    void OnAchievementClick();
    void OnHelpClick();
    void OnStoreClick();
    void OnMainMenuClick();
};
