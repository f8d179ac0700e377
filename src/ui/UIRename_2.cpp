/*
 * Sorts a submitted name into free naming, a refusal with a tip, or a paid rename behind a
 * confirmation, and announces a gem change once a name is accepted.
 */
#include "ui/UIRename_2.h"

#include "core/EventManager.h"
#include "platform/base/Strings.h"
#include "services/GlobalData.h"
#include "ui/UIManager.h"

#include <fmt/core.h>

namespace Deepward {
namespace {

constexpr int RENAME_PRICE = 200;

} // namespace

void UIRename_2::Awake(Handle<Node> go) {
    RoleNameDialog::Awake(go);
    const GlobalData& account = GlobalData::Instance();
    renameCom->nameText->SetText(account.roleName.empty() ? account.loginName : account.roleName);
}

void UIRename_2::Submit(const std::string& name) {
    const GlobalData& account = GlobalData::Instance();
    UIManager& windows = UIManager::Instance();
    if (Strings::Trim(account.roleName).empty()) {
        DoRename(name, 0);
    } else if (name == account.roleName) {
        // Tested before the price, so an unchanged name gets this tip even when gems are short.
        windows.ShowTips("名字和之前一样，无需修改");
    } else if (account.GEM < RENAME_PRICE) {
        windows.ShowTips(fmt::format("魔晶不足，改名需要消耗{}魔晶", RENAME_PRICE));
    } else {
        // The name is captured by copy, because the callback may run after Submit has returned.
        windows.ConfirmOperate(fmt::format("是否花费{}魔晶改名", RENAME_PRICE), false, "提示",
                               {this, [this, name] { DoRename(name, RENAME_PRICE); }});
    }
}

void UIRename_2::DoRename(const std::string& rolename, int gem) {
    // A role that has no name at this point pays 0, whatever price was passed in.
    RequestName(rolename, GlobalData::Instance().roleName.empty() ? 0 : gem);
}

void UIRename_2::OnAccepted() {
    RoleNameDialog::OnAccepted();
    EventManager::Instance().TriggerEvent(EventEnum::OnGemChange);
}

} // namespace Deepward
