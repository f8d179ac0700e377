/*
 * Advances a trial run by changing the state in Explore_rougeManager, with the entered room's
 * level and the fight flags in GlobalInfo. Progress is a mark per room value: Standing finds the
 * room won last, OpenRooms follows its links, and Pass turns its mark into the way taken before it
 * marks the new room.
 */
#include "rogue/TrialRun.h"

#include "config/DBManager.h"
#include "config/RogueDiffcultDBManager.h"
#include "platform/base/Random.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/GlobalInfo.h"

#include <algorithm>
#include <fmt/format.h>

namespace Deepward::TrialRun {
namespace {

constexpr int MIN_SEED = 10000;
constexpr int MAX_SEED = 99999;

Explore_rougeManager& Run() {
    return Explore_rougeManager::Instance();
}

void SetMark(const TrialRoom& room, Mark mark) {
    Run().passedRoomValue[room.value] = static_cast<int>(mark);
}

// A reference, so that WinFight can count in place. A fight that is neither boss nor elite counts
// as an enemy.
int& WinsOf(RoomType kind) {
    if (kind == RoomType::Boss) {
        return Run().bossNum;
    }
    return kind == RoomType::Elite ? Run().eliteNum : Run().enemyNum;
}

std::string EventHead(const std::string& outcome) {
    return outcome + "_trialsDiffcult_" + DB().RogueDiffcultDB->GetDiffcultName(Run().difficulty);
}

std::string EventTail() {
    // The ids run together: 10056 and 10061 give _menbers_1005610061.
    return fmt::format("_menbers_{}", fmt::join(Run().members, ""));
}

} // namespace

bool IsUnlocked(int difficulty) {
    return difficulty <= Run().passDifficult;
}

void Start(int difficulty) {
    Run().InitRogueInfo();
    Run().difficulty = difficulty;
    GlobalInfo::Instance().isRogue = true;
}

TrialMap LoadMap() {
    // 0 stands for no seed. The drawn one is stored, so that later calls rebuild the same map
    // until NextLayer clears it.
    if (Run().iSeed == 0) {
        Run().iSeed = Random::Range(MIN_SEED, MAX_SEED + 1);
    }
    return {Run().iSeed, Run().layerNum, Run().difficulty};
}

Mark MarkOf(const TrialRoom& room) {
    const auto entry = Run().passedRoomValue.find(room.value);
    // While isPassLevel is set, from NextLayer to the next Enter, no room counts as marked.
    const bool isPassed = !Run().isPassLevel && entry != Run().passedRoomValue.end();
    return isPassed ? static_cast<Mark>(entry->second) : Mark::None;
}

const TrialRoom* Standing(const TrialMap& map) {
    const auto found = std::ranges::find(map.Rooms(), Mark::Standing, MarkOf);
    return found != map.Rooms().end() ? &*found : nullptr;
}

std::vector<const TrialRoom*> OpenRooms(const TrialMap& map) {
    const TrialRoom* from = Standing(map);
    std::vector<const TrialRoom*> open;
    for (const TrialRoom& room : map.Rooms()) {
        // An empty link equals no value, so a missing side opens nothing.
        if (from != nullptr ? from->left == room.value || from->right == room.value
                            : room.level == 1) {
            open.push_back(&room);
        }
    }
    return open;
}

void Enter(const TrialRoom& room) {
    GlobalInfo& info = GlobalInfo::Instance();
    info.level = room.level;
    Run().isPassLevel = false;
    if (room.IsFight()) {
        info.isRogueFight = true;
        info.isBoss = room.roomType == RoomType::Boss;
        Run().enemyId = room.enemyID;
    }
}

int OpenChest(const TrialMap& map, const TrialRoom& chest) {
    Pass(map, chest);
    const int coins = chest.dropNum * Run().difficulty;
    Run().coinNum += coins;
    return coins;
}

void Pass(const TrialMap& map, const TrialRoom& room) {
    if (room.level == TrialMap::MAX_LEVEL || MarkOf(room) == Mark::Standing) {
        return;
    }
    if (const TrialRoom* from = Standing(map)) {
        // Standing on 12 with links to 16 and 17, passing 17 marks 12 as WentRight and 17 as
        // Standing, so the party never stands in two rooms.
        SetMark(*from, from->left == room.value ? Mark::WentLeft : Mark::WentRight);
    }
    SetMark(room, Mark::Standing);
}

void WinFight(const TrialMap& map, const TrialRoom& room) {
    // Has no effect for the boss's room, whose earnings and win still count below.
    Pass(map, room);
    Run().coinNum += room.allCoin;
    Run().expNum += room.allExp;
    ++WinsOf(room.roomType);
    GlobalInfo::Instance().isBoss = false;
    GlobalInfo::Instance().isRogueFight = false;
}

bool IsOnLastLayer() {
    return Run().layerNum >= LAYER_COUNT;
}

void NextLayer() {
    Run().isPassLevel = true;
    Run().iSeed = 0;
    // Room values repeat on each layer, so old marks would land on the new map's rooms.
    Run().passedRoomValue.clear();
    ++Run().layerNum;
}

void Complete() {
    int& highest = Run().passDifficult;
    // With 2 as the highest, completing 2 raises it to 3, which IsUnlocked then allows; completing
    // 1 changes nothing. The step up stops at DIFFICULTY_COUNT.
    if (highest < Run().difficulty) {
        highest = Run().difficulty;
    } else if (highest == Run().difficulty && highest < RogueDiffcultDBManager::DIFFICULTY_COUNT) {
        ++highest;
    }
}

void Leave() {
    GlobalInfo& info = GlobalInfo::Instance();
    info.canSlide = info.isRogue = info.isRogueFight = false;
}

std::string RoomEvent(const std::string& outcome) {
    return fmt::format("{}_point_{}_{}{}", EventHead(outcome), Run().layerNum,
                       GlobalInfo::Instance().level, EventTail());
}

std::string RunEvent(const std::string& outcome) {
    return EventHead(outcome) + EventTail();
}

std::string StartEvent() {
    return EventHead("start");
}

} // namespace Deepward::TrialRun
