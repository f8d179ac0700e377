/*
 * Runs the battle screen: it sets up or takes over a battle, binds both teams to bars, numbers,
 * sounds and animations, and passes the player's buttons on. Awake builds everything in a fixed
 * order, since later parts use the teams and slots made by earlier ones. After that the screen is
 * driven by callbacks from the teams, the characters and the battle's clock. Health, cooldowns and
 * the escape countdown stay in the battle's objects; the screen reads them anew on each update.
 * Dispose clears the battle along with the window.
 */
#include "battle/windows/UIBattle.h"

#include "battle/AfterBattle.h"
#include "battle/BattleManager.h"
#include "battle/BattleSetting.h"
#include "battle/BuffKinds.h"
#include "battle/MonsterStats.h"
#include "battle/windows/AllySlot.h"
#include "battle/windows/BuffEffects.h"
#include "battle/windows/BuffIcons.h"
#include "battle/windows/JumpingNumbers.h"
#include "battle/windows/UIEscapeConfirm.h"
#include "config/ControlDBManager.h"
#include "config/DBManager.h"
#include "config/ExtraSkillDBManager.h"
#include "core/AudioManager.h"
#include "core/CheatManager.h"
#include "core/CommonSetting.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "core/RandomDraws.h"
#include "core/RcrsSetting.h"
#include "core/SceneUtils.h"
#include "platform/base/Strings.h"
#include "platform/engine/Image.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIPackage.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/GlobalInfo.h"
#include "ui/UIDark.h"
#include "ui/UIManager.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"

#include <fmt/format.h>

