#pragma once

#include "ui/RoleNameDialog.h"

namespace Deepward {

/// Asks for the role's first name, which is free. It stands before the world boss, whose window
/// the caller opens in `onNamed`.
class UIRename : public RoleNameDialog {
public:
    void Awake(Handle<Node> go) override;

private:
    void Submit(const std::string& name) override;
};

} // namespace Deepward
