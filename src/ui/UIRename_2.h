#pragma once

#include "ui/RoleNameDialog.h"

namespace Deepward {

/// Renames the role for gems; a role without a name is named for free. The role window refreshes
/// its name in `onNamed`.
class UIRename_2 : public RoleNameDialog {
public:
    void Awake(Handle<Node> go) override;
    void DoRename(const std::string& rolename, int gem);

private:
    void Submit(const std::string& name) override;
    void OnAccepted() override;
};

} // namespace Deepward
