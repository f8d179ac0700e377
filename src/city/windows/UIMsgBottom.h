#pragma once

#include "ui/bindings/City/FUIMsgBottomUI.h"

namespace Deepward {

/// The strip of the city screen that shows the message log, newest line first.
class UIMsgBottom : public FGUI::City::FUIMsgBottomUI {
public:
    void Awake(Handle<Node> go) override;

    /// That controller mirrors from now on whether the strip is unfolded.
    void SetOuterCtrl(Controller& controller);

private:
    void AddLine(const std::string& message);
    void OnShowMsg();
    void OnFoldBtnClick();

    Handle<Controller> outerCtrl;
};

} // namespace Deepward
