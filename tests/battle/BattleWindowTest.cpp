/*
 * Fights battles through the real window with scripted presses and waits, then compares what the
 * labels and nodes show with what BattleManager holds. A test marches a small party onto a map
 * point, opens the fight, and either lets it run on auto or plays it by hand. The managers are
 * singletons, so a side's health can be set between two scripts to force a defeat or a fight that
 * outlasts the test. Nodes of the window can be read once the fight has been opened, not before.
 */
#include "battle/BattleSetting.h"
#include "battle/windows/UIBattle.h"
#include "city/windows/UICity.h"
#include "city/windows/UIStory.h"
#include "config/DBManager.h"
#include "config/ExtraSkillDBManager.h"
#include "config/ItemIds.h"
#include "support/game/ArmouryTest.h"
#include "world/scene/EntityManager.h"
#include "world/windows/UICollectPoint.h"
#include "world/windows/UIDragon.h"
#include "world/windows/UIWorld.h"

namespace Deepward {
namespace {

using enum TeamTag;

constexpr int WOLF_DEN = 121;
constexpr int FIRST_SEAL = 125;
constexpr int RECRUIT = 10000;
constexpr int CHAMPION = 10005;
constexpr int FREEZE_SKILL = 1101;
constexpr int BLEED_SKILL = 101;
constexpr int POISON_SKILL = 501;

class BattleWindow : public ArmouryTest {
protected:
    void StartFight(int pointId, const ItemDic& heroes) {
        MarchTo(pointId, heroes);
        Play("press pointCom/posBtn");
        FightFloor();
    }

    // Kept apart from StartFight because a point with several floors opens its next fight without
    // another march.
    void FightFloor() {
        Play("press 战斗\nwait 1.05");
        ASSERT_TRUE(IsOpen<UIBattle>());
    }

    // Raises both values together, so that a later difference between curHealth and maxHealth
    // still means that this side was hit.
    static void MakeEndless() {
        for (const TeamTag tag : {Ally, Enemy}) {
            Side(tag).maxHealth = Side(tag).curHealth = 100'000;
        }
    }

    // The side given is the one that casts. Who bears the buff is read from the buff itself: a
    // bleed cast by Ally plays on the enemy's node, and a freeze cast by Enemy locks an ally's
    // card.
    static void Cast(TeamTag side, int skillId) {
        const BuffPtr buff = BattleManager::Instance().CreateBuff(skillId, Side(side).Header());
        buff->holder->AddBuff(buff->id, buff);
    }

