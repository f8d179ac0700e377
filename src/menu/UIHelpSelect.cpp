/*
 * Passes the chosen tower to UIHelp and closes itself once the help has been opened.
 */
#include "menu/UIHelpSelect.h"

#include "menu/UIHelp.h"

void UIHelpSelect::Start() {
    Expose("ShowHelp", &UIHelpSelect::ShowHelp);
    Bind("closeBtn", {this, [this] { CloseNow(); }});
    FocusOnRows({{"Help24Button", "Help50Button"}});
    HidePad();
    HoldHero();
}

void UIHelpSelect::ShowHelp(const std::string& game) {
    UIHelp::Open(game);
    CloseNow();
}
