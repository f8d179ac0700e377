#pragma once

/// The player's settings for both towers.
struct SaveSettingInfo {
    float musicVolume = 0.5F;
    float soundVolume = 0.5F;
    /// Whether fights open the battle window.
    bool isBattleTipToggle = true;
    /// Whether damage labels show the critical attack.
    bool showLinjie = false;
};
