/*
 * Keeps the message strip in step with the log in MsgManager: Awake copies the whole log, and each
 * ShowMsg event adds its newest entry.
 */
#include "city/windows/UIMsgBottom.h"

#include "core/CommonSetting.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"

namespace Deepward {

void UIMsgBottom::Awake(Handle<Node> go) {
    FUIMsgBottomUI::Awake(go);
    for (const std::string& message : MsgManager::Instance().GetAllMsg()) {
        AddLine(message);
    }
    foldBtn->OnClick().Add(this, &UIMsgBottom::OnFoldBtnClick);
    EventManager::Instance().AddEventListener(EventEnum::ShowMsg, this, &UIMsgBottom::OnShowMsg);
}

void UIMsgBottom::SetOuterCtrl(Controller& controller) {
    outerCtrl = controller;
    // Copies the present state at once, so the outer controller agrees before the first tap.
    // OnFoldBtnClick uses this controller without a check, so it must be set before the button can
    // be tapped.
    outerCtrl->SetSelectedIndex(foldCtrl->SelectedIndex());
}

void UIMsgBottom::AddLine(const std::string& message) {
    // Inserting at index 0 turns the order round: the message added last stands on top.
    Node& line = msgList->InsertItemFromPool(0);
    line.Get<Label>("msgText").SetText("[color=#ff0000][b]·[/b][/color]" + message);
    self->Get("emptyText").SetVisible(false);
}

void UIMsgBottom::OnShowMsg() {
    // The oldest line is the last child and goes before the new one comes in. With a capacity of
    // 3, a fourth message drops the first and the list stays at 3.
    if (msgList->ChildCount() >= CommonSetting::MSG_LIST_CAPACITY) {
        msgList->RemoveChildToPoolAt(msgList->ChildCount() - 1);
    }
    AddLine(MsgManager::Instance().GetTailMsg());
    msgList->ScrollToStart(true);
}

void UIMsgBottom::OnFoldBtnClick() {
    // Switches between pages 0 and 1.
    foldCtrl->SetSelectedIndex(1 - foldCtrl->SelectedIndex());
    outerCtrl->SetSelectedIndex(foldCtrl->SelectedIndex());
}

} // namespace Deepward
