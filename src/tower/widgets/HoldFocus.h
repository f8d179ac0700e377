#pragma once

#include "platform/engine/Component.h"

class Button;

/// Keeps the keyboard's focus among one window's buttons. Of several, the one enabled last holds.
class HoldFocus : public Component {
public:
    using Row = std::vector<Handle<Button>>;

    std::vector<Handle<Button>> buttons;

    /// Links the buttons for the arrow keys, as one column or as a grid in reading order.
    void GroupButtons(int columns = 1) const;
    /// Takes these rows as its buttons. Up and down lead to the same share of the next row's
    /// length.
    void GroupRows(const std::vector<Row>& rows);
    /// Gives a button the focus and scrolls it into view.
    void Select(Handle<Button> button);
    void SelectFirstShown();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Handle<Button> selectedButton;
};
