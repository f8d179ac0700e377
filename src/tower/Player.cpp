/*
 * Sends a collision message to a trigger that has a collider and returns false; other triggers
 * return true, and everything else goes to BoardHero's check.
 */
#include "tower/Player.h"

#include "platform/base/Log.h"
#include "tower/objects/GridTrigger.h"

bool Player::CheckCollider(Node& entity, bool isLastNode) {
    if (entity.Tag() != "Trigger") {
        return BoardHero::CheckCollider(entity, isLastNode);
    }
    const auto trigger = entity.GetComponent<GridTrigger>();
    if (!trigger || !trigger->HasCollider()) {
        return true;
    }
    Log::Info("触发碰撞器{}", CollisionMessage(isLastNode));
    entity.SendMessage(CollisionMessage(isLastNode));
    return false;
}
