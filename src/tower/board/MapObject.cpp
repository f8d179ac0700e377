/*
 * Exposes both collision handlers by name, asks for a new grid when an object is destroyed, and
 * times the pause after a refusal.
 */
#include "tower/board/MapObject.h"

#include "tower/board/FloorKeeper.h"
#include "tower/widgets/TowerUi.h"

namespace {

constexpr float REFUSAL_SECONDS = 0.5F;

} // namespace

void MapObject::Awake() {
    Expose("OnCollided", &MapObject::OnCollided);
    Expose("OnCollidedEnter", &MapObject::OnCollidedEnter);
}

void MapObject::OnDestroy() {
    FloorKeeper::RefreshGrid();
}

void MapObject::Refuse(const std::string& tip) {
    _checked = true;
    Invoke({this, &MapObject::RevertChecked}, REFUSAL_SECONDS);
    TowerUi::Tip(tip);
}
