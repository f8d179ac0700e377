/*
 * Reads an item's effect from its element and hands it over once, leaving what the effect does to
 * the subclass and removing the node shortly afterwards.
 */
#include "tower/board/Pickup.h"

#include "platform/base/Log.h"
#include "platform/engine/Element.h"
#include "tower/SoundManager.h"
#include "tower/widgets/TowerUi.h"

namespace {

constexpr float VANISH_DELAY = 0.1F;

} // namespace

void Pickup::Configure(const Element& element) {
    itemName = element.Text("itemName");
    gains = {element.Int("HP"),    element.Int("ATK"), element.Int("DEF"), element.Int("SPEED"),
             element.Int("LEVEL"), element.Int("EXP"), element.Int("GOLD")};
    ITEMID = element.Int("ITEMID");
    tips = element.Text("tips");
}

void Pickup::Awake() {
    MapObject::Awake();
    if (itemName.empty() && gains == ItemGains{} && ITEMID == 0) {
        Log::Error("ITEM CONFIG ERROR. NAME: {}", Name());
    }
}

void Pickup::Gain() {
    // The node outlives the pickup by 0.1 seconds, and a second collision in that time must not
    // give the gains again.
    if (IsSpent()) {
        return;
    }
    // First, because some effects save the game.
    MarkSpent();
    Invoke({this, &Pickup::Destory}, VANISH_DELAY);
    ApplyEffect();
    if (!tips.empty()) {
        TowerUi::Tip(tips);
    }
    SoundManager::PlaySound(SoundManager::item);
}

void Pickup::Destory() {
    GetNode().Destroy();
}