namespace Deepward {
namespace {

constexpr float TOTAL_DAMAGE_COUNT_TIME = 0.5F;
constexpr float HALF_TURN = 180;
/// The screen's two large pictures, as its layout names them.
constexpr const char* FIELD_PICTURE = "ui://Battle/field";
constexpr const char* FOG_PICTURE = "ui://Battle/fog";

BattleManager& Battle() {
    return BattleManager::Instance();
}

// Used for the labels' visibility as well as for the counting, so that a hidden total is not
// counted.
bool ShowsTotalDamage() {
    return Battle().IsBoss() || AfterBattle::IsDamageTrial();
}

void ShowPool(ProgressBar& bar, Label& text, int value, int max) {
    // The maximum goes first, so that the value is measured against the new range.
    bar.SetMax(static_cast<float>(max));
    bar.SetValue(static_cast<float>(value));
    text.SetText(fmt::format("{}/{}", value, max));
}

/// A whole number from minus the limit to the limit.
float RandomWithin(float limit) {
    // The limit loses its fraction before the draw: 12.7 works like 12.
    return static_cast<float>(Utils::Random(-static_cast<int>(limit), static_cast<int>(limit)));
}

void PlaySound(const char* name) {
    AudioManager::Instance().PlayOnceShotSound(RcrsSetting::AudioPath(name));
}

} // namespace

// Constructor and destructor are defined here, where the types behind the unique_ptr members are
// complete; deleting them requires that.
UIBattle::UIBattle() = default;
UIBattle::~UIBattle() = default;

void UIBattle::FadeIn(Bgm music, const Action& openWindow) {
    // Workers decode the screen's large pictures while it darkens, so that its first frame,
    // built when it is dark, does not wait for them.
    for (const char* picture : {FIELD_PICTURE, FOG_PICTURE}) {
        Image::Prepare(picture);
    }
    // Captured by value, because the transition calls this later, when the caller's arguments may
    // be gone.
    const auto onDark = [music, openWindow] {
        AudioManager::Instance().SwitchBgm(music);
        openWindow();
    };
    // The opening callback has no owner, as the new window does not exist yet. Continuing the
    // battle is left to the transition's second callback instead of being done here.
    UIManager::Instance().PopupView<UIDark>().StartDarkTransition(
        {Unowned, onDark}, {&Battle(), &BattleManager::ContinueBattle});
}

// Both paths must have the teams ready before they are fetched: SetUpBattle creates them for an
// ordinary battle, while a boss battle must already have been initialised when this window opens.
void UIBattle::Awake(Handle<Node> go) {
    FUIBattleUI::Awake(go);
    for (const char* sound :
         {RcrsSetting::AUDIO_ATTACK_ENEMY, RcrsSetting::AUDIO_ATTACK_PLAYER,
          RcrsSetting::AUDIO_BATTLE_DEAD_ENEMY, RcrsSetting::AUDIO_BATTLE_DEAD_PLAYER}) {
        // Prepared up front, since strikes and deaths need them in the middle of the fight.
        AudioManager::Instance().PrepareSound(RcrsSetting::AudioPath(sound));
    }
    // The three markers only lend their positions to strikes and numbers, so they are hidden
    // themselves.
    viewNode->attackSpawnPoint->SetVisible(false);
    viewNode->enemyJumpTextSpawnPoint->SetVisible(false);
    viewNode->allyJumpTextSpawnPoint->SetVisible(false);
    EventManager::Instance().AddEventListener(EventEnum::OnBattleEnd, this, &UIBattle::OnBattleEnd);
    EventManager::Instance().AddEventListener(EventEnum::Overtreatment, this,
                                              &UIBattle::Overtreatment);
    if (Battle().IsBoss()) {
        // A boss has no floors to hold the party. The loot window or a failed report lets it go.
        MapManager::Instance().ExecuteOnSetPlayerCanMove(false);
    } else {
        SetUpBattle();
    }
    enemy = Battle().GetTeam(TeamTag::Enemy);
    ally = Battle().GetTeam(TeamTag::Ally);

    InitJumps();
    InitEnemy();
    InitAllies();
    InitControls();
    icons_ = std::make_unique<BuffIcons>(*viewNode->buffList);
    // Takes the slots that InitAllies has filled, so it cannot be created earlier.
    effects_ = std::make_unique<BuffEffects>(*viewNode, slots_);
    // Subscribed last, because OnBuffCreate uses the icons, the effects and the jumping numbers.
    Battle().ExecuteOnBuffCreate.Add(this, &UIBattle::OnBuffCreate);
}

void UIBattle::Dispose() {
    // The numbers move nodes of this window on every update, so they go before the base class
    // disposes those nodes.
    jumps_.reset();
    Battle().ClearBattle();
    FUIBattleUI::Dispose();
}

// Picks the two teams for an ordinary battle. A customized team takes precedence, even during a
// rogue run, and then isRogueFight is not set here. Otherwise the rogue run or the exploring party
// supplies the members, against a single enemy id.
void UIBattle::SetUpBattle() {
    GlobalInfo& trial = GlobalInfo::Instance();
    if (CheatManager::Instance().CustomizedTeam()) {
        Battle().InitBattle({CheatSetting::allies.begin(), CheatSetting::allies.end()},
                            {CheatSetting::enemies.begin(), CheatSetting::enemies.end()});
    } else if (trial.isRogue) {
        const Explore_rougeManager& run = Explore_rougeManager::Instance();
        Battle().InitBattle(run.members, {run.enemyId});
        trial.isRogueFight = true;
    } else {
        const ExploreManager& party = ExploreManager::Instance();
        Battle().InitBattle(party.GetTeamMembers(), {party.enemyId});
    }
}

void UIBattle::InitJumps() {
    jumps_ = std::make_unique<JumpingNumbers>(*viewNode->enemyJumpTextSpawnPoint,
                                              *viewNode->allyJumpTextSpawnPoint);
    // Bound to the numbers object rather than to the window. The bars subscribe to the same
    // changes on their own, in InitEnemy and InitAllies.
    enemy->ExecuteOnHealthChange.Add(jumps_.get(), &JumpingNumbers::InitEnemyJump);
    ally->ExecuteOnHealthChange.Add(jumps_.get(), &JumpingNumbers::InitAllyJump);
}

void UIBattle::InitEnemy() {
    Character& header = enemy->Header();
    const MonsterStats monster = MonsterStats::Of(header.id);
    viewNode->enemyNameText->SetText(monster.name);
    viewNode->enemyTypeText->SetText("[" + DB().ControlDB->GetRow(monster.type).name() + "]");
    // Idle and attack animations move separate loaders, which both show the same portrait.
    viewNode->enemyIdleLoader->SetUrl(monster.portraitUrl);
    viewNode->enemyAttackLoader->SetUrl(monster.portraitUrl);
    viewNode->idle->Play(Transition::ENDLESS);
    viewNode->shieldCtrl->SetSelectedIndex(enemy->maxShield > 0 ? 1 : 0);
    viewNode->totalDamageText->SetVisible(ShowsTotalDamage());
    viewNode->totalDamageValueText->SetVisible(ShowsTotalDamage());
    // RefreshTotalDamage starts counting from the number in this label, so the zero must be there
    // before UpdateEnemyCurHealth calls it below.
    viewNode->totalDamageValueText->SetText(0);

    // Callbacks come only with changes, so the first state is drawn by hand. The arguments are
    // ignored.
    UpdateEnemyCurHealth(0);
    UpdateEnemyCooldown(header.seq);
    enemy->ExecuteOnHealthChange.Add(this, &UIBattle::UpdateEnemyCurHealth);
    header.ExecuteOnAwaitAction.Add(this, &UIBattle::UpdateEnemyCooldown);
    header.ExecuteOnTakeAction.Add(this, &UIBattle::OnEnemyTakeAction);
}

void UIBattle::InitAllies() {
    UpdateAllyCurHealth(0);
    ally->ExecuteOnHealthChange.Add(this, &UIBattle::UpdateAllyCurHealth);
    for (const Handle<Node>& button : viewNode->allyList->Children()) {
        Handle<Character> fighter;
        // The number of slots made so far is the index of the current button. With 4 buttons and 2
        // fighters, slots 0 and 1 get a fighter and slots 2 and 3 an empty handle. A fighter
        // beyond the last button would get neither a slot nor a strike animation.
        if (slots_.size() < ally->characters.size()) {
            fighter = *ally->characters[slots_.size()];
            fighter->ExecuteOnTakeAction.Add(this, &UIBattle::ShowAllyStrike);
        }
        slots_.push_back(std::make_unique<AllySlot>(button->To<Button>(), fighter));
    }
    viewNode->overtreatText->SetVisible(Battle().Overtreatment());
    viewNode->overtreatText->SetAlpha(0);
}

void UIBattle::InitControls() {
    viewNode->breadBtn->SetSound(AudioManager::Instance().GetNAudioClip(
        RcrsSetting::AudioPath(RcrsSetting::AUDIO_BATTLE_BREAD)));
    viewNode->breadBtn->OnClick().Add(this, &UIBattle::OnBreadBtnClick);
    RefreshBreadCount();
    // Also sets the bar's range and decides whether the button can be touched at the start.
    UpdateBreadCooldown();

    viewNode->autoBtn->OnClick().Add(this, &UIBattle::OnAutoBtnClick);
    RefreshAuto();

    viewNode->escapeBtn->OnClick().Add(this, &UIBattle::OnEscapeBtnClick);
    viewNode->escapePreparingCom->SetVisible(false);
    // The range is fixed once; UpdateEscapeCountdown sets only the value.
    viewNode->escapePreparingCom->escapePreparingProgressBar->SetMax(
        CommonSetting::COUNTDOWN_TO_ESCAPE);
}

void UIBattle::UpdateEnemyCurHealth(int /*delta*/) {
    ShowPool(*viewNode->enemyHealthProgressBar, *viewNode->enemyHealthText, enemy->curHealth,
             enemy->maxHealth);
    // Without a shield the bar is left alone; InitEnemy has chosen the layout page for that case.
    if (enemy->maxShield > 0) {
        ShowPool(*viewNode->enemyShieldProgressBar, *viewNode->enemyShieldText, enemy->curShield,
                 enemy->maxShield);
    }
    RefreshTotalDamage();
}

void UIBattle::UpdateAllyCurHealth(int /*delta*/) {
    ShowPool(*viewNode->allyHealthProgressBar, *viewNode->allyHealthText, ally->curHealth,
             ally->maxHealth);
}

// Reads the cooldown from the leading enemy, the one whose callback InitEnemy has bound.
void UIBattle::UpdateEnemyCooldown(int /*seq*/) {
    viewNode->enemyCooldownProgressBar->SetValue(enemy->Header().CooldownPercent());
}

void UIBattle::RefreshTotalDamage() {
    if (!ShowsTotalDamage()) {
        return;
    }
    Label& total = *viewNode->totalDamageValueText;
    // A count still running would write to the same label as the new one. The new count goes on
    // from the number on display: a total stopped at 120 on its way to 200 climbs from 120 to the
    // latest sum. Text that is no number counts as 0.
    Tween::KillAll(total);
    Utils::DoCounter(total, Strings::ParseInt(total.Text()).value_or(0), Battle().DamageDealt(),
                     TOTAL_DAMAGE_COUNT_TIME);
}

void UIBattle::OnEnemyTakeAction(int /*seq*/, int damage) {
    viewNode->attack->Play();
    PlaySound(RcrsSetting::AUDIO_ATTACK_ENEMY);
    // The damage can be a marker instead of an amount. A miss is passed on as 0, which the numbers
    // show as the miss text on the side that was attacked.
    if (damage == Character::MISS) {
        jumps_->InitAllyJump(0);
    }
}

void UIBattle::ShowAllyStrike(int /*seq*/, int damage) {
    // An action without an attack gets neither sound nor strike. This must be tested first,
    // because below everything but a miss is treated as a hit.
    if (damage == Character::NO_ATTACK) {
        return;
    }
    PlaySound(RcrsSetting::AUDIO_ATTACK_PLAYER);
    const Vec2 reach = CommonSetting::ATTACK_TRANSITION_MAX_OFFSET;
    Node& strike = *UIPackage::CreateObject("Battle", "AttackAnimeCom", viewNode->self);
    // Place and angle are scattered so that strikes in quick succession do not cover each other
    // exactly. The angle may be anything from half a turn left to half a turn right.
    strike.SetPosition(viewNode->attackSpawnPoint->Position() +
                       Vec2{RandomWithin(reach.x), RandomWithin(reach.y)});
    strike.SetRotation(RandomWithin(HALF_TURN));
    // The strike is a temporary node that destroys itself when its animation ends. The callback is
    // tied to the strike, not to this window.
    Transition::Of(strike, "attack").Play({&strike, &Node::Destroy});
    if (damage == Character::MISS) {
        jumps_->InitEnemyJump(0);
    } else {
        // The view shakes for hits only.
        viewNode->shake->Play();
    }
}

// Holder and releaser are looked at separately. A buff the enemy puts on an ally gets no icon here
// but is announced in words; one an ally puts on the enemy gets an icon and no words. The effects
// are prepared in either case.
void UIBattle::OnBuffCreate(Buff& buff) {
    effects_->PrepareTransitionAndAudio(buff);
    if (buff.holder->teamTag == TeamTag::Enemy) {
        icons_->Add(buff);
    }
    if (buff.releaser->teamTag != TeamTag::Enemy) {
        return;
    }
    // A revival is announced when it takes place, not when the buff is created, hence the
    // subscription to its trigger.
    if (dynamic_cast<ReviveBuff*>(&buff) != nullptr) {
        buff.ExecuteOnTrigger.Add(this, &UIBattle::JumpBuffInfo);
    } else {
        JumpBuffInfo(buff);
    }
}

// Joins the releaser's name and the skill's text. The words start on the allies' side, although
// the enemy is the one acting.
void UIBattle::JumpBuffInfo(Buff& buff) {
    jumps_->InitJump(MonsterStats::Of(buff.releaser->id).name +
                         DB().ExtraSkillDB->GetRow(buff.id).skill_content(),
                     RcrsSetting::COLOR_WHITE, TeamTag::Ally);
}

void UIBattle::Overtreatment() {
    BuffEffects::PlayUnlessPlaying(*viewNode->overtreatmentAnim);
}

void UIBattle::OnBreadBtnClick() {
    // A refused use changes nothing, so the count, the cooldown and the animation stay as they
    // are.
    if (!ally->UseBread()) {
        return;
    }
    RefreshBreadCount();
    // UpdateBreadCooldown removes itself from the clock once the cooldown is over. Adding it
    // before the direct call lets that call take it off again if there is nothing to wait for. The
    // direct call also blocks the button at once instead of at the next time update.
    Battle().ExecuteOnTimeUpdate.Add(this, &UIBattle::UpdateBreadCooldown);
    UpdateBreadCooldown();
    BuffEffects::PlayUnlessPlaying(
        Transition::Of(*viewNode->allyMidBuffCom->self, BattleSetting::BREAD_TRANSITION_NAME));
}

void UIBattle::RefreshBreadCount() {
    viewNode->breadBtn->Get<Label>("countText").SetVar("count", Team::BreadCount()).FlushVars();
    // Grey stands for having no bread. A cooldown alone shows in the bar and blocks touches
    // without greying the button.
    viewNode->breadBtn->SetGrayed(Team::BreadCount() <= 0);
}

void UIBattle::UpdateBreadCooldown() {
    auto& bar = viewNode->breadBtn->Get<ProgressBar>("breadCooldownProgressBar");
    bar.SetMax(BattleSetting::BREAD_INTERVAL);
    bar.SetValue(ally->breadCooldown);
    const bool cooled = ally->breadCooldown <= 0;
    // Both conditions are needed: after the last bread is used, the button stays untouchable even
    // when the cooldown has run out.
    viewNode->breadBtn->SetTouchable(cooled && Team::BreadCount() > 0);
    if (cooled) {
        Battle().ExecuteOnTimeUpdate.Remove(this, &UIBattle::UpdateBreadCooldown);
    }
}

void UIBattle::OnAutoBtnClick() {
    // Refused before anything is switched, so the setting and the button's look stay in step.
    if (MapManager::Instance().FirstTimeEnter()) {
        MsgManager::Instance().PopupTextTip("教程关卡不能关闭自动战斗");
        return;
    }
    Battle().SetAutomatic(!Battle().Automatic());
    RefreshAuto();
}

void UIBattle::RefreshAuto() {
    Controller::Of(viewNode->autoBtn->Get("autoCom"), "autoCtrl")
        .SetSelectedIndex(Battle().Automatic() ? 1 : 0);
}

// Either cheat ends the battle at once, and winning is checked before dying. Without them nothing
// is decided yet: the battle pauses while the player is asked.
void UIBattle::OnEscapeBtnClick() {
    if (CheatManager::Instance().EscapeToWin()) {
        Battle().EndBattle(TeamTag::Ally);
    } else if (CheatManager::Instance().EscapeToDie()) {
        Battle().EndBattle(TeamTag::Enemy);
    } else {
        Battle().PauseBattle();
        UIManager::Instance().PopupView<UIEscapeConfirm>();
    }
}

void UIBattle::StartToPrepareEscaping() {
    // The countdown must be started before UpdateEscapeCountdown reads it.
    Battle().StartToPrepareEscaping();
    // Disabled so that a second press cannot ask again while the escape is under way.
    viewNode->escapeBtn->SetEnabled(false);
    viewNode->escapePreparingCom->SetVisible(true);
    // Draws the first value right away; the clock brings the later ones.
    UpdateEscapeCountdown();
    Battle().ExecuteOnTimeUpdate.Add(this, &UIBattle::UpdateEscapeCountdown);
}

void UIBattle::UpdateEscapeCountdown() {
    // The countdown falls while the bar rises. If the whole wait were 5 and 2 were left, the bar
    // would stand at 3.
    viewNode->escapePreparingCom->escapePreparingProgressBar->SetValue(
        CommonSetting::COUNTDOWN_TO_ESCAPE - Battle().EscapeCountdown());
}

} // namespace Deepward
