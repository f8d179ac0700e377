/*
 * Moves each guide from Unstart through Executing to Finish, in the save record. Init fills in
 * missing entries, starts the first two guides and then listens to the bus. A finished building
 * starts its guides through the UNLOCKS table, and this class also hears its own status event,
 * which is how finishing one guide starts the next. Status changes after Init's filling go through
 * Advance, so no step is skipped or repeated.
 */
#include "core/GuideManager.h"

#include "config/BuildingIds.h"
#include "core/CommonSetting.h"
#include "core/EventManager.h"
#include "core/save/SaveManager.h"
#include "services/StatSDK.h"

namespace Deepward {
namespace {

using enum GuideContent;

// InitGuide creates the saved entries from this list. A guide missing here would have no entry in
// a new save, and the at() lookups below would throw for it.
constexpr GuideContent ALL_GUIDES[] = {
    ImmulateBtnUnlock, ConstructBtnUnlock,  LeftSwipeUnlock,     GatherBtnUnlock,
    RightSwipeUnlock,  CraftBtnUnlock,      BarBtnUnlock,        TrainBtnUnlock,
    StoreBtnUnlock,    MarketBtnUnlock,     AllocationBtnUnlock, TempleBtnUnlock,
    BossBtnUnlock,     StrengthenBtnUnlock, ArmamentBtnUnlock,   ForgeBtnUnlock,
    SearchBtnUnlock,   GenBtnUnlock,        EnergyUnlock,        RogueBtnUnlock,
};

// One guide started by one building. A building that starts several guides has a row for each.
struct Unlock {
    int buildingId;
    GuideContent guide;
};

/// A building's guides start in this order.
constexpr Unlock UNLOCKS[] = {
    {BuildingIds::WAREHOUSE, StoreBtnUnlock},
    {BuildingIds::WAREHOUSE, LeftSwipeUnlock},
    {BuildingIds::WORKER_ALLOCATION, AllocationBtnUnlock},
    {BuildingIds::MARKET, MarketBtnUnlock},
    {BuildingIds::CRAFTING, CraftBtnUnlock},
    {BuildingIds::EXPEDITION, BarBtnUnlock},
    {BuildingIds::TRAINING, TrainBtnUnlock},
    {BuildingIds::TEMPLE, TempleBtnUnlock},
    {BuildingIds::WORLD_BOSS, BossBtnUnlock},
    {BuildingIds::WORLD_BOSS, StrengthenBtnUnlock},
    {BuildingIds::FORGE, ForgeBtnUnlock},
    {BuildingIds::ROLE, ArmamentBtnUnlock},
    {BuildingIds::SEARCH, SearchBtnUnlock},
    {BuildingIds::SEARCH, EnergyUnlock},
    {BuildingIds::ARENA, GenBtnUnlock},
    {BuildingIds::TRIAL, RogueBtnUnlock},
};

} // namespace

void GuideManager::Init() {
    // The entries must exist before UpdateGuide, because Advance looks them up with at().
    InitGuide();
    UpdateGuide();
    EventManager& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnConstruct, this, &GuideManager::OnConstruct);
    bus.AddEventListener(EventEnum::OnGuideStatusChange, this, &GuideManager::OnGuideStatusChange);
}

void GuideManager::Dispose() {
    EventManager::Instance().RemoveEventListeners(this);
}

void GuideManager::InitGuide() {
    for (const GuideContent content : ALL_GUIDES) {
        // emplace leaves an existing entry alone, so loaded progress survives and only guides that
        // the save does not know yet begin as Unstart.
        Saved().guideDic.emplace(content, GuideStatus::Unstart);
    }
}

void GuideManager::UpdateGuide() {
    // These two wait for no building. With a save in which they have already started, both calls
    // do nothing.
    ExecuteGuide(ImmulateBtnUnlock);
    ExecuteGuide(GatherBtnUnlock);
}

bool GuideManager::IsUnstart(GuideContent content) const {
    return Saved().guideDic.at(content) == GuideStatus::Unstart;
}

bool GuideManager::IsExecuting(GuideContent content) const {
    return Saved().guideDic.at(content) == GuideStatus::Executing;
}

bool GuideManager::IsFinish(GuideContent content) const {
    return Saved().guideDic.at(content) == GuideStatus::Finish;
}

void GuideManager::ExecuteGuide(GuideContent content) {
    Advance(content, GuideStatus::Unstart, GuideStatus::Executing);
}

void GuideManager::FinishGuide(GuideContent content) {
    Advance(content, GuideStatus::Executing, GuideStatus::Finish);
}

// The single place where a status moves on. A call whose `from` does not match the current status
// changes nothing and fires nothing, which makes repeated requests harmless.
void GuideManager::Advance(GuideContent content, GuideStatus from, GuideStatus to) {
    GuideStatus& status = Saved().guideDic.at(content);
    if (status == from) {
        // Written before the event fires, because listeners such as OnGuideStatusChange read the
        // new status from the record.
        status = to;
        EventManager::Instance().TriggerEvent(EventEnum::OnGuideStatusChange, content);
    }
}

void GuideManager::OnConstruct(int buildingId) {
    for (const Unlock& unlock : UNLOCKS) {
        // The loop goes on after a match: WAREHOUSE starts StoreBtnUnlock and then
        // LeftSwipeUnlock. Constructing the same building again finds its guides already started.
        if (unlock.buildingId == buildingId) {
            ExecuteGuide(unlock.guide);
        }
    }
}

// The event carries only the guide, so each branch asks the record which status was reached.
void GuideManager::OnGuideStatusChange(GuideContent content) {
    if (content == ImmulateBtnUnlock && IsFinish(content)) {
        ExecuteGuide(ConstructBtnUnlock);
    } else if (content == GatherBtnUnlock && IsFinish(content)) {
        ExecuteGuide(RightSwipeUnlock);
    } else if (content == EnergyUnlock && IsExecuting(content)) {
        // Executing is entered once per save, so the energy is granted once. FinishGuide then
        // fires this event again, now with Finish, which matches no branch and ends the chain.
        grantEnergy(CommonSetting::ENERGY_LIMIT);
        FinishGuide(EnergyUnlock);
    } else if (content == RogueBtnUnlock && IsFinish(content)) {
        StatSDK::Instance().Event("arrive_Rogue");
    }
}

} // namespace Deepward
