#include "tower/widgets/TowerWindow.h"

#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "services/UIManager.h"
#include "tower/widgets/HoldFocus.h"
#include "tower/widgets/UIController.h"

namespace {

constexpr float OPEN_SECONDS = 0.25F;
constexpr float SHRINK_SECONDS = 0.2F;
constexpr float CLOSE_SECONDS = 0.3F;

} // namespace

void TowerWindow::HidePad() {
    hidesPad_ = true;
    UIManager::Instance()->ShowController(false);
}

void TowerWindow::RaisePad() {
    raisesPad_ = true;
    if (UIController::Instance()) {
        UIController::Instance()->ComeBefore(GetNode());
    }
}

HoldFocus& TowerWindow::FocusOn(const std::vector<Handle<Button>>& buttons, int columns) {
    const Handle<HoldFocus> existing = GetComponent<HoldFocus>();
    HoldFocus& focus = existing ? *existing : GetNode().AddComponent<HoldFocus>();
    focus.buttons = buttons;
    focus.GroupButtons(columns);
    focus.Select(buttons.empty() ? nullptr : buttons.front());
    return focus;
}

Button& TowerWindow::Bind(std::string_view button, const Action& onClick) {
    return Bind(Get<Button>(button), onClick);
}

Button& TowerWindow::Bind(Button& button, const Action& onClick) {
    button.OnClick().Add(this, [this, onClick] {
        if (!closing_) {
            onClick();
        }
    });
    return button;
}

void TowerWindow::PopIn(std::string_view panel) const {
    Get(panel).SetScale(0);
    Tween::Scale(Get(panel), 1, OPEN_SECONDS).SetEase(Ease::OutBack);
}

void TowerWindow::PopOut(std::string_view panel) {
    closing_ = true;
    Tween::KillAll(Get(panel));
    Tween::Scale(Get(panel), 0, SHRINK_SECONDS);
    GetNode().DestroyAfter(CLOSE_SECONDS);
}

void TowerWindow::CloseNow() {
    closing_ = true;
    GetNode().DestroyAtFrameEnd();
}

void TowerWindow::OnDestroy() {
    lock_.Release();
    if (hidesPad_ && UIManager::Instance()) {
        UIManager::Instance()->ShowController(true);
    }
    if (raisesPad_ && UIController::Instance()) {
        UIController::Instance()->StepBackFrom(GetNode());
    }
}
