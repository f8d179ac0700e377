#pragma once

#include "tower/widgets/TowerWindow.h"

class Slider;

/// The volumes and the two battle options of both towers. They take effect at once, and are stored
/// when the window closes.
class UISetting : public TowerWindow {
protected:
    void Start() override;

private:
    /// Sets up the slider of a row, and the buttons beside it that serve the keyboard.
    Slider& BindVolume(const std::string& row, float volume, void (*apply)(float));
    void SetBattleTip(bool value) const;
    void SetLinjie(bool value) const;
    void Close();

    Handle<Slider> musicVolumeSlide;
    Handle<Slider> soundVolumeSlide;
};
