/*
 * Fills an alert layout and turns clicks on it into the caller's handlers. Connect has to run
 * first, since it stores the dialog and its widgets and adds the click listeners. ShowAlert then
 * keeps the options and sets texts and controller pages from them. A click reads the options held
 * at that moment, so showing new ones needs no new listeners.
 */
#include "ui/AlertPanel.h"

#include "platform/ui/Button.h"
#include "platform/ui/Controller.h"

namespace Deepward {
namespace {

// The pages of modeCtrl are sums of these.
constexpr int WITHOUT_ICON = 1;
constexpr int ONE_BUTTON = 2;

void Retitle(Button& button, const std::string& title) {
    // An empty title keeps the caption that the button already has.
    if (!title.empty()) {
        button.SetTitle(title);
    }
}

} // namespace

void AlertPanel::Connect(FUI& dialog, Node& mask, const Widgets& widgets) {
    dialog_ = dialog;
    widgets_ = widgets;
    widgets.posBtn->OnClick().Add(&dialog, [this] { Answer(options_.onPosBtnClick); });
    widgets.negBtn->OnClick().Add(&dialog, [this] { Answer(options_.onNegBtnClick); });
    mask.OnClick().Add(&dialog, [this] {
        if (options_.maskClickable) {
            OnCloseBtnClick();
        }
    });
}

void AlertPanel::ShowAlert(const Options& options) {
    options_ = options;
    widgets_.titleText->SetText(options.title);
    widgets_.titleText->SetVisible(!options.title.empty());
    widgets_.longTextCtrl->SetSelectedIndex(options.longText ? 1 : 0);
    (options.longText ? widgets_.longContentText : widgets_.shortContentText)
        ->SetText(options.content);

    const bool hasIcon = !options.iconUrl.empty();
    if (hasIcon) {
        widgets_.itemCom->itemLoader->SetUrl(options.iconUrl);
        widgets_.itemCom->countText->SetText(options.countStr);
    }
    Retitle(*widgets_.posBtn, options.posBtnText);
    Retitle(*widgets_.negBtn, options.negBtnText);
    const bool twoButtons = options.twinButton && options.onPosBtnClick;
    // With two buttons the page is 0 with an icon and 1 without; with one button it is 2 with an
    // icon and 1 + 2 = 3 without.
    widgets_.modeCtrl->SetSelectedIndex((hasIcon ? 0 : WITHOUT_ICON) +
                                        (twoButtons ? 0 : ONE_BUTTON));
}

void AlertPanel::ShowHint(const std::string& content, bool longText, bool maskClickable) {
    ShowAlert({.content = content, .longText = longText, .maskClickable = maskClickable});
}

void AlertPanel::OnCloseBtnClick() {
    if (options_.closeOnCloseBtnClick) {
        dialog_->RemoveSelf();
    } else {
        Answer(options_.twinButton ? options_.onNegBtnClick : options_.onPosBtnClick);
    }
}

void AlertPanel::Answer(const Handler& handler) {
    const bool closes = options_.autoClose || !handler;
    handler(dialog_);
    // The handler may have closed the dialog itself, in which case the handle reads as none.
    if (closes && dialog_) {
        dialog_->RemoveSelf();
    }
}

} // namespace Deepward
