/*
 * Offers the final choice: both buttons lead to SelectOne, which closes the window and then either
 * shows the "AncientBOSS" story or ends the game as given up.
 */
#include "tower50/windows/Ashgrove_UIGameEndChoice.h"

#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "tower/board/StoryBridge.h"
#include "tower50/Ashgrove_GameManager.h"

namespace {

enum Choice { FIGHT, LEAVE };

} // namespace

void Ashgrove_UIGameEndChoice::Start() {
    FocusOn({Bind("fightButton", {this, [this] { SelectOne(FIGHT); }}),
             Bind("leaveButton", {this, [this] { SelectOne(LEAVE); }})});
    HoldHero();
    PopIn();
}

void Ashgrove_UIGameEndChoice::SelectOne(int select_index) {
    Log::Info("Select: {}", select_index);
    PopOut();
    // Any value other than LEAVE leads to the fight.
    if (select_index == LEAVE) {
        Ashgrove_GameManager::Instance()->GameWin(Ashgrove_GameManager::GAVE_UP);
    } else {
        StoryBridge::Instance()->Show("AncientBOSS");
    }
}
