#include "platform/kits/KitComponents.h"

#include "platform/engine/Templates.h"
#include "platform/kits/KitPrompt.h"
#include "platform/kits/VideoScreen.h"

void RegisterKitComponents() {
    Templates::RegisterComponent<KitPrompt>("KitPrompt");
    Templates::RegisterComponent<VideoScreen>("VideoScreen");
}
