/*
 * Shows the story block named after the object, ignoring further contact until the callback given
 * to Show clears `collided`.
 */
#include "tower/objects/NPC.h"

#include "platform/base/Log.h"
#include "tower/board/StoryBridge.h"

void NPC::OnCollided() {
    if (collided) {
        return;
    }
    collided = true;
    Log::Info("NPC OnCollided , Name: {}", Name());
    StoryBridge::Instance()->Show(Name(), {this, [this] { collided = false; }});
}
