/*
 * Gives the close button and the focused done button one shared closing action.
 */
#include "menu/UITerms.h"

#include "platform/ui/Button.h"

void UITerms::Start() {
    const Action close(this, [this] { CloseNow(); });
    Bind("closeBtn", close);
    FocusOn({Bind("DoneButton", close)});
}
