#pragma once

#include "ui/bindings/City/FUITaskUI.h"

namespace Deepward {

/// The current task and its reward. After a claim it stays open and shows the next task.
class UITask : public FGUI::City::FUITaskUI {
public:
    void Awake(Handle<Node> go) override;

private:
    void RefreshCom();
    void OnPosBtnClick();
};

} // namespace Deepward
