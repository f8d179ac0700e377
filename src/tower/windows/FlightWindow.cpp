/*
 * Lists floors as buttons and flies to the chosen one in two steps: a first click selects a floor
 * and loads its snapshot, a second on the same floor flies there and closes the window. ListFloors
 * builds everything once, and selectedNum carries the choice between clicks. RefusalOf, LabelOf
 * and FlyTo supply what differs between towers.
 */
#include "tower/windows/FlightWindow.h"

#include "platform/base/Log.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/NodeSprites.h"
#include "tower/SoundManager.h"
#include "tower/board/FloorKeeper.h"
#include "tower/widgets/HoldFocus.h"
#include "tower/widgets/TowerUi.h"

void FlightWindow::ListFloors(int min, int max, int columns) {
    std::vector<Handle<Button>> reachable;
    for (int floorNum = min; floorNum <= max; ++floorNum) {
        Button& button = AddFloorButton(floorNum);
        // Floors above maxFloorNum stay visible in gray but are left out of the keyboard's grid.
        if (button.IsInteractable()) {
            reachable.emplace_back(button);
        }
    }
    // The template has served its last clone and must not show as a floor of its own.
    Get("firstButton").Destroy();

    HoldFocus& focus = FocusOn(reachable, columns);
    // A current floor below min has no button here, so nothing is preselected.
    if (const int current = FloorKeeper::Instance()->curFloorNum(); current >= min) {
        focus.Select(ButtonOf(current));
        Utils::ChangeSprite(ButtonOf(current).Get("disc"),
                            "Sprites/UI/button/Btn_Circle00_Gray_s.png", -1);
        // Acts as the first click, so the window opens with the current floor selected, unless
        // RefusalOf objects.
        OnItemClick(current);
    }
    Bind("closeBtn", {this, [this] { CloseNow(); }});
    HoldHero();
    HidePad();
}

void FlightWindow::OnDestroy() {
    // Gives back the hero and the pad before the snapshot is closed.
    TowerWindow::OnDestroy();
    if (FloorKeeper::Instance()) {
        FloorKeeper::Instance()->CloseMapSnapshot();
    }
}

Button& FlightWindow::AddFloorButton(int floorNum) {
    Button& button = Templates::Clone(Get("firstButton"), Get("scrollView")).To<Button>();
    // ButtonOf finds the button again by this name, so both must build it alike.
    button.SetName("Floor_" + std::to_string(floorNum));
    button.Get<Label>("Text").SetText(floorNum);
    if (floorNum > FloorKeeper::Instance()->maxFloorNum) {
        button.SetInteractable(false);
        button.Get<Label>("Text").SetColor(Color::GRAY);
    }
    return Bind(button, {this, [this, floorNum] { OnItemClick(floorNum); }});
}

Button& FlightWindow::ButtonOf(int floorNum) const {
    return Get<Button>("Floor_" + std::to_string(floorNum));
}

void FlightWindow::OnSnapClick() {
    if (selectedNum) {
        // The floor is already selected, so a click on the snapshot counts as the second one and
        // flies.
        OnItemClick(*selectedNum);
    }
}

void FlightWindow::OnItemClick(int floorNum) {
    // Asked at every click, so the confirming one can still be refused. While nothing is selected,
    // the comparison below is false for every floor.
    if (const std::string refusal = RefusalOf(floorNum); !refusal.empty()) {
        TowerUi::Tip(refusal);
    } else if (floorNum == selectedNum) {
        FlyTo(floorNum);
        SoundManager::PlaySound(SoundManager::fly);
        CloseNow();
    } else {
        if (selectedNum) {
            // The old ring goes first, while selectedNum still names its floor.
            ButtonOf(*selectedNum).Get("ring").SetVisible(false);
        }
        selectedNum = floorNum;
        ButtonOf(floorNum).Get("ring").SetVisible(true);
        Get<Label>("floorText").SetText(LabelOf(floorNum));
        Log::Info("{} 获取楼层快照", floorNum);
        FloorKeeper::Instance()->LoadMapSnapshot(floorNum);
    }
}
