/*
 * Checks the combat formulas, buffs and timers in small battles whose numbers can be worked out by
 * hand. Fight levels both sides to round values, Cast puts a table skill into effect with a chosen
 * strength and lifetime, and Blow computes a strike without landing it. Fighters wait practically
 * for ever unless a test resets their cooldown, and RunTimers lets battle time pass. Fight also
 * clears the role's data, so a test that wants role bonuses has to recompute them afterwards.
 */
#include "battle/BattleManager.h"
#include "battle/MonsterStats.h"
#include "battle/RoleManager.h"
#include "city/OutsideManager.h"
#include "city/StoreManager.h"
#include "city/StrengthenManager.h"
#include "config/BuffKind.h"
#include "config/DBManager.h"
#include "config/ExtraSkillDBManager.h"
#include "config/ItemIds.h"
#include "config/OutsideDBManager.h"
#include "config/RogueDiffcultDBManager.h"
#include "config/RogueMonsterDBManager.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/GlobalInfo.h"
#include "support/TimerFrames.h"
#include "support/rules/RulesTest.h"
#include "world/ExploreManager.h"

namespace Deepward {
namespace {

using enum BuffKind;
using testing::ElementsAre;

// Heroes without skills, but for the healer.
constexpr int WARRIOR = 10000;
constexpr int GUARD = 10006;
constexpr int SHOOTER = 10016;
constexpr int HEALER = 10021;
// Monsters without skills or dodge.
constexpr int WOLF = 11011;
// Its team has a shield, and as a guard it also counters the warrior.
constexpr int SHIELDED_GUARD = 11023;

class Battle : public RulesTest {
protected:
    /// Both sides have 1000 health, every fighter strikes for 100 at speed 50 and never dodges, the
    /// role adds nothing, and nobody acts unless told to.
    void Fight(const std::vector<int>& heroes, int monster = WOLF) {
        battle.InitBattle(heroes, {monster});
        // Comes after InitBattle, so no role bonus is left in the numbers. Tests of those bonuses
        // call UpdateRoleAttributeBeforeBattle after Fight.
        RoleManager::Instance().ClearData();
        for (Team* side : {&Ally(), &Enemy()}) {
            side->maxHealth = side->curHealth = 1000;
            for (const auto& fighter : side->characters) {
                fighter->atk = 100;
                fighter->dodge = 0;
                fighter->speed = 50;
                // A wait lasts 100 / speed, so this value belongs to the speed of 50 above and has
                // to change with it.
                fighter->interval = 2;
                // Far longer than the few seconds a test runs, so nobody becomes ready by waiting.
                fighter->cooldown = 1e6;
            }
        }
        // A battle stands still after InitBattle; without this call RunTimers would move neither
        // cooldowns nor buffs.
        battle.ContinueBattle();
    }

    /// What a side's first fighter would deal.
    int Blow(Team& side) {
        // Leaves health and shield untouched, and a result of 0 means a miss.
        return battle.CalculateInstantDamage(side.Header(), side.OppositeTeam());
    }

    /// Casts the table's `nth` skill of a kind, with that strength and lifetime.
    BuffPtr Cast(Team& side, BuffKind kind, int value, float seconds = 3.5F, int nth = 0) {
        const BuffPtr buff = battle.CreateBuff(SkillOf(kind, nth), side.Header());
        // The buff is null when the target refuses it, as under Purify, and the caller gets that
        // null back.
        if (buff) {
            // Strength and lifetime are set before AddBuff because some kinds act at once: a Cure
            // heals by its value the moment it is added.
            buff->value = value;
            buff->lifeTime = seconds;
            // The holder need not be the caster; a Freeze cast by the enemy sits on a hero. The id
            // is the key, so casting the same skill again replaces the older buff.
            buff->holder->AddBuff(buff->id, buff);
        }
        return buff;
    }

