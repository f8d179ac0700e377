/*
 * Gives windows their shared life cycle: taking the hero and the pad, focusing buttons, binding
 * clicks, opening and closing. PopOut and CloseNow both pass through BeginClosing, which silences
 * the bound buttons and runs the close callback while the window still exists. OnDestroy then
 * gives back what was taken, however the window came to its end.
 */
#include "tower/widgets/TowerWindow.h"

#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "services/UIManager.h"
#include "tower/widgets/HoldFocus.h"
#include "tower/widgets/UIController.h"

#include <algorithm>

namespace {

constexpr float OPEN_SECONDS = 0.25F;
constexpr float SHRINK_SECONDS = 0.2F;
constexpr float CLOSE_SECONDS = 0.3F;

} // namespace

void TowerWindow::HidePad() {
    // Remembered so that OnDestroy shows the pad again only for a window that hid it.
    hidesPad_ = true;
    UIManager::Instance()->ShowController(false);
}

void TowerWindow::RaisePad() {
    raisesPad_ = true;
    if (UIController::Instance()) {
        UIController::Instance()->ComeBefore(GetNode());
    }
}

HoldFocus& TowerWindow::FocusKeeper() {
    // Reuses the keeper the window already has, so that focusing a second set of buttons replaces
    // the first.
    const Handle<HoldFocus> existing = GetComponent<HoldFocus>();
    return existing ? *existing : GetNode().AddComponent<HoldFocus>();
}

HoldFocus& TowerWindow::FocusOn(const std::vector<Handle<Button>>& buttons, int columns,
                                Handle<Button> start) {
    HoldFocus& focus = FocusKeeper();
    focus.buttons = buttons;
    focus.GroupButtons(columns);
    // A given start wins, otherwise the first button does. With no start and no buttons this
    // selects nothing.
    focus.Select(start || buttons.empty() ? start : buttons.front());
    return focus;
}

void TowerWindow::FocusOnRows(const std::vector<std::vector<std::string_view>>& rows) {
    std::vector<HoldFocus::Row> found;
    for (const auto& names : rows) {
        HoldFocus::Row& row = found.emplace_back();
        for (const std::string_view name : names) {
            row.emplace_back(Get<Button>(name));
        }
    }
    HoldFocus& focus = FocusKeeper();
    focus.GroupRows(found);
    focus.SelectFirstShown();
}

std::vector<Handle<Button>> TowerWindow::ButtonsIn(const Node& node) {
    std::vector<Handle<Button>> buttons;
    for (const Handle<Node>& child : node.Children()) {
        if (const Handle<Button> button = child.As<Button>()) {
            buttons.push_back(button);
        } else {
            // Goes down depth first, and only into children that are not buttons themselves, so a
            // button nested in another is not listed.
            std::ranges::copy(ButtonsIn(*child), std::back_inserter(buttons));
        }
    }
    return buttons;
}

Button& TowerWindow::Bind(std::string_view button, const Action& onClick) {
    return Bind(Get<Button>(button), onClick);
}

Button& TowerWindow::Bind(Button& button, const Action& onClick) {
    button.OnClick().Add(this, [this, onClick] {
        // A window that shrinks away can still be clicked for a moment; without this test a second
        // click would run the action again.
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

void TowerWindow::BeginClosing() {
    // Set before the callback, so that bound buttons are already silent while it runs.
    closing_ = true;
    closeCallback();
}

void TowerWindow::PopOut(std::string_view panel) {
    BeginClosing();
    // A PopIn still growing the panel would work against the shrinking.
    Tween::KillAll(Get(panel));
    Tween::Scale(Get(panel), 0, SHRINK_SECONDS);
    // 0.3 seconds outlast the 0.2 of the shrinking, so the panel is gone from sight before the
    // window is destroyed.
    GetNode().DestroyAfter(CLOSE_SECONDS);
}

void TowerWindow::CloseNow() {
    BeginClosing();
    GetNode().DestroyAtFrameEnd();
}

// A window that overrides this must call it too, or the movement lock and the pad stay taken. The
// managers are tested because they may be gone before the window.
void TowerWindow::OnDestroy() {
    lock_.Release();
    if (hidesPad_ && UIManager::Instance()) {
        UIManager::Instance()->ShowController(true);
    }
    if (raisesPad_ && UIController::Instance()) {
        UIController::Instance()->StepBackFrom(GetNode());
    }
}
