/*
 * One popup that hands the text to one callback or reports a cancel to the other.
 */
#pragma once

#include "services/UIPopup.h"

class TextInput;

/// Asks for one line of text.
class UIInputBox : public UIPopup {
public:
    using OkCallback = Callback<std::string>;

    // `content` is the field's starting text, not a caption.
    void Show(const std::string& content, const OkCallback& ok_callback,
              const Action& cancel_callback);
    void OnClickOk();
    void OnClickCancel();
    // Runs neither callback.
    void Close();

protected:
    void Awake() override;

private:
    Handle<TextInput> contentText;
    OkCallback okCallback;
    Action cancelCallback;
};
