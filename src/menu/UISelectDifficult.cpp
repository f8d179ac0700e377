/*
 * Lets the player pick a tower and a mode on two pages, then hands both to TowerLauncher. Opening
 * it hides the start menu and quitting shows it again, which needs both nodes under the same
 * parent.
 */
#include "menu/UISelectDifficult.h"

#include "menu/TowerLauncher.h"
#include "platform/base/Strings.h"
#include "services/UIManager.h"
#include "tower/save/SaveSlots.h"

namespace {

constexpr const char* REPLACE_QUESTION = "确认要开始新游戏吗？当前的进度将被覆盖。";

} // namespace

void UISelectDifficult::Awake() {
    normalPanel = Get("normalPanel");
    otherPanel = Get("otherPanel");
    Expose("OnSelectType", &UISelectDifficult::OnSelectType);
    Expose("OnOtherClick", &UISelectDifficult::OnOtherClick);
    Expose("OnBackClick", &UISelectDifficult::OnBackClick);
    Expose("OnQuitClick", &UISelectDifficult::OnQuitClick);
}

void UISelectDifficult::OnEnable() {
    GetNode().Parent()->Get("StartMenu").SetActive(false);
    ShowPage(normalPanel);
}

void UISelectDifficult::ShowPage(Handle<Node> page) {
    // Both pages are compared with the same handle, so showing one hides the other.
    normalPanel->SetActive(page == normalPanel);
    otherPanel->SetActive(page == otherPanel);
    FocusOn(ButtonsIn(*page));
}

void UISelectDifficult::OnSelectType(const std::string& type) {
    // "24_classic" becomes "24" and "classic". A type without an underscore makes at(1) throw.
    const std::vector<std::string> gameAndMode = Strings::Split(type, '_');
    // The two strings are moved into the action as copies, since the question may be answered
    // after this call has returned.
    const Action startNew{this, [game = gameAndMode.at(0), mode = gameAndMode.at(1)] {
                              TowerLauncher::StartNew(game, mode);
                          }};
    // A new game takes the place of the running one, which no slot may hold.
    if (SaveSlots::Exists("")) {
        UIManager::Instance()->Confirm(REPLACE_QUESTION, startNew);
    } else {
        startNew();
    }
}

void UISelectDifficult::OnBackClick() {
    // Back leaves the window from the first page, and returns to the first page from the other.
    normalPanel->IsActive() ? OnQuitClick() : ShowPage(normalPanel);
}

void UISelectDifficult::OnQuitClick() {
    GetNode().SetActive(false);
    GetNode().Parent()->Get("StartMenu").SetActive(true);
}