    // Dereferences the view at once, so it may be called only while UIBattle is open.
    static FGUI::Battle::FUIBattleNodeUI& View() {
        return *UIManager::Instance().TryGetView<UIBattle>()->viewNode;
    }
};

TEST_F(BattleWindow, AFightIsWonOnAutoAndLeadsToTheLoot) {
    StartFight(WOLF_DEN, {{RECRUIT, 2}});
    EXPECT_EQ(TextOf("enemyNameText"), "灰狼");
    EXPECT_EQ(TextOf("enemyTypeText"), "[战士]");
    EXPECT_FALSE(Shows("totalDamageText"));
    // The two recruits are tapped as ally0 and ally1 in the test by hand, so ally2 is the first
    // place without a hero.
    EXPECT_FALSE(Shows("ally2/allayCharacterCom/skillNameText"));
    AwaitBattleEnd();
    EXPECT_TRUE(IsOpen<UICollectPoint>());
    EXPECT_FALSE(IsOpen<UIStory>());
}

TEST_F(BattleWindow, ByHandHeroesWaitForATapAndTheChoiceIsSaved) {
    StartFight(WOLF_DEN, {{RECRUIT, 2}});
    Play("press autoBtn\nwait 4");
    // The untouched enemy shows that no hero struck unasked. The loss on the ally side shows that
    // the fight did run meanwhile, without which the first check would prove nothing.
    EXPECT_EQ(Side(Enemy).curHealth, Side(Enemy).maxHealth);
    EXPECT_LT(Side(Ally).curHealth, Side(Ally).maxHealth);

    const int bread = Party().Food();
    Play("press breadBtn\ntap 360 1200");
    EXPECT_EQ(Party().Food(), bread - 1) << "the second tap falls into the cooldown";
    EXPECT_EQ(TextOf("breadBtn/countText"), fmt::format("干粮 ×{}", bread - 1));

    // 1 - hero gives 0, 1, 0, 1, so the heroes take turns. The assertion in the body leaves the
    // test at the first press that does no harm, where the loop might otherwise not end.
    for (int hero = 0; Side(Enemy).curHealth > 0; hero = 1 - hero) {
        const int before = Side(Enemy).curHealth;
        Play(fmt::format("press ally{}", hero));
        ASSERT_LT(Side(Enemy).curHealth, before);
    }
    AwaitBattleEnd();
    EXPECT_TRUE(IsOpen<UICollectPoint>());
    Play("press quitBtn\npress pointCom/posBtn\nwait 2");
    RestartMainGame();
    EXPECT_FALSE(BattleManager::Instance().Automatic());
}

TEST_F(BattleWindow, ADefeatCarriesThePartyHomeAndOpensTheCityOnce) {
    StartFight(WOLF_DEN, {{RECRUIT, 1}});
    // With one point of health left the next hit decides the fight.
    Side(Ally).curHealth = 1;
    AwaitBattleEnd();
    EXPECT_TRUE(Maps().Citin());
    EXPECT_EQ(Party().Dead().at(RECRUIT), 1);
    EXPECT_FALSE(IsOpen<UIWorld>());
    Play("press dragonCom/negBtn\nwait 5");
    EXPECT_FALSE(IsOpen<UIDragon>());
    // Removing one city view and finding none afterwards shows that it had been opened once; a
    // second one would still be there.
    EXPECT_TRUE(UIManager::Instance().TryRemoveByType<UICity>());
    EXPECT_FALSE(IsOpen<UICity>());
}

TEST_F(BattleWindow, EscapingAsksFirstTakesThreeSecondsAndFreesTheParty) {
    StartFight(WOLF_DEN, {{RECRUIT, 1}});
    MakeEndless();
    Play("press escapeBtn\nwait 10");
    // Ten seconds without a loss show that the fight stands still while the question is open.
    // After the confirmation it runs on, and 2.8 seconds is just short of the three that the
    // escape takes.
    EXPECT_EQ(Side(Ally).curHealth, Side(Ally).maxHealth);
    Play("press escapeConfirmCom/negBtn\npress escapeBtn\npress escapeConfirmCom/posBtn\nwait 2.8");
    EXPECT_FALSE(BattleManager::Instance().Pause());
    EXPECT_LT(Side(Ally).curHealth, Side(Ally).maxHealth);
    Play("until 你刚刚从战场逃离了");
    EXPECT_FALSE(IsOpen<UIBattle>());
    EXPECT_TRUE(EntityManager::Instance().PlayerCanMove());
}

TEST_F(BattleWindow, TheLastFloorOfASealTellsItsStoryOverTheLoot) {
    StartFight(FIRST_SEAL, {{CHAMPION, 2}});
    // AwaitBattleEnd stands both as the start and as the step of the loop, so the story is looked
    // for after each fight. On a seal of three floors the body would run twice.
    for (AwaitBattleEnd(); !IsOpen<UIStory>(); AwaitBattleEnd()) {
        Play("press quitBtn");
        FightFloor();
    }
    // A floor above 1 shows that the loop did pass through an earlier floor.
    EXPECT_GT(Maps().CurFloor(), 1);
    EXPECT_TRUE(IsOpen<UICollectPoint>());
}

TEST_F(BattleWindow, TheDamageTrialCountsTheDamageAndRewardsADefeat) {
    StartFight(BattleSetting::DAMAGE_TRIAL_POINT_ID, {{RECRUIT, 1}});
    Play("wait 3");
    EXPECT_NE(TextOf("totalDamageValueText"), "0");
    EXPECT_EQ(TextOf("totalDamageValueText"),
              std::to_string(BattleManager::Instance().DamageDealt()));
    AwaitBattleEnd();
    EXPECT_TRUE(IsOpen<UICollectPoint>());
    // Unlike the defeat at the wolf den, this one leaves the party on the map with its loot.
    EXPECT_FALSE(Maps().Citin());
}

TEST_F(BattleWindow, BuffsShowTheirIconsTextsAndEffectsForAsLongAsTheyLast) {
    StartFight(WOLF_DEN, {{RECRUIT, 1}});
    MakeEndless();
    Cast(Ally, BLEED_SKILL);
    Cast(Enemy, POISON_SKILL);
    Play("wait 0.55");
    EXPECT_EQ(TextOf("buffLifetimeText"), "2.9s");
    EXPECT_TRUE(Sees("灰狼喷出了毒雾"));
    // The bleed clip starts somewhere between 0.55 and 1.15 seconds after the cast, so it is
    // checked on both sides of that gap.
    EXPECT_FALSE(View().enemyMidBuffCom->BleedEnemyMovieClip->IsPlaying());
    Play("wait 0.6");
    EXPECT_TRUE(View().enemyMidBuffCom->BleedEnemyMovieClip->IsPlaying());

    // A second poison keeps the shared effect looping when the first has ended.
    Play("wait 3");
    // 0.55 + 0.6 + 3 = 4.15 seconds after both casts the list is empty. The next poison is timed
    // from its own cast: its effect still plays after 4 seconds and has stopped after 7.
    EXPECT_EQ(View().buffList->ChildCount(), 0);
    Cast(Enemy, POISON_SKILL + 1);
    Play("wait 4");
    EXPECT_TRUE(View().allyBottomBuffCom->PoisonAllyMovieClip->IsPlaying());
    Play("wait 3");
    EXPECT_FALSE(View().allyBottomBuffCom->PoisonAllyMovieClip->IsPlaying());
}

TEST_F(BattleWindow, EverySkillHasAnEffectAndASoundOfItsOwn) {
    StartFight(WOLF_DEN, {{RECRUIT, 1}});
    std::map<std::string, std::string> skillOf;
    for (const auto& skill : DB().ExtraSkillDB->GetAll()) {
        for (const std::string& sign :
             {skill.anim_ally(), skill.anim_enemy(), skill.audio_adress()}) {
            // try_emplace keeps the first skill name stored for a sign and returns that entry. A
            // new sign is thus compared with itself, and a repeated one passes only if both skills
            // bear the same name.
            EXPECT_EQ(skillOf.try_emplace(sign, skill.skill_name()).first->second,
                      skill.skill_name())
                << sign;
        }
        const std::map<int, Handle<Node>> places = {
            {1, View().allyMidBuffCom->self},
            {2, View().allyBottomBuffCom->self},
            {3, View().allyList->ChildAt(0).Get("buffCom")}};
        // The empty check comes first, so ally_place is looked up only for skills that have an
        // ally effect; for those, a place other than 1, 2 or 3 makes at() throw.
        EXPECT_TRUE(skill.anim_ally().empty() ||
                    Transition::Find(*places.at(skill.ally_place()), skill.anim_ally()))
            << skill.anim_ally();
        EXPECT_TRUE(Transition::Find(*View().enemyMidBuffCom->self, skill.anim_enemy()))
            << skill.anim_enemy();
    }
}

TEST_F(BattleWindow, AFrozenCardTakesTapsAgainOnceItHasThawed) {
    StartFight(WOLF_DEN, {{RECRUIT, 1}});
    MakeEndless();
    // Auto is switched off so that the enemy's loss at the end can only come from the tap on the
    // thawed card.
    Play("press autoBtn\nwait 2.5");
    const Node& card = View().allyList->ChildAt(0);
    EXPECT_TRUE(card.IsTouchable());
    Cast(Enemy, FREEZE_SKILL);
    Play("wait 2");
    EXPECT_FALSE(card.IsTouchable());
    EXPECT_EQ(card.Get("freezeAllyLoader").Alpha(), 1);
    Play("wait 2\npress ally0");
    EXPECT_EQ(card.Get("freezeAllyLoader").Alpha(), 0);
    EXPECT_LT(Side(Enemy).curHealth, Side(Enemy).maxHealth);
}

TEST_F(BattleWindow, NumbersThatFollowCloselyAreStacked) {
    StartFight(WOLF_DEN, {{RECRUIT, 1}});
    BattleManager::Instance().PauseBattle();
    // Each harm adds a number as the last child of the view, so its height is that child's y less
    // the spawn point's y.
    const auto heightOfNext = [] {
        Side(Enemy).GetHarm(1);
        const Node& view = *View().self;
        return view.ChildAt(view.ChildCount() - 1).Position().y -
               View().enemyJumpTextSpawnPoint->Position().y;
    };
    Play("wait 1");
    // The three numbers are made without a frame between them and land 50 apart. Half a second
    // later the stacking starts again from 0.
    for (const float expected : {0.0F, -50.0F, -100.0F}) {
        EXPECT_EQ(heightOfNext(), expected);
    }
    Play("wait 0.5");
    EXPECT_EQ(heightOfNext(), 0);
    Play("wait 1");
    EXPECT_FALSE(Sees("-1"));
}

} // namespace
} // namespace Deepward
