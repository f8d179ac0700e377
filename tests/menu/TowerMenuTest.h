#pragma once

#include "platform/engine/Stage.h"
#include "services/MenuTest.h"
#include "tower/board/FloorKeeper.h"
#include "tower/board/HeroAttributes.h"
#include "tower/board/HeroBag.h"
#include "tower/board/TowerGame.h"
#include "tower/save/SaveSlots.h"

/// The real application on its start menu, with the ways into the towers and back.
class TowerMenuTest : public MenuTest {
protected:
    /// Starts a game such as "24_classic", in place of any running one, and reads its opening away.
    void NewGame(const std::string& type) {
        StartNewTowerGame(type);
        ReadDialogue();
    }

    void ReadDialogue() {
        constexpr int MOST_TURNS = 200;
        Play("wait 0.5");
        for (int turn = 0; turn < MOST_TURNS && !HeroIsFree(); ++turn) {
            Play(Stage::Ui().Get("DialogueBox").IsActive() ? "press Next" : "wait 0.2");
        }
    }

    /// A classic game of the 24-floor tower, on the first floor that allows gifts and the store.
    void ClimbToFirstFloor() {
        NewGame("24_classic");
        Play("cell 5 5");
        ReadDialogue();
        Play("cell 5 8\nwait 1\ncell 5 10\nuntil 第1层");
        ReadDialogue();
    }

    void Redeem(const std::string& code) {
        Play("press cdkey_button\ntype " + code + "\npress okButton\nwait 0.5");
    }

    void LogInWithGems() {
        LogIn();
        Play("press StoreButton");
        Redeem("WELCOME");
        Play("press okButton\npress Store/Bg/closeBtn\nwait 0.5");
    }

    void LeaveToStartMenu() { Play("press menuButton\npress MainMenuButton\nuntil 登录"); }

    static bool HeroIsFree() { return TowerGame::Instance()->playerCanMove(); }
    static HeroAttributes& Hero() { return *HeroAttributes::Instance(); }
    static int Keys(int itemId) { return HeroBag::Instance()->GetItem(itemId); }
    static std::string PathOf(const std::string& slot) {
        return SaveSlots::GetSettings(slot).Path();
    }
};
