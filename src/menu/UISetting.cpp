/*
 * Lets the player set two volumes and two battle options. Start brings the stored values into the
 * controls, and changes go straight to SoundManager or BattleManager. Close collects the volumes
 * from the sliders and the options from BattleManager, and stores the four together.
 */
#include "menu/UISetting.h"

#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "tower/BattleManager.h"
#include "tower/SoundManager.h"
#include "tower/save/SaveSlots.h"
#include "tower/widgets/TowerUi.h"

#include <algorithm>

namespace {

constexpr float VOLUME_STEP = 0.1F;

void ShowSwitch(const Node& toggle, bool on) {
    toggle.Get("Toggle_On").SetActive(on);
    toggle.Get("Toggle_Off").SetActive(!on);
}

} // namespace

void UISetting::Start() {
    const SaveSettingInfo stored = SaveSlots::LoadSetting();
    musicVolumeSlide = BindVolume("music", stored.musicVolume, SoundManager::SetGlobalMusicVolume);
    soundVolumeSlide = BindVolume("sound", stored.soundVolume, SoundManager::SetGlobalSoundsVolume);
    // The setters write the value to BattleManager as well as to the switch, so the two agree from
    // the start.
    SetBattleTip(stored.isBattleTipToggle);
    SetLinjie(stored.showLinjie);
    Bind("battleTipsToggle", {this, [this] { SetBattleTip(!BattleManager::showBattleUI); }});
    Bind("linjieToggle", {this, [this] { SetLinjie(!BattleManager::showLinjie); }});
    Bind("DoneButton", {this, &UISetting::Close});
    Bind("closeBtn", {this, &UISetting::Close});
    FocusOnRows({{"music/less", "music/more"},
                 {"sound/less", "sound/more"},
                 {"battleTipsToggle"},
                 {"linjieToggle"},
                 {"DoneButton"}});
}

// The row's name is the prefix of its nodes: "music" leads to "music/slider", "music/less" and
// "music/more". The function passed as apply is what sets music and sound apart.
Slider& UISetting::BindVolume(const std::string& row, float volume, void (*apply)(float)) {
    Slider& slider = Get<Slider>(row + "/slider");
    slider.SetValue(volume);
    slider.onChanged.Add(this, [&slider, apply] { apply(slider.Value()); });
    const auto nudge = [this, &slider](float by) {
        return Action(this, [&slider, by] {
            // The clamp keeps a step from leaving the range: 0.95 plus 0.1 gives 1, and 0.05 minus
            // 0.1 gives 0. The handlers are then called by hand so that the new volume is applied.
            slider.SetValue(std::clamp(slider.Value() + by, 0.0F, 1.0F));
            slider.onChanged();
        });
    };
    Bind(row + "/less", nudge(-VOLUME_STEP));
    Bind(row + "/more", nudge(VOLUME_STEP));
    return slider;
}

void UISetting::SetBattleTip(bool value) const {
    BattleManager::showBattleUI = value;
    ShowSwitch(Get("battleTipsToggle"), value);
}

void UISetting::SetLinjie(bool value) const {
    BattleManager::showLinjie = value;
    ShowSwitch(Get("linjieToggle"), value);
}

void UISetting::Close() {
    // A failed save is reported but does not keep the window open.
    if (!SaveSlots::SaveSetting({musicVolumeSlide->Value(), soundVolumeSlide->Value(),
                                 BattleManager::showBattleUI, BattleManager::showLinjie})) {
        TowerUi::Tip("设置没能保存，请检查磁盘空间");
    }
    CloseNow();
}
