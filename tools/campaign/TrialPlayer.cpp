/*
 * Plays a trial run room by room. Play() loads the map anew for each room and picks the open one
 * that Dislike() ranks lowest; PassRoom() enters it, lets time pass, and then either visits it or
 * fights. After a room on a layer's last level the run moves to the next layer or is completed.
 * Time passes through playFrame_, so the owner of the callback drives the rest of the game during
 * rooms and fights.
 */
#include "campaign/TrialPlayer.h"

#include "battle/BattleManager.h"
#include "city/HeroManager.h"
#include "platform/base/Time.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/GlobalInfo.h"
#include "rogue/TrialCamp.h"

#include <algorithm>

namespace Deepward::Campaign {
namespace {

/// The token's walk, the fades and the player's choice.
constexpr int FRAMES_PER_ROOM = 5 * Time::FRAMES_PER_SECOND;

Explore_rougeManager& Run() {
    return Explore_rougeManager::Instance();
}

int Dislike(const TrialRoom* room) {
    constexpr RoomType FAVOURITES[] = {RoomType::Camp, RoomType::Chest, RoomType::Enemy};
    // The place in the list is the rank: Camp 0, Chest 1, Enemy 2. A type that is not listed gives
    // the end of the array, 3, and so comes last.
    return static_cast<int>(std::ranges::find(FAVOURITES, room->roomType) - FAVOURITES);
}

void UpgradeOne() {
    // Stops after a single upgrade, for the first member in team order who has one; if nobody has,
    // nothing happens.
    for (const int member : Run().members) {
        const auto& upgrades = HeroManager::Instance().GetUpgradedHeroes(member);
        if (!upgrades.empty()) {
            TrialCamp::Upgrade(upgrades.front());
            return;
        }
    }
}

void Visit(const TrialMap& map, const TrialRoom& room) {
    if (room.roomType == RoomType::Chest) {
        TrialRun::OpenChest(map, room);
    } else if (std::ssize(Run().members) < TrialCamp::TEAM_LIMIT) {
        TrialCamp::Recruit(TrialCamp::Offers().front());
        TrialCamp::TryJoinTeam(TrialCamp::Offers().front());
        GlobalInfo::Instance().RandomheroID();
    } else {
        UpgradeOne();
    }
}

} // namespace

bool TrialPlayer::Play(int difficulty, int rooms) const {
    TrialRun::Start(difficulty);
    for (int passed = 0; passed < rooms; ++passed) {
        const TrialMap map = TrialRun::LoadMap();
        const TrialRoom& room = *std::ranges::min(TrialRun::OpenRooms(map), {}, Dislike);
        if (!PassRoom(map, room)) {
            return false;
        }
        // Below the last level the layer goes on, so the checks that follow apply to its final
        // room alone.
        if (room.level < TrialMap::MAX_LEVEL) {
            continue;
        }
        if (TrialRun::IsOnLastLayer()) {
            TrialRun::Complete();
            return true;
        }
        TrialRun::NextLayer();
    }
    return true;
}

bool TrialPlayer::PassRoom(const TrialMap& map, const TrialRoom& room) const {
    TrialRun::Enter(room);
    for (int frame = 0; frame < FRAMES_PER_ROOM; ++frame) {
        playFrame_();
    }
    if (!room.IsFight()) {
        Visit(map, room);
        TrialRun::Pass(map, room);
        return true;
    }
    if (!WinFight()) {
        return false;
    }
    TrialRun::WinFight(map, room);
    return true;
}

bool TrialPlayer::WinFight() const {
    BattleManager& battle = BattleManager::Instance();
    battle.InitBattle(Run().members, {Run().enemyId});
    battle.ContinueBattle();
    Team& allies = battle.GetTeam(TeamTag::Ally);
    while (!battle.Pause()) {
        // Asked anew in every frame spent below half: with a maximum of 200, from 99 down, but not
        // at 100.
        if (allies.curHealth < allies.maxHealth / 2) {
            allies.UseBread();
        }
        playFrame_();
    }
    // Must be read before ClearBattle(), as allies refers to the battle's own team and is no copy.
    const bool isWon = allies.curHealth > 0;
    battle.ClearBattle();
    return isWon;
}

} // namespace Deepward::Campaign
