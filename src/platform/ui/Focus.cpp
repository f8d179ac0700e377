/*
 * Routes a frame's keys to a text field, to the focused button or to a hotkey. Dispatch lets an
 * active field read first, or else moves the focus with the arrows, and then looks for a button to
 * press for each key that went down. The selected button and the flag for its ring are shared
 * state here, and changing them asks for a redraw.
 */
#include "platform/ui/Focus.h"

#include "platform/engine/DisplayList.h"
#include "platform/engine/Stage.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextInput.h"

namespace Focus {
namespace {

Handle<Button> selected;
bool keyboardUsed = false;

void ScrollToSelected() {
    // Scrolls the nearest enclosing view and no outer one. The caller must make sure that
    // something is selected.
    for (Handle<Node> node = selected->Parent(); node; node = node->Parent()) {
        if (const Handle<ScrollView> view = node.As<ScrollView>()) {
            view->ScrollIntoView(*selected);
            return;
        }
    }
}

Handle<Button> NeighbourOf(const Button& button, Handle<Button> Button::Neighbours::*side) {
    // Hidden or disabled buttons are passed over in the same direction. The limit ends the search
    // when such buttons lead back to each other, as two hidden ones may.
    constexpr int MOST_SKIPPED = 200;
    Handle<Button> next = button.neighbours.*side;
    for (int skipped = 0; next && skipped < MOST_SKIPPED; ++skipped) {
        if (next->IsShownInHierarchy() && next->IsInteractable()) {
            return next;
        }
        next = next->neighbours.*side;
    }
    return nullptr;
}

void Navigate(Key key, Handle<Button> Button::Neighbours::*side) {
    if (!selected || !Input::WasKeyTyped(key)) {
        return;
    }
    // Scrolling comes before the test, since a selected button that was scrolled out of view could
    // not be reached.
    ScrollToSelected();
    if (!DisplayList().ReachablePoint(*selected)) {
        return;
    }
    // The ring appears even when there is no neighbour to move to.
    keyboardUsed = true;
    Stage::Invalidate();
    if (const Handle<Button> next = NeighbourOf(*selected, side)) {
        Select(next);
        ScrollToSelected();
    }
}

Handle<Button> ButtonFor(Key key) {
    const DisplayList screen;
    const auto takes = [&](const Button& button) {
        return button.IsInteractable() && screen.ReachablePoint(button);
    };
    const bool submits = key == Key::Return || key == Key::Space;
    // The focused button takes Return and Space before any hotkey does, except while a text field
    // is active.
    if (submits && selected && !TextInput::Active() && takes(*selected)) {
        return selected;
    }
    // Goes from the end of the list, so of two buttons with the same hotkey the later item wins.
    for (auto item = screen.Items().rbegin(); item != screen.Items().rend(); ++item) {
        auto* button = dynamic_cast<Button*>(item->node);
        if (button != nullptr && button->Hotkey() == key && takes(*button)) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

Handle<Button> Selected() {
    return selected;
}

void Select(Handle<Button> button) {
    if (button != selected) {
        selected = std::move(button);
        Stage::Invalidate();
    }
}

bool ShowsRingOn(const Button& button) {
    return keyboardUsed && selected.Get() == &button;
}

void ShowRing() {
    keyboardUsed = true;
    Stage::Invalidate();
}

void FollowClick(Button& button) {
    keyboardUsed = false;
    const Button::Neighbours& around = button.neighbours;
    // A click on a button with no neighbours leaves the focus where it was.
    if (selected && (around.up || around.down || around.left || around.right)) {
        Select(button);
    }
}

void Dispatch() {
    if (const Handle<TextInput> field = TextInput::Active(); field && field->IsShownInHierarchy()) {
        field->ReadKeyboard();
    } else if (field) {
        // A field that is no longer shown gives the keyboard up; the arrows do not move the focus
        // in this frame.
        field->ReleaseKeyboard();
    } else {
        Navigate(Key::Up, &Button::Neighbours::up);
        Navigate(Key::Down, &Button::Neighbours::down);
        Navigate(Key::Left, &Button::Neighbours::left);
        Navigate(Key::Right, &Button::Neighbours::right);
    }
    for (int index = 0; index < static_cast<int>(Key::Count); ++index) {
        const auto key = static_cast<Key>(index);
        // Looked up afresh for each key, because an earlier press may have changed the screen. The
        // arrows were handled above, so Return presses the newly focused button.
        if (const Handle<Button> button = Input::WasKeyPressed(key) ? ButtonFor(key) : nullptr) {
            Input::ConsumeKey(key);
            button->Press();
        }
    }
}

} // namespace Focus
