/*
 * Opens a help text for either of two topics. The text pops up as a view of its own and the menu
 * is not closed, so the player comes back to it; the exit button and a click on the mask close the
 * menu.
 */
#include "ui/UIHelp.h"

#include "core/CommonSetting.h"
#include "ui/UIIntroductory.h"
#include "ui/UIManager.h"

namespace Deepward {
namespace {

void Introduce(const char* title, const char* intro) {
    UIManager::Instance().PopupView<UIIntroductory>().SetIntroductory(title, intro);
}

} // namespace

void UIHelp::Awake(Handle<Node> go) {
    FUIHelpUI::Awake(go);
    helpCom->mode1Btn->OnClick().Add(
        this, [] { Introduce("经营帮助", CommonSetting::INTRODUCTORY_ENGAGE); });
    helpCom->mode2Btn->OnClick().Add(
        this, [] { Introduce("战斗帮助", CommonSetting::INTRODUCTORY_BATTLE); });
    helpCom->exitBtn->OnClick().Add(this, &FUI::RemoveSelf);
    mask->OnClick().Add(this, &FUI::RemoveSelf);
}

} // namespace Deepward
