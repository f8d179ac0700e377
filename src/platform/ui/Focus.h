#pragma once

#include "platform/ui/Button.h"

/// The one button that has the keyboard. Arrows move to its neighbours, and Return or Space press
/// it, but only while no other node covers it. Its ring shows once the keyboard has been used.
namespace Focus {

Handle<Button> Selected();
void Select(Handle<Button> button);
bool ShowsRingOn(const Button& button);
/// For whatever moves the focus in the keyboard's stead.
void ShowRing();
/// While some button has the focus, a click moves it; either way the ring hides.
void FollowClick(Button& button);

/// Reads this frame's keys: for the active text field, the focus and the buttons' hotkeys.
void Dispatch();

} // namespace Focus
