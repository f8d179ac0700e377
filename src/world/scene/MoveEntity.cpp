/*
 * Changes an entity's cell at once and lets its node glide there by tween, with an optional hop of
 * the sprite.
 */
#include "world/scene/MoveEntity.h"

#include "core/GridPosition.h"
#include "platform/tween/Tween.h"
#include "world/scene/GridMapManager.h"

namespace Deepward {

void MoveEntity::OnUpdate() {
    if (!IsDead()) {
        Entity::OnUpdate();
    }
}

void MoveEntity::MoveTo(Cell cell) {
    GridMapManager::Instance().SetEntityGrid(*this, cell);
    movePoint = Utils::GridToPosition(cell.x, cell.y);
    if (!node) {
        return;
    }
    Tween::KillAll(*node);
    Tween::MoveWorld(*node, *movePoint, moveTime);
    if (jumpHeight > 0) {
        spr->SetPosition({});
        // Two loops of 0.15 seconds fill the 0.3 seconds of the glide.
        Tween::MoveY(*spr, jumpHeight, moveTime / 2).SetLoops(2, true);
    }
}

} // namespace Deepward
