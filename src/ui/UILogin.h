#pragma once

#include "ui/bindings/Login/FUILoginUI.h"

namespace Deepward {

/// The login scene's view. It sends the player straight on to the main scene.
class UILogin : public FGUI::Login::FUILoginUI {
public:
    void Awake(Handle<Node> go) override;

private:
    void OnLoginClick();
    void Close();
};

} // namespace Deepward
