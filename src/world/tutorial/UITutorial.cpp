#include "world/tutorial/UITutorial.h"

#include "services/BundleManager.h"
#include "ui/UIManager.h"
#include "world/tutorial/TutorialManager.h"

namespace Deepward {
namespace {

void LeaveGame() {
    UIManager::Instance().TryRemoveByType<UITutorial>();
    Runekeep::BundleManager::LoadScene("StartScene");
}

} // namespace

void UITutorial::Awake(Handle<Node> go) {
    FUITutorialUI::Awake(go);
    viewNode->lowerCom->menuBtn->OnClick().Add(this, &UITutorial::OnMenuBtnClick);
    TutorialManager::Instance().TellStory();
}

void UITutorial::OnMenuBtnClick() {
    // The story goes on meanwhile, so the question may outlive this screen.
    UIManager::Instance().Confirm("退出游戏后回到晶阁主界面", {Unowned, LeaveGame});
}

} // namespace Deepward
