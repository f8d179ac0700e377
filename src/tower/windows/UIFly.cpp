#include "tower/windows/UIFly.h"

#include "platform/base/Log.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/Utils.h"
#include "tower/MapManager.h"
#include "tower/SoundManager.h"
#include "tower/save/SaveLoad.h"
#include "tower/widgets/HoldFocus.h"
#include "tower/widgets/TowerUi.h"

namespace {

constexpr int COLUMNS = 8;

} // namespace

void UIFly::Start() {
    SaveLoad::Instance()->SaveAll();
    std::vector<Handle<Button>> reachable;
    for (int floorNum = 0; floorNum <= SEALED_FLOOR; ++floorNum) {
        Button& button = AddFloorButton(floorNum);
        if (button.IsInteractable()) {
            reachable.emplace_back(button);
        }
    }
    Get("firstButton").Destroy();

    const int current = MapManager::Instance()->curFloorNum();
    FocusOn(reachable, COLUMNS).Select(ButtonOf(current));
    Utils::ChangeSprite(ButtonOf(current).Get("disc"), "Sprites/UI/button/Btn_Circle00_Gray_s.png",
                        -1);
    OnItemClick(current);
    Bind("closeBtn", {this, [this] { CloseNow(); }});
    HoldHero();
    HidePad();
}

void UIFly::OnDestroy() {
    TowerWindow::OnDestroy();
    if (MapManager::Instance()) {
        MapManager::Instance()->CloseMapSnapshot();
    }
}

Button& UIFly::AddFloorButton(int floorNum) {
    Button& button = Templates::Clone(Get("firstButton"), Get("scrollView")).To<Button>();
    button.SetName("Floor_" + std::to_string(floorNum));
    button.Get<Label>("Text").SetText(floorNum);
    if (floorNum > MapManager::Instance()->maxFloorNum) {
        button.SetInteractable(false);
        button.Get<Label>("Text").SetColor(Color::GRAY);
    }
    return Bind(button, {this, [this, floorNum] { OnItemClick(floorNum); }});
}

Button& UIFly::ButtonOf(int floorNum) const {
    return Get<Button>("Floor_" + std::to_string(floorNum));
}

void UIFly::OnItemClick(int floorNum) {
    if (floorNum == SEALED_FLOOR) {
        TowerUi::Tip("该楼层不可飞行");
    } else if (floorNum == selectedNum) {
        MapManager::Instance()->FlyTo(floorNum);
        SoundManager::PlaySound(SoundManager::fly);
        CloseNow();
    } else {
        if (selectedNum) {
            ButtonOf(*selectedNum).Get("ring").SetVisible(false);
        }
        selectedNum = floorNum;
        ButtonOf(floorNum).Get("ring").SetVisible(true);
        Get<Label>("floorText").SetText(MapManager::FloorLabel(floorNum));
        Log::Info("{} 获取楼层快照", floorNum);
        MapManager::Instance()->LoadMapSnapshot(floorNum);
    }
}
