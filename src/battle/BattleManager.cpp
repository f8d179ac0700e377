/*
 * Runs a battle from setup to result. InitBattle builds both teams and leaves them paused,
 * ContinueBattle hooks UpdateTime to the timer, and each tick moves the teams until EndBattle
 * stops the timer and reports the winner.
 */
#include "battle/BattleManager.h"

#include "battle/BattleSetting.h"
#include "battle/BuffKinds.h"
#include "battle/RoleManager.h"
#include "city/OutsideManager.h"
#include "core/CommonSetting.h"
#include "core/EventManager.h"
#include "core/save/SaveManager.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"
#include "world/MapManager.h"

#include <algorithm>

namespace Deepward {

void BattleManager::Init() {
    ClearData();
    PauseBattle();
}

void BattleManager::ClearData() {
    for (const auto& [tag, team] : teams) {
        team->Dispose();
    }
    teams.clear();
    ExecuteOnTimeUpdate.Clear();
    ExecuteOnBuffCreate.Clear();
}

void BattleManager::InitBattle(const std::vector<int>& allies, const std::vector<int>& enemies,
                               std::optional<BOSS_INFO_STRUCT> boss, bool paid) {
    ClearData();
    // Done before the teams are built, so that whatever they read from RoleManager is up to date.
    RoleManager::Instance().UpdateRoleAttributeBeforeBattle();
    // Fleeing a trial leaves the tick running, which would let this battle start early.
    PauseBattle();
    escapePreparing = false;
    escapeCountdown = CommonSetting::COUNTDOWN_TO_ESCAPE;
    bossInfo = std::move(boss);
    useGem = paid;

    teams.emplace(TeamTag::Enemy, std::make_shared<Team>(TeamTag::Enemy, enemies));
    teams.emplace(TeamTag::Ally, std::make_shared<Team>(TeamTag::Ally, allies));
    hpRegister = GetTeam(TeamTag::Enemy).curHealth;

    const auto& heroes = GetTeam(TeamTag::Ally).characters;
    if (OutsideManager::Instance().GetOpenMax(OutsideType::Commander) > 0) {
        std::ranges::for_each(heroes, &Character::ResetCooldown);
    }
    // Counted once at setup, so a healer who falls later does not lift the penalty.
    overtreatment = std::ranges::count_if(heroes, &Character::IsHealer) >=
                    BattleSetting::OVERTREATMENT_CONDITION;
}

void BattleManager::ContinueBattle() {
    pause = false;
    Timers::AddUpdate({this, &BattleManager::UpdateTime});
}

void BattleManager::PauseBattle() {
    pause = true;
    Timers::Remove({this, &BattleManager::UpdateTime});
}

void BattleManager::EndBattle(TeamTag winner) {
    if (!pause) {
        // Pausing comes before the event, so a listener that sets up or continues a battle is not
        // undone afterwards. A second call in the same tick finds the battle paused and is
        // ignored.
        PauseBattle();
        EventManager::Instance().TriggerEvent(EventEnum::OnBattleEnd, winner);
    }
}

void BattleManager::UpdateTime() {
    // Iterates over a copy, which keeps the teams alive and the loop valid if a team's update
    // leads to ClearData.
    for (const auto& [tag, team] : std::map(teams)) {
        team->UpdateTime(Time::DELTA);
    }
    // The pause test keeps the countdown from running on once a team's update has ended the
    // battle.
    if (escapePreparing && !pause) {
        UpdateEscapeCountdown();
    }
    ExecuteOnTimeUpdate();
}

void BattleManager::UpdateEscapeCountdown() {
    escapeCountdown = std::max(escapeCountdown - Time::DELTA, 0.0F);
    if (escapeCountdown <= 0) {
        EndBattle(TeamTag::Draw);
    }
}

bool BattleManager::Automatic() const {
    return Saved().automatic;
}

void BattleManager::SetAutomatic(bool automatic) {
    Saved().automatic = automatic;
}

// Goes by the party's place on the map, not by whether bossInfo is set.
bool BattleManager::IsBoss() const {
    const MapManager& world = MapManager::Instance();
    return world.StepOnPoint() && world.CurPointType() == PointType::Boss;
}

BuffPtr BattleManager::CreateBuff(int buffId, Character& releaser) {
    BuffPtr buff = MakeBuff(buffId, releaser);
    if (!buff) {
        return nullptr;
    }
    // Immunity stops only purifiable buffs. A refused one is disposed of here and does not reach
    // ExecuteOnBuffCreate.
    if (buff->HolderTeam().immune && buff->IsPurifiable()) {
        buff->Dispose(true);
        return nullptr;
    }
    ExecuteOnBuffCreate(*buff);
    return buff;
}

} // namespace Deepward
