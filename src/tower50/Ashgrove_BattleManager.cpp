/*
 * Decides a fight by calculation at its start and settles it after a short hold on the hero. Go
 * works out the health that the fight will cost, shows one strike, and leaves the outcome to
 * BattleFinish; an ambush that cannot be won goes to LoseHelplessly instead. The sums run on a
 * copy of the hero's stats whose attack already includes the bonus from CalcPlayerAtk.
 */
#include "tower50/Ashgrove_BattleManager.h"

#include "platform/base/Time.h"
#include "tower/BattleManager.h"
#include "tower/board/BoardHero.h"
#include "tower/board/HeroAttributes.h"
#include "tower/board/HeroBag.h"
#include "tower50/Ashgrove_GameManager.h"
#include "tower50/Ashgrove_SoundManager.h"
#include "tower50/objects/Ashgrove_Monster.h"
#include "tower50/rules/Ashgrove_BattleRule.h"

namespace {

constexpr float SETTLE_DELAY = 0.6F;
constexpr int HELPLESS_FRAMES = 50;

HeroStats HeroAgainst(const Ashgrove_Monster& monster) {
    // A copy: the doubled attack counts for this one calculation and never reaches the hero's real
    // attributes.
    HeroStats hero = *HeroAttributes::Instance();
    hero.ATK = Ashgrove_BattleManager::CalcPlayerAtk(monster);
    return hero;
}

void ShowStrike(const Component& target) {
    BattleManager::ShowBoom(target.GetNode().WorldPosition());
    SoundManager::PlaySound(Ashgrove_SoundManager::attack);
}

} // namespace

void Ashgrove_BattleManager::Start() {
    BattleManager::LoadSettings();
}

int Ashgrove_BattleManager::CalcPlayerAtk(const Ashgrove_Monster& monster) {
    const bool holdsBane =
        HeroBag::Instance()->Holds(Ashgrove_BattleRule::BaneOf(monster.monsterId));
    // An ATK of 40 counts as 80 with the bane in the bag.
    return HeroAttributes::Instance()->ATK * (holdsBane ? 2 : 1);
}

Forecast Ashgrove_BattleManager::SimpleMonsterCost(const Ashgrove_Monster& monster, bool trueCost) {
    return Ashgrove_BattleRule::Predict(HeroAgainst(monster), monster, Ashgrove_GameManager::Mode(),
                                        trueCost);
}

bool Ashgrove_BattleManager::Go(Ashgrove_Monster& monster, bool beBattle) {
    const int cost = beBattle ? Ashgrove_BattleRule::AmbushCost(HeroAgainst(monster), monster,
                                                                Ashgrove_GameManager::Mode())
                              : SimpleMonsterCost(monster, false).cost;
    // A fight that the hero starts is simply refused here, without a strike or a hold. A hopeless
    // ambush also returns false, although the game is about to end.
    if (cost == Forecast::UNWINNABLE) {
        if (beBattle) {
            LoseHelplessly();
        }
        return false;
    }
    beBattle ? ShowStrike(*BoardHero::Instance()) : ShowStrike(monster);
    // Nothing is settled with a monster that a bomb or a flight has taken away meanwhile.
    Ashgrove_GameManager::Instance()->HoldHeroFor(
        SETTLE_DELAY, {&monster, [&monster, cost] { BattleFinish(monster, cost); }});
    return true;
}

void Ashgrove_BattleManager::LoseHelplessly() {
    Ashgrove_GameManager& game = *Ashgrove_GameManager::Instance();
    ShowStrike(*BoardHero::Instance());
    game.HoldHeroFor(HELPLESS_FRAMES * Time::DELTA, {&game, &Ashgrove_GameManager::GameOver});
}

void Ashgrove_BattleManager::BattleFinish(Ashgrove_Monster& monster, int cost) {
    HeroAttributes& hero = *HeroAttributes::Instance();
    // Compared before SubHp changes HP. A cost equal to the health kills: with 100 HP, 99 is
    // survived and 100 is not.
    const bool survives = cost < hero.HP;
    hero.SubHp(cost);
    survives ? monster.Defeat(cost, false) : hero.Defeat(monster.GetNode());
}