    static int SkillOf(BuffKind kind, int nth = 0) {
        for (const auto& row : DB().ExtraSkillDB->GetAll()) {
            // The kind is tested first, so nth counts down on matching rows only: with nth = 1 the
            // first match is passed over and the second is returned.
            if (row.skill_farther() == static_cast<int>(kind) && nth-- == 0) {
                return row.Skill_id();
            }
        }
        throw std::out_of_range("too few skills of that kind");
    }

    Team& Ally() const { return battle.GetTeam(TeamTag::Ally); }
    Team& Enemy() const { return battle.GetTeam(TeamTag::Enemy); }

    BattleManager& battle = BattleManager::Instance();
    // Records the winning side of each battle that ends.
    Heard<TeamTag> endings{EventEnum::OnBattleEnd};
};

TEST_F(Battle, ClassCountersScaleOnlyBlowsAgainstTheEnemy) {
    // The wolf is a warrior: guards counter it, and it counters shooters.
    for (const auto& [hero, damage] : {std::pair{WARRIOR, 100}, {GUARD, 130}, {SHOOTER, 85}}) {
        Fight({hero});
        // Leaves room for a product such as 0.85 x 100 that comes out slightly low and loses its
        // fraction.
        EXPECT_NEAR(Blow(Ally()), damage, 1) << hero;
        EXPECT_EQ(Blow(Enemy()), 100) << hero;
    }
}

TEST_F(Battle, TheRolesPointsEnterTheFormulas) {
    RoleManager& role = RoleManager::Instance();
    for (const AttributeType type :
         {AttributeType::Strength, AttributeType::Intelligence, AttributeType::Will}) {
        // Goes into the saved data, which the clearing in Fight leaves alone, so the update after
        // it can still pick the points up.
        Saved().attributes[type] = 253;
    }
    Fight({WARRIOR});
    role.UpdateRoleAttributeBeforeBattle();

    // With the two points of level 1: 25.5 % more damage, 38.25 % by buffs, 51 % more healing.
    EXPECT_EQ(Blow(Ally()), 125);
    // Fractions are cut off: 138.25 becomes 138, and the healing of 50 x 1.51 = 75.5 below counts
    // as 75. The enemy's buffs get nothing from the role.
    EXPECT_EQ(battle.CalculateBuffDamage(*Cast(Ally(), Bleed, 100), 100), 138);
    EXPECT_EQ(battle.CalculateBuffDamage(*Cast(Enemy(), Bleed, 100), 100), 100);
    // Leaves room for the whole heal, which would otherwise stop at the maximum.
    Ally().curHealth = 1;
    Cast(Ally(), Cure, 50);
    EXPECT_EQ(Ally().curHealth, 1 + 75);
}

TEST_F(Battle, StrengtheningAndTheCommanderPrepareTheParty) {
    using enum StrengthenType;
    const StrengthenManager& tracks = StrengthenManager::Instance();
    for (const StrengthenType type : {Health, Attack, Deffence}) {
        Saved().strengthenDic[type] = 2;
        // With a value of 0 the comparisons below would hold without any strengthening.
        ASSERT_GT(tracks.GetValue(type), 0);
    }
    // Calls InitBattle directly, because Fight would overwrite the health and the cooldowns looked
    // at here.
    battle.InitBattle({WARRIOR, WARRIOR}, {WOLF});
    EXPECT_EQ(Ally().maxHealth, 2 * Ally().Header().heath + tracks.GetValue(Health));
    EXPECT_FALSE(Ally().Header().TakeAction());

    // Owning this item raises the Commander to level 2, and in the next battle the hero can act
    // from the start.
    StoreManager::Instance().Add(DB().OutsideDB->GetRow(OutsideType::Commander, 2).unlock_item(),
                                 1);
    battle.InitBattle({WARRIOR}, {WOLF});
    EXPECT_TRUE(Ally().Header().TakeAction());

    Fight({WARRIOR});
    EXPECT_EQ(Blow(Ally()), 100 + tracks.GetValue(Attack));
    EXPECT_EQ(Blow(Enemy()), 100 - tracks.GetValue(Deffence));
}

TEST_F(Battle, AShieldHalvesBlowsAndTakesThemFirst) {
    Fight({GUARD}, SHIELDED_GUARD);
    ASSERT_GT(Enemy().maxShield, 0);
    // Each blow is halved to 50 while the shield stands. The first leaves 30 of the 80, the second
    // takes those 30 and 20 health, and the third lands in full. The listener hears the whole
    // amount, including what the shield absorbed.
    Enemy().curShield = 80;
    std::vector<int> shown;
    Enemy().ExecuteOnHealthChange.Add(Unowned, [&](int delta) { shown.push_back(delta); });
    for (int blow = 0; blow < 3; ++blow) {
        // Makes the fighter ready; with the long wait set by Fight, TakeAction would be refused.
        Ally().Header().ResetCooldown();
        Ally().Header().TakeAction();
    }
    EXPECT_THAT(shown, ElementsAre(-50, -50, -100));
    EXPECT_EQ(Enemy().curHealth, 1000 - 20 - 100);
}

TEST_F(Battle, AWeaponPiercesShieldsAndHelpsOnlyItsClasses) {
    using enum AttributeType;
    // A legendary first sword adds 3 to the attack and pierces by 10 %.
    const auto sword = std::make_shared<Armament>();
    sword->blueprintId = 1;
    sword->quality = ArmamentQualityEnum::Legend;
    // Multipliers and class addends count in thousandths, so 255 stands for 0.255, while
    // DeffenceAddend is a flat 4. No wizard takes part, so that entry must have no effect.
    sword->secondaryAttribute = {GuardAttackMultiplier, 255};
    sword->otherAttributes = {{ArmorPierceMultiplier, 150},
                              {GuardDefendAddend, 205},
                              {WizardDefendAddend, 500},
                              {DeffenceAddend, 4}};
    RoleManager& role = RoleManager::Instance();
    role.SetEquipArmament(sword, ArmamentType::Weapon, true);
    Fight({GUARD, WARRIOR}, SHIELDED_GUARD);
    role.UpdateRoleAttributeBeforeBattle();

    // The guard: (1 + 0.002 of strength + 0.255) x 100 + 3 = 128.7. The shield: 0.5 + 0.1 + 0.15.
    EXPECT_EQ(Blow(Ally()), 96);
    // The warrior, whom guards counter: (0.85 + 0.002) x 100 + 3 = 88.2.
    EXPECT_EQ(battle.CalculateInstantDamage(*Ally().characters[1], Enemy()), 66);
    // Buff damage gets the shield's share of 0.75 but neither the guard bonus nor the flat 3.
    EXPECT_EQ(battle.CalculateBuffDamage(*Cast(Ally(), Bleed, 100), 100), 75);
    EXPECT_EQ(Blow(Enemy()), 75) << "(1 - 0.205) x 100 - 4";

    // The changed piece counts only after the recomputation. The share becomes 0.5 + 0.1 + 0.6 =
    // 1.2, and 128.7 x 1.2 = 154.44.
    sword->otherAttributes[0].value = 600;
    role.UpdateRoleAttributeBeforeBattle();
    EXPECT_EQ(Blow(Ally()), 154) << "piercing lifts the share to 1.2";
    Enemy().curShield = 0;
    EXPECT_EQ(Blow(Ally()), 128) << "and needs a shield to pierce";
}

TEST_F(Battle, DodgeMakesBlowsMissAndAMissCastsNothing) {
    Fight({WARRIOR});
    const auto hitsOfAThousand = [this] {
        int hits = 0;
        for (int blow = 0; blow < 1000; ++blow) {
            hits += Blow(Enemy()) > 0;
        }
        return hits;
    };
    // A fighter's own dodge does not protect him in these blows; the buff below works through the
    // dodge of the team.
    Ally().Header().dodge = 0.9F;
    EXPECT_EQ(hitsOfAThousand(), 1000);
    Cast(Ally(), Dodge, 30);
    // The standard deviation at this rate is about 14.5 hits, so 45 allows roughly three.
    EXPECT_NEAR(hitsOfAThousand(), 698, 45);
    RunTimers(4);
    EXPECT_EQ(hitsOfAThousand(), 1000);

    Character& wolf = Enemy().Header();
    // Gives the wolf a Bleed skill that is ready at once and would go out with its next blow.
    wolf.skillInterval[SkillOf(Bleed)] = 6;
    wolf.skillCooldown[SkillOf(Bleed)] = 0;
    // A dodge of 100 makes the first blow a certain miss, which must leave the skill uncast; the
    // second blow then lands and casts it.
    for (const float dodge : {100.0F, 0.0F}) {
        Ally().dodge = dodge;
        wolf.ResetCooldown();
        wolf.TakeAction();
        EXPECT_EQ(Ally().Header().buffs.contains(SkillOf(Bleed)), dodge == 0);
    }
}

TEST_F(Battle, BleedHurtsEverySecondAndShieldAndWeakenTakeFlatAmountsOff) {
    Fight({WARRIOR});
    // The default lifetime of 3.5 seconds holds three full seconds, so three hits land although
    // the timers run for five.
    Cast(Ally(), Bleed, 40);
    RunTimers(5);
    EXPECT_EQ(Enemy().curHealth, 1000 - 3 * 40);

    Cast(Ally(), Weaken, 10);
    Cast(Ally(), Weaken, 10);
    EXPECT_EQ(Blow(Enemy()), 90) << "a repeat replaces the older cast";
    // A second Weaken skill has its own id, so it adds up with the first: 100 - 10 - 5 - 30 = 55.
    Cast(Ally(), Weaken, 5, 3.5F, 1);
    Cast(Ally(), Shield, 30);
    EXPECT_EQ(Blow(Enemy()), 55);
    // Lives for one hit of 20. The flat reductions of 45 exceed it, so the minimum of 1 applies.
    Cast(Enemy(), Bleed, 20, 1.5F);
    RunTimers(4);
    EXPECT_EQ(Ally().curHealth, 999) << "at least 1 gets through";
    EXPECT_EQ(Blow(Enemy()), 100);
}

TEST_F(Battle, SlowingKeepsTheShareOfTheWaitAndFreezingStopsIt) {
    Fight({WARRIOR, GUARD});
    // Keeps the heroes from acting on their own while their cooldowns are being watched.
    battle.SetAutomatic(false);
    Character& guard = *Ally().characters[1];
    guard.cooldown = 1;
    // Gid halves the speed to 25, so the interval grows from 2 to 4 and the half still to wait
    // becomes 2. Slow then takes a flat 20, leaving 5, which is raised to 10. Without Gid the
    // speed is 50 - 20 = 30.
    const BuffPtr gid = Cast(Enemy(), Gid, 50);
    EXPECT_FLOAT_EQ(guard.cooldown, 2);
    const BuffPtr slow = Cast(Enemy(), Slow, 20);
    EXPECT_FLOAT_EQ(guard.interval, 10) << "the speed of 5 is raised to the floor";
    gid->DestroySelf();
    EXPECT_FLOAT_EQ(guard.interval, 100.0F / 30);
    slow->DestroySelf();
    EXPECT_FLOAT_EQ(guard.cooldown, 1);

    Character& frozen = *Cast(Enemy(), Freeze, 0, 2)->holder;
    frozen.cooldown = 1;
    // The freeze covers the first 2 of the 2.5 seconds, so only half a second comes off the wait
    // of 1. The tolerance allows for the length of a tick.
    RunTimers(2.5);
    EXPECT_NEAR(frozen.cooldown, 0.5, 0.03);
}

TEST_F(Battle, PurifyEndsAndRefusesTheOtherSidesBuffsButNotAFreeze) {
    Fight({WARRIOR});
    Cast(Enemy(), Weaken, 10, 60);
    Cast(Enemy(), Freeze, 0, 60);
    Cast(Ally(), Shield, 30, 60);
    // Comes last, so there are buffs to end: the enemy's Weaken goes and the blow is back at 100,
    // while the allies' own Shield still takes 30 off.
    Cast(Ally(), Purify, 0, 3);
    EXPECT_EQ(Blow(Ally()), 100);
    EXPECT_EQ(Blow(Enemy()), 70);
    EXPECT_EQ(Cast(Enemy(), Bleed, 10), nullptr);
    // Another skill of the kind with its own id, so the count of 2 proves that the first freeze
    // outlived the Purify.
    EXPECT_NE(Cast(Enemy(), Freeze, 0, 60, 1), nullptr);
    EXPECT_EQ(Ally().Header().Freeze(), 2);
    RunTimers(3.1);
    EXPECT_NE(Cast(Enemy(), Bleed, 10), nullptr);
}

TEST_F(Battle, TheEndOfOneDodgeOrPurifyCancelsAnother) {
    Fight({WARRIOR});
    for (const BuffKind kind : {Dodge, Purify}) {
        // Held under another id, as a second skill of the kind would be.
        const BuffPtr longer = battle.CreateBuff(SkillOf(kind), Ally().Header());
        longer->lifeTime = 60;
        Ally().Header().AddBuff(++longer->id, longer);
        Cast(Ally(), kind, 30, 1);
    }
    // Dodge and immunity are kept on the team and not per buff, so the end of the one-second casts
    // clears them although the longer buffs have nearly a minute left.
    EXPECT_TRUE(Ally().dodge > 0 && Ally().immune);
    RunTimers(1.1);
    EXPECT_FALSE(Ally().dodge > 0 || Ally().immune);
}

TEST_F(Battle, AFrozenHeroWhoWasReadyStillActsWhenTold) {
    Fight({WARRIOR});
    Ally().Header().ResetCooldown();
    // Still in force after the one second run below, so the ready hero does not strike by himself.
    // A direct TakeAction goes through because his wait was already over.
    Cast(Enemy(), Freeze, 0);
    RunTimers(1);
    EXPECT_EQ(Enemy().curHealth, 1000);
    EXPECT_TRUE(Ally().Header().TakeAction());
    EXPECT_EQ(Enemy().curHealth, 900);
}

TEST_F(Battle, ABleedDropsLeftoverTimeAndAHealIsShownBeforeItsCap) {
    Fight({WARRIOR});
    std::vector<int> shown;
    Ally().ExecuteOnHealthChange.Add(Unowned, [&](int delta) { shown.push_back(delta); });
    const BuffPtr bleed = Cast(Enemy(), Bleed, 100, 10);
    // Spends one hit and drops the other 1.5 seconds, so the 0.9 that follow do not fill another
    // second. Had the remainder been kept, three hits would have landed.
    bleed->UpdateTime(2.5F);
    bleed->UpdateTime(0.9F);
    // Health stands at 900, so only 100 of the 500 fit, yet the listener is told the full 500.
    Cast(Ally(), Cure, 500);
    EXPECT_THAT(shown, ElementsAre(-100, 500));
    EXPECT_EQ(Ally().curHealth, 1000);
}

TEST_F(Battle, ReviveSavesASideOnceAndRageActsWhenItEnds) {
    Fight({WARRIOR});
    Cast(Enemy(), Rage, 5000, 2);
    // Ends after one second but still saves the side later, at 30 % of 1000 health. Rage leaves
    // the blow at 100 while it lasts and makes it deadly once it is over.
    Cast(Ally(), Revive, 30, 1);
    EXPECT_EQ(Blow(Enemy()), 100);
    RunTimers(2.1);
    Ally().GetHarm(Blow(Enemy()));
    EXPECT_EQ(Ally().curHealth, 300);
    EXPECT_EQ(endings.Count(), 0);

    // The rescue is used up, so this ends the battle. Felling the enemy afterwards must not add a
    // second ending.
    Ally().GetHarm(300);
    Enemy().GetHarm(1000);
    EXPECT_THAT(endings.Values(), ElementsAre(TeamTag::Enemy));
}

TEST_F(Battle, ThreeHealersHealAQuarterButBreadIsWhole) {
    const Heard<> warnings(EventEnum::Overtreatment);
    Fight({HEALER, HEALER});
    Ally().curHealth = 1;
    Cast(Ally(), Cure, 40);
    EXPECT_EQ(Ally().curHealth, 41);

    Fight({HEALER, HEALER, HEALER});
    Ally().curHealth = 1;
    // With three healers only a quarter of the 40 arrives, so health goes from 1 to 11. The single
    // warning belongs to this party, not to the pair above.
    Cast(Ally(), Cure, 40);
    EXPECT_EQ(Ally().curHealth, 11);
    EXPECT_EQ(warnings.Count(), 1);

    ExploreManager::Instance().AddCarry(ItemIds::FOOD, 2);
    EXPECT_TRUE(Ally().UseBread());
    EXPECT_EQ(Ally().curHealth, 11 + OutsideManager::Instance().GetOpenMax(OutsideType::Heal));
    // Refused although one bread is left, because the first use starts a wait. The loop then waits
    // twice: once with that bread still there and once with none.
    EXPECT_FALSE(Ally().UseBread());
    for (const bool anyLeft : {true, false}) {
        RunTimers(2.1);
        EXPECT_EQ(Ally().UseBread(), anyLeft);
    }
}

TEST_F(Battle, TheEnemyMovesFirstAndTheRestOfTheTickStillRuns) {
    Fight({WARRIOR});
    // One blow fells either side and both are ready in the same tick. The enemy wins by striking
    // first, but the hero's blow still lands, so both end at 0.
    Ally().curHealth = Enemy().curHealth = 100;
    Ally().Header().ResetCooldown();
    Enemy().Header().ResetCooldown();
    RunTimers(1);
    EXPECT_THAT(endings.Values(), ElementsAre(TeamTag::Enemy));
    EXPECT_EQ(battle.GetTeam(TeamTag::Enemy).curHealth, 0);
}

TEST_F(Battle, ANewBattleWaitsEvenWhenTheTickWasLeftRunning) {
    // Leaves the tick running on purpose; InitBattle must bring the new battle to a halt all the
    // same.
    battle.ContinueBattle();
    battle.InitBattle({WARRIOR}, {WOLF});
    RunTimers(10);
    EXPECT_EQ(Enemy().curHealth, Enemy().maxHealth);
}

TEST_F(Battle, TheTrialScalesAttackByWholeTensOnly) {
    const auto& row = DB().RogueMonsterDB->GetAll().front();
    GlobalInfo::Instance().isRogue = true;
    for (int index = 0; index < RogueDiffcultDBManager::DIFFICULTY_COUNT; ++index) {
        // Difficulties count from 1, the table's lists from 0.
        Explore_rougeManager::Instance().difficulty = index + 1;
        const MonsterStats stats = MonsterStats::Of(row.monster_id());
        // The multiplier is divided by 10 as a whole number before it is applied, so 25 doubles
        // the attack and does not raise it by 2.5. Health takes its multiplier undivided.
        EXPECT_EQ(stats.attack, row.ATK() * (DB().RogueDiffcultDB->GetDmgMult()[index] / 10));
        EXPECT_EQ(stats.health, row.HP() * DB().RogueDiffcultDB->GetHealthMult()[index]);
    }
    // The flag lives in a singleton, so it is put back for whatever runs next.
    GlobalInfo::Instance().isRogue = false;
}

} // namespace
} // namespace Deepward
