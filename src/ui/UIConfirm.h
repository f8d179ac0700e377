#pragma once

#include "ui/bindings/Common/FUIConfirmUI.h"

namespace Deepward {

/// A plain confirm box that needs no more than the package "Common".
class UIConfirm : public FGUI::Common::FUIConfirmUI {
public:
    void Awake(Handle<Node> go) override;

    void Confirm(const std::string& content, const Action& onConfirm, const Action& onCancel);
    /// Shows the confirm button alone.
    void Alert(const std::string& content, const Action& onConfirm, bool closes);

private:
    void Answer(const Action& callback);

    Action confirm_callback;
    Action cancel_callback;
    bool autoClose = true;
};

} // namespace Deepward
