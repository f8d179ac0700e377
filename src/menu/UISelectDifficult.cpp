#include "menu/UISelectDifficult.h"

#include "menu/TowerLauncher.h"
#include "platform/base/Strings.h"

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
    normalPanel->SetActive(page == normalPanel);
    otherPanel->SetActive(page == otherPanel);
    FocusOn(ButtonsIn(*page));
}

void UISelectDifficult::OnSelectType(const std::string& type) {
    const std::vector<std::string> gameAndMode = Strings::Split(type, '_');
    TowerLauncher::StartNew(gameAndMode.at(0), gameAndMode.at(1));
}

void UISelectDifficult::OnBackClick() {
    normalPanel->IsActive() ? OnQuitClick() : ShowPage(normalPanel);
}

void UISelectDifficult::OnQuitClick() {
    GetNode().SetActive(false);
    GetNode().Parent()->Get("StartMenu").SetActive(true);
}
