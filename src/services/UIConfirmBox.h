#pragma once

#include "platform/engine/Input.h"
#include "services/MovementLock.h"
#include "services/UIPopup.h"

#include <optional>

class Button;
class Label;

/// An alert with one button or a question with two. Space and Return answer OK, Escape cancels a
/// question. It holds the tower's hero while it is open.
class UIConfirmBox : public UIPopup {
public:
    Action okCallback;
    Action cancelCallback;

    void Alert(const std::string& content, const Action& ok_callback, bool auto_close);
    void Confirm(const std::string& content, const Action& ok_callback,
                 const Action& cancel_callback);

    void OnClickOk();
    void OnClickCancel();
    /// An alert that does not close by itself needs `force`.
    void Close(bool force);

protected:
    void Awake() override;
    void Start() override { lock_.Take(); }
    void Update() override;
    void OnDestroy() override { lock_.Release(); }

private:
    enum class Type { Alert, Confirm };

    void OnKeyStroke(Key key);

    Handle<Label> contentText;
    Handle<Button> okButton;
    Handle<Button> cancelButton;
    bool autoClose = true;
    Type type = Type::Alert;
    /// A key counts only when it went down on this box: its press may be what opened it.
    std::optional<Key> heldKey_;
    bool seenAFrame_ = false;
    MovementLock lock_;
};
