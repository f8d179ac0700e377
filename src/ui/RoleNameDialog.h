#pragma once

#include "ui/bindings/City/FUIRenameUI.h"

namespace Deepward {

/// What the two dialogs for the role's name share: the field, its check and the request.
class RoleNameDialog : public FGUI::City::FUIRenameUI {
public:
    /// Runs once the service has accepted the name, just before the dialog closes.
    Action onNamed;

    void Awake(Handle<Node> go) override;

protected:
    /// Gets the trimmed name, which is not empty.
    virtual void Submit(const std::string& name) = 0;
    virtual void OnAccepted();
    void RequestName(const std::string& name, int gem);

private:
    void OnPosBtnClick();
};

} // namespace Deepward
