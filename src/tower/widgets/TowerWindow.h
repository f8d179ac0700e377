#pragma once

#include "platform/engine/Component.h"
#include "services/MovementLock.h"

class Button;
class HoldFocus;

/// A window of the start menu or the towers. Whatever it takes while it is open (the hero's
/// movement, the direction pad) it gives back when it is destroyed.
class TowerWindow : public Component {
public:
    /// Runs as the window starts closing.
    void SetCloseCallback(const Action& action) { closeCallback = action; }

protected:
    /// Takes one share of the running game's movement lock, if a game is running.
    void HoldHero() { lock_.Take(); }
    void HidePad();
    /// Brings the pad in front of this window, so that it can move the focus here.
    void RaisePad();

    /// Keeps the keyboard among these buttons, laid out in that many columns, from `start` or
    /// the first.
    HoldFocus& FocusOn(const std::vector<Handle<Button>>& buttons, int columns = 1,
                       Handle<Button> start = nullptr);
    /// The same for rows of unequal length, by name or path, from the first button that is shown.
    void FocusOnRows(const std::vector<std::vector<std::string_view>>& rows);
    /// Every button below a node, in the order of its template.
    static std::vector<Handle<Button>> ButtonsIn(const Node& node);
    /// Calls `onClick` for the button of that name or path, until the window starts closing.
    Button& Bind(std::string_view button, const Action& onClick);
    Button& Bind(Button& button, const Action& onClick);

    /// Grows a child from nothing.
    void PopIn(std::string_view panel = "GameObject") const;
    /// Shrinks that child and destroys the window shortly after.
    void PopOut(std::string_view panel = "GameObject");
    /// Destroys the window with this frame, whose click must not reach the board behind it.
    void CloseNow();

    void OnDestroy() override;

private:
    HoldFocus& FocusKeeper();
    void BeginClosing();

    Action closeCallback;
    MovementLock lock_;
    bool hidesPad_ = false;
    bool raisesPad_ = false;
    bool closing_ = false;
};
