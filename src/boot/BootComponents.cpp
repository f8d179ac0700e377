/*
 * Registers two component types with the templates, each under its own class name.
 */
#include "boot/BootComponents.h"

#include "boot/GameInit.h"
#include "boot/UIPrivacy.h"
#include "platform/engine/Templates.h"

void RegisterBootComponents() {
    Templates::RegisterComponent<GameInit>("GameInit");
    Templates::RegisterComponent<UIPrivacy>("UIPrivacy");
}
