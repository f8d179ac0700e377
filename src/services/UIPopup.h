#pragma once

#include "platform/engine/Component.h"

/// A window whose child "Bg" pops in and out.
class UIPopup : public Component {
protected:
    void PopIn();
    /// Shrinks the window and destroys it shortly after. From now on it takes no input.
    void PopOut();
    bool IsClosing() const { return closing_; }
    /// Whether it is open and no other open popup lies over it.
    bool IsOnTop() const;

private:
    bool closing_ = false;
};
