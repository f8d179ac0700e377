/*
 * Binds each menu window class to the name under which the templates know it, in one function with
 * a registration per class.
 */
#include "menu/MenuComponents.h"

#include "menu/UIAccountPanel.h"
#include "menu/UIGift.h"
#include "menu/UIHelp.h"
#include "menu/UIHelpSelect.h"
#include "menu/UIMenu.h"
#include "menu/UIPrincessGEM.h"
#include "menu/UIRecGames.h"
#include "menu/UISave.h"
#include "menu/UISelectDifficult.h"
#include "menu/UISetting.h"
#include "menu/UIStartMenu.h"
#include "menu/UIStore.h"
#include "menu/UITerms.h"
#include "platform/engine/Templates.h"

// The name is a string next to the type, so the compiler does not notice when the two disagree. A
// new window needs both its include and a line here, and renaming a class does not change the name
// it is registered under.
void RegisterMenuComponents() {
    Templates::RegisterComponent<UIAccountPanel>("UIAccountPanel");
    Templates::RegisterComponent<UIGift>("UIGift");
    Templates::RegisterComponent<UIHelp>("UIHelp");
    Templates::RegisterComponent<UIHelpSelect>("UIHelpSelect");
    Templates::RegisterComponent<UIMenu>("UIMenu");
    Templates::RegisterComponent<UIPrincessGEM>("UIPrincessGEM");
    Templates::RegisterComponent<UIRecGames>("UIRecGames");
    Templates::RegisterComponent<UISave>("UISave");
    Templates::RegisterComponent<UISelectDifficult>("UISelectDifficult");
    Templates::RegisterComponent<UISetting>("UISetting");
    Templates::RegisterComponent<UIStartMenu>("UIStartMenu");
    Templates::RegisterComponent<UIStore>("UIStore");
    Templates::RegisterComponent<UITerms>("UITerms");
}
