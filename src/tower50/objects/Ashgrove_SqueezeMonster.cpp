/*
 * When a step ends beside one of these, it looks for a partner straight across the hero.
 * `isChecked` is shared between the two, so a pair squeezes once per step although both receive
 * the event.
 */
#include "tower50/objects/Ashgrove_SqueezeMonster.h"

#include "platform/engine/Element.h"
#include "services/EventManager.h"
#include "tower/board/HeroAttributes.h"
#include "tower50/Ashgrove_MapManager.h"
#include "tower50/board/Ashgrove_TilemapManager.h"
#include "tower50/rules/Ashgrove_BattleRule.h"

void Ashgrove_SqueezeMonster::Configure(const Element& element) {
    SQUEEZE_ATK_RATE = element.Int("SQUEEZE_ATK_RATE");
}

void Ashgrove_SqueezeMonster::OnHeroBeside(Cell monsterCell, Cell toHero) {
    const int hp = HeroAttributes::Instance()->HP;
    // A squeeze leaves one life, which would revive a hero whom a spell of this step has killed.
    if (isChecked || SQUEEZE_ATK_RATE <= 0 || HeroIsWarded() || hp <= 0) {
        return;
    }
    isChecked = true;
    // The flag is cleared by a deferred call, so that it still stands when the partner handles the
    // same step.
    Invoke({this, [this] { isChecked = false; }}, 0);

    const Ashgrove_TilemapManager& grid = Ashgrove_MapManager::Instance()->tilemapManager();
    // From (3, 5) with the hero at (4, 5), the partner is sought at (5, 5).
    const auto partner = grid.EntityAt<Ashgrove_SqueezeMonster>(monsterCell + toHero + toHero);
    if (partner && !partner->isChecked) {
        const int damage = Ashgrove_BattleRule::SqueezeDamage(hp, SQUEEZE_ATK_RATE);
        Hit(damage, Ashgrove_BattleRule::LEAST_HP_AFTER_SQUEEZE);
        // `hp` is the life before the hit.
        EventManager::Instance().TriggerEvent("OnSqueeze", hp, damage);
    }
}
