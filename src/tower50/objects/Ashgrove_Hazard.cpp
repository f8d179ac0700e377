/*
 * Each step's end is checked against the hero's position, and a hazard exactly one unit away gets
 * OnHeroBeside. Subclasses decide there what happens, with HeroIsWarded and Hit as shared helpers.
 */
#include "tower50/objects/Ashgrove_Hazard.h"

#include "services/BoardCells.h"
#include "services/EventManager.h"
#include "tower/BattleManager.h"
#include "tower/SoundManager.h"
#include "tower/board/BoardHero.h"
#include "tower/board/HeroAttributes.h"
#include "tower/board/HeroBag.h"
#include "tower/widgets/TowerUi.h"
#include "tower50/Ashgrove_GameManager.h"
#include "tower50/rules/Ashgrove_Ids.h"

namespace {

constexpr float HIT_SECONDS = 0.6F;

// Life is read when the hold ends, not when the hit lands.
void EndGameIfSlain() {
    if (HeroAttributes::Instance()->HP <= 0) {
        TowerGame::Instance()->GameOver();
    }
}

} // namespace

void Ashgrove_Hazard::Awake() {
    EventManager::Instance().AddEventListener("OnStepEnd", this, &Ashgrove_Hazard::OnStepEnd);
}

// Without this the event would still call a component that is gone.
void Ashgrove_Hazard::OnDestroy() {
    EventManager::Instance().RemoveEventListeners(this);
}

void Ashgrove_Hazard::OnStepEnd() {
    const BoardHero& hero = *BoardHero::Instance();
    const Vec2 position = GetNode().WorldPosition();
    // Straight neighbours are at distance 1, diagonal ones at about 1.41 and the same cell at 0,
    // so an exact comparison picks out the four sides.
    if (GetNode().IsActiveInHierarchy() && (hero.pos() - position).Length() == 1) {
        const Cell cell = Utils::XYtoGrid(position);
        OnHeroBeside(cell, hero.grid() - cell);
    }
}

bool Ashgrove_Hazard::HeroIsWarded() {
    return HeroBag::Instance()->Holds(Ashgrove_ItemId::SACRED_SHIELD);
}

void Ashgrove_Hazard::Hit(int damage, int leastHp) {
    Ashgrove_GameManager::Instance()->HoldHeroFor(HIT_SECONDS, {Unowned, EndGameIfSlain});
    HeroAttributes::Instance()->SubHp(damage, leastHp);
    TowerUi::Tip("受到魔法攻击，生命减少 " + std::to_string(damage));
    BattleManager::ShowBoom(BoardHero::Instance()->pos());
    SoundManager::PlaySound(SoundManager::fight);
}
