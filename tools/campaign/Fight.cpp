/*
 * Plays a prepared battle frame by frame until a winner is reported. Two listeners, set up on
 * construction, feed the loop: one stores the winner, the other the heaviest loss of health so
 * far. Twice a second the bot compares how worn both sides are, and may eat bread or start to
 * flee.
 */
#include "campaign/Fight.h"

#include "battle/BattleManager.h"
#include "battle/Team.h"
#include "campaign/Game.h"
#include "core/EventManager.h"
#include "platform/base/Error.h"
#include "platform/base/Time.h"

#include <algorithm>

namespace Deepward::Campaign {
namespace {

constexpr int FRAMES_PER_LOOK = Time::FRAMES_PER_SECOND / 2;
constexpr int LONGEST_FIGHT_FRAMES = 600 * Time::FRAMES_PER_SECOND;
/// Two more blows land while the team gets away, and wounds bleed meanwhile.
constexpr double BLOWS_IN_HAND = 3.5;
constexpr double HOPELESS_SHORTFALL = 1.3;

Team& Side(TeamTag tag) {
    return BattleManager::Instance().GetTeam(tag);
}

double ShareLost(const Team& team) {
    return 1 -
           static_cast<double>(team.curHealth + team.curShield) / (team.maxHealth + team.maxShield);
}

} // namespace

Fight::Fight(Tactics tactics) : tactics_(tactics) {
    EventManager::Instance().AddEventListener(
        EventEnum::OnBattleEnd, Callback<TeamTag>(this, [this](TeamTag tag) { winner_ = tag; }));
    // Losses arrive as negative changes, so negating them lets the largest loss win and leaves
    // healing out.
    Side(TeamTag::Ally).ExecuteOnHealthChange.Add(this, [this](int change) {
        hardestBlow_ = std::max(hardestBlow_, -change);
    });
}

TeamTag Fight::Run(const std::function<void()>& playFrame) {
    BattleManager::Instance().ContinueBattle();
    for (int frame = 0; !winner_; ++frame) {
        if (frame > LONGEST_FIGHT_FRAMES) {
            Fail("a fight with monster {} does not end", Side(TeamTag::Enemy).Header().id);
        }
        if (frame % FRAMES_PER_LOOK == 0) {
            Steer();
        }
        playFrame();
    }
    return *winner_;
}

void Fight::Steer() {
    Team& team = Side(TeamTag::Ally);
    const bool isHurt = team.maxHealth - team.curHealth >= Limit(OutsideType::Heal);
    // Bread is spared while the enemy wears down over three times as fast: with 10% lost against
    // 40%, 0.10 is below 0.13.
    const bool isClose = ShareLost(team) > ShareLost(Side(TeamTag::Enemy)) / 3;
    if (isHurt && isClose && Team::BreadCount() > tactics_.breadToKeep) {
        team.UseBread();
    }
    if (tactics_.mayFlee && IsHopeless()) {
        BattleManager::Instance().StartToPrepareEscaping();
    }
}

bool Fight::IsHopeless() const {
    // With a hardest blow of 40, flight is weighed once health drops below 140.
    return Side(TeamTag::Ally).curHealth < BLOWS_IN_HAND * hardestBlow_ &&
           Shortfall() > HOPELESS_SHORTFALL;
}

// The floor of 0.01 keeps an untouched enemy from causing a division by zero; 60% lost against 40%
// gives 1.5.
double Fight::Shortfall() const {
    return ShareLost(Side(TeamTag::Ally)) / std::max(ShareLost(Side(TeamTag::Enemy)), 0.01);
}

} // namespace Deepward::Campaign
