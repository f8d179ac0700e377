/*
 * Turns what the city offers into wishes, and does the chores of its screen. A wish carries a
 * name, a cost and a closure that makes the purchase later, when the bot has procured the cost.
 * AddWishes gathers these for the features already unlocked, and the current task decides which of
 * them are pressing. Claiming rewards and working by hand act at once and let game time pass.
 */
#include "campaign/City.h"

#include "campaign/Game.h"
#include "city/BuildManager.h"
#include "city/CraftManager.h"
#include "city/ProduceManager.h"
#include "city/StrengthenManager.h"
#include "city/TaskManager.h"
#include "config/BuildingDBManager.h"
#include "config/ItemDBManager.h"
#include "config/ItemIds.h"
#include "config/StrengthenDBManager.h"
#include "config/TaskDBManager.h"
#include "core/GuideManager.h"

#include <fmt/core.h>

namespace Deepward::Campaign {
namespace {

constexpr int SECONDS_BETWEEN_TAPS = 2;
constexpr int SECONDS_TO_READ_A_TASK = 6;

const ConfigRecords::TaskDB& CurrentTask() {
    return DB().TaskDB->GetRow(TaskManager::Instance().CurTaskId());
}

void AddBuildings(Wishes& wishes) {
    for (const auto& [id, stands] : BuildManager::Instance().Buildings()) {
        if (stands) {
            continue;
        }
        // Takes the id by value, because it runs long after the loop has moved on.
        const auto build = [id = id] {
            Press(GuideContent::ConstructBtnUnlock);
            return BuildManager::Instance().TryConstruct(id);
        };
        // Houses and the building that the current task asks for are pressing; the rest compete on
        // time alone.
        wishes.push_back(
            {.name = DB().BuildingDB->GetName(id),
             .cost = DB().BuildingDB->GetCost(id),
             .fulfil = build,
             .pressing = DB().BuildingDB->IsHouse(id) || id == CurrentTask().need_building()});
    }
}

void AddTools(Wishes& wishes) {
    for (const int id : CraftManager::Instance().SortedCrafts()) {
        // Only unique items are wished for here. Ordinary products come in as costs of other
        // wishes or through AddTaskItem.
        if (!DB().ItemDB->Unique(id) || !CraftManager::Instance().Craftable(id)) {
            continue;
        }
        const auto craft = [id] {
            Press(GuideContent::CraftBtnUnlock);
            return CraftManager::Instance().TryCreatCraft(id, 1);
        };
        wishes.push_back({.name = DB().ItemDB->GetName(id),
                          .cost = DB().ItemDB->GetMaterial(id),
                          .fulfil = craft,
                          .pressing = id == CurrentTask().need_item()});
    }
}

/// One more level of each bonus on every map.
void AddStrengthening(Wishes& wishes) {
    const StrengthenManager& tracks = StrengthenManager::Instance();
    for (const StrengthenType type : StrengthenManager::TYPES) {
        // This is the level to buy, not the one reached. It must stay below the newest map: with
        // map 5 open, level 4 can be bought and level 5 has to wait.
        const int level = tracks.GetCurLevel(type) + 1;
        if (tracks.IsLevelMax(type) || level >= NewestMap()) {
            continue;
        }
        const auto upgrade = [type] {
            Press(GuideContent::StrengthenBtnUnlock);
            return StrengthenManager::Instance().TryUpgrade(type);
        };
        wishes.push_back(
            {.name = fmt::format("{} {}", DB().StrengthenDB->GetName(type), level),
             .cost = {{ItemIds::STRENGTHEN_MATERIAL, DB().StrengthenDB->GetNeed(type, level)}},
             .fulfil = upgrade});
    }
}

/// A task may ask for the first of some product.
void AddTaskItem(Wishes& wishes) {
    // Zero means that the task asks for no item. The cost is the item itself, so procuring it does
    // all the work and the closure has nothing left to do but succeed. Unique items are left to
    // AddTools.
    const int itemId = CurrentTask().need_item();
    if (itemId != 0 && !Store().Owned(itemId) && !DB().ItemDB->Unique(itemId)) {
        wishes.push_back({.name = DB().ItemDB->GetName(itemId),
                          .cost = {{itemId, 1}},
                          .fulfil = [] { return true; },
                          .pressing = true});
    }
}

} // namespace

// The task's product needs no unlocked button, so it is added unconditionally.
void City::AddWishes(Wishes& wishes) const {
    AddTaskItem(wishes);
    if (IsOffered(GuideContent::ConstructBtnUnlock)) {
        AddBuildings(wishes);
    }
    if (IsOffered(GuideContent::CraftBtnUnlock)) {
        AddTools(wishes);
    }
    if (IsOffered(GuideContent::StrengthenBtnUnlock)) {
        AddStrengthening(wishes);
    }
}

void City::ClaimTaskRewards() {
    TaskManager& tasks = TaskManager::Instance();
    // A loop, since the next task may be complete already when it comes up. The name is noted
    // before the reward is taken, as that can change the current task.
    while (tasks.CurTaskStatus() == TaskStatus::Complete) {
        session_.report.Note("task " + CurrentTask().name());
        tasks.GetTaskReward();
        session_.Play(SECONDS_TO_READ_A_TASK);
    }
    // A finger asks for these two swipes until they are made.
    GuideManager::Instance().FinishGuide(GuideContent::LeftSwipeUnlock);
    GuideManager::Instance().FinishGuide(GuideContent::RightSwipeUnlock);
}

void City::WorkByHand(int seconds) {
    Press(GuideContent::ImmulateBtnUnlock);
    Press(GuideContent::GatherBtnUnlock);
    // Sixteen seconds make eight rounds of taps. An odd number is rounded up: five seconds make
    // three rounds and take six.
    for (; seconds > 0; seconds -= SECONDS_BETWEEN_TAPS) {
        ProduceManager::Instance().GetImmulate();
        ProduceManager::Instance().GetGather();
        session_.Play(SECONDS_BETWEEN_TAPS);
    }
}

bool City::AreTasksDone() {
    const TaskManager& tasks = TaskManager::Instance();
    // Both tests are needed: a rewarded task may have a successor, and the last one may still be
    // open or unclaimed.
    return tasks.CurTaskStatus() == TaskStatus::Rewarded && !tasks.HasNextTask();
}

} // namespace Deepward::Campaign
