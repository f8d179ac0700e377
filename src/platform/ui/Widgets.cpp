/*
 * Registers the tags that layouts use for widgets and components, sets the buttons' sound defaults
 * and hooks input into the frame loop. It has to run before a layout with these tags is built.
 */
#include "platform/ui/Widgets.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Focus.h"
#include "platform/ui/List.h"
#include "platform/ui/Loader.h"
#include "platform/ui/PageLook.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Transition.h"

void InstallWidgets() {
    Templates::RegisterNode<Shape>("shape");
    Templates::RegisterNode<Label>("text");
    Templates::RegisterNode<Loader>("loader");
    Templates::RegisterNode<Button>("button");
    Templates::RegisterNode<ProgressBar>("progress");
    Templates::RegisterNode<Slider>("slider");
    Templates::RegisterNode<TextInput>("input");
    Templates::RegisterNode<ScrollView>("scroll");
    Templates::RegisterNode<List>("list");
    Templates::RegisterComponent<Controller>("controller");
    Templates::RegisterComponent<Transition>("transition");
    Templates::RegisterComponent<PageLook>("pages");

    Button::SetDefaultSound(Button::THEME_SOUND);
    Button::SetSoundVolume(1);
    // The pointer goes first because a click can change who has the keyboard, as it does for
    // TextInput; Focus::Dispatch then runs after that change in the same frame.
    FrameLoop::OnInput().Set(Unowned, [] {
        Pointer::Dispatch();
        Focus::Dispatch();
    });
}
