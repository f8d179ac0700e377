/*
 * Lists the arenas of all maps with the time left until each can be entered, and counts those
 * times down on screen. Awake adds a row per arena, and rows still waiting are kept in countdowns_
 * with their label and seconds. OnUpdate takes off the frame time and OnGamePause the seconds
 * reported on resuming, both through CountDown.
 */
#include "world/windows/UIGen.h"

#include "config/DBManager.h"
#include "config/MapPointDBManager.h"
#include "core/EventManager.h"
#include "core/TimeTexts.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"
#include "ui/bindings/City/FUIGenTextCom.h"
#include "world/MapManager.h"

namespace Deepward {
namespace {

std::string CooldownText(double seconds) {
    // The fraction is cut off for display only: 59.9 seconds shows as 59, and the ready text waits
    // for exactly 0.
    return seconds > 0 ? Utils::TimeToStr(static_cast<int>(seconds))
                       : "[color=#FF0000]准备就绪[/color]";
}

} // namespace

void UIGen::Awake(Handle<Node> go) {
    FUIGenUI::Awake(go);
    for (const auto& [mapId, arenas] : MapManager::Instance().ArenaDic()) {
        for (const auto& [pointId, cell] : arenas) {
            AddArena(mapId, pointId, cell);
        }
    }
    mask->OnClick().Add(this, &FUI::RemoveSelf);
    genCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    Timers::AddUpdate({this, &UIGen::OnUpdate});
    EventManager::Instance().AddEventListener(EventEnum::OnGamePause, this, &UIGen::OnGamePause);
}

void UIGen::AddArena(int mapId, int pointId, Cell cell) {
    const auto& row = FUI::Of<FGUI::City::FUIGenTextCom>(genCom->arenaList->AddItemFromPool());
    const MapManager& maps = MapManager::Instance();
    // The order matters: a map is fetched only if it is unlocked, and a cell is tested for
    // visibility only if it lies somewhere.
    if (!maps.HasUnlockMap(mapId) || cell == MapManager::NOWHERE ||
        !maps.GetMap(mapId).Visible(cell)) {
        row.nameText->SetText("[color=#B0B0B0]？？？？？[/color]");
        row.valueText->SetText("[color=#B0B0B0]未发现[/color]");
        return;
    }
    const float seconds = maps.GetMap(mapId).GetArenaEnterCooldown(pointId);
    row.nameText->SetText(DB().MapPointDB->GetRow(pointId).name());
    row.valueText->SetText(CooldownText(seconds));
    // An arena that is ready needs no entry, as its text will not change while the window is open.
    if (seconds > 0) {
        countdowns_.push_back({row.valueText, seconds});
    }
}

void UIGen::OnUpdate() {
    CountDown(Time::DELTA);
}

void UIGen::OnGamePause(bool paused, float seconds) {
    if (!paused) {
        CountDown(seconds);
    }
}

void UIGen::CountDown(float seconds) {
    for (Countdown& countdown : countdowns_) {
        // Stopping at 0 lets the last frame overshoot: 0.01 left minus 0.02 gives 0, which shows
        // the ready text.
        countdown.seconds = std::max(countdown.seconds - seconds, 0.0);
        countdown.valueText->SetText(CooldownText(countdown.seconds));
    }
}

} // namespace Deepward
