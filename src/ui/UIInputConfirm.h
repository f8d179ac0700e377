#pragma once

#include "ui/bindings/City/FUIInputConfirmUI.h"

namespace Deepward {

/// Guards a step that cannot be undone: the player must type a phrase that it shows.
class UIInputConfirm : public FGUI::City::FUIInputConfirmUI {
public:
    void Awake(Handle<Node> go) override;

    void Set(const std::string& phrase, const std::string& tip, const Action& successCallback);

private:
    void Check();

    /// Shown in the dialog; no secret.
    std::string password;
    Action callback;
};

} // namespace Deepward
