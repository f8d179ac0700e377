#pragma once

#include "ui/FUI.h"
#include "ui/bindings/City/FUIItemUnitCom90px.h"

class Button;
class Controller;

namespace Deepward {

/// What UIAlert and UIOperateConfirm share: a text, perhaps an item, and one or two buttons.
class AlertPanel {
public:
    /// Gets the dialog whose button was pressed.
    using Handler = Callback<Handle<FUI>>;

    struct Options {
        std::string content = {};
        bool longText = false;
        std::string title = {};
        /// A click on the dimmed ground counts as one on the close button.
        bool maskClickable = false;
        /// Whether the dialog closes after a handler. A button without one always closes it.
        bool autoClose = true;
        /// Two buttons, provided that the positive one has a handler.
        bool twinButton = false;
        Handler onPosBtnClick = {};
        Handler onNegBtnClick = {};
        std::string posBtnText = {};
        std::string negBtnText = {};
        std::string iconUrl = {};
        /// The caption of the icon.
        std::string countStr = {};
        /// Otherwise the close button does what the negative button does, or the only one.
        bool closeOnCloseBtnClick = true;
    };

    void ShowAlert(const Options& options);
    /// A text with one button that closes the dialog.
    void ShowHint(const std::string& content, bool longText, bool maskClickable);

protected:
    /// `com` is the dialog's content binding.
    template <class Content>
    void Connect(FUI& dialog, Node& mask, const Content& com) {
        Connect(dialog, mask,
                {com.modeCtrl, com.longTextCtrl, com.titleText, com.shortContentText,
                 com.longContentText, com.posBtn, com.negBtn, com.itemCom});
    }
    void OnCloseBtnClick();

private:
    struct Widgets {
        Handle<Controller> modeCtrl;
        Handle<Controller> longTextCtrl;
        Handle<Label> titleText;
        Handle<Label> shortContentText;
        Handle<Label> longContentText;
        Handle<Button> posBtn;
        Handle<Button> negBtn;
        Handle<FGUI::City::FUIItemUnitCom90px> itemCom;
    };

    void Connect(FUI& dialog, Node& mask, const Widgets& widgets);
    void Answer(const Handler& handler);

    Handle<FUI> dialog_;
    Widgets widgets_;
    Options options_;
};

} // namespace Deepward
