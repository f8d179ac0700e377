/*
 * Steps a panel's opacity each frame, up or down according to one flag that showing and hiding
 * flip.
 */
#include "rogue/windows/PanelBase.h"

#include "platform/base/Time.h"
#include "platform/ui/Button.h"

#include <algorithm>

void PanelBase::ShowMe() {
    isShow = true;
    GetNode().SetAlpha(0);
}

void PanelBase::HideMe(const Action& callBack) {
    hideCallBack = callBack;
    isShow = false;
}

void PanelBase::SetHideHalf(bool suspended) {
    isHideHalf = suspended;
    GetNode().SetVisible(!suspended);
    if (suspended) {
        GetNode().SetAlpha(0);
    }
}

void PanelBase::Update() {
    // At 4 a second, a full fade takes a quarter of a second.
    constexpr float STEP = showSpeed * Time::DELTA;
    Node& panel = GetNode();
    if (!isShow) {
        panel.SetAlpha(std::max(panel.Alpha() - STEP, 0.0F));
        if (panel.Alpha() == 0) {
            // The callback leaves its field before it runs, so later frames at zero opacity cannot
            // repeat it.
            std::exchange(hideCallBack, nullptr)();
        }
    } else if (!isHideHalf && panel.Alpha() < 1) {
        panel.SetAlpha(std::min(panel.Alpha() + STEP, 1.0F));
    }
}

Button& PanelBase::Bind(const char* name, const Action& action) {
    auto& button = Get<Button>(name);
    button.OnClick().Set(action);
    return button;
}
