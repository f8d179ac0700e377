/*
 * Turns game events that carry an id into red dots. RecordRedDot stores each id once and raises
 * its kind's flag, GetRedDots hands out the ids still unshown, and ConfirmRedDots lowers the flag
 * as well. Init has to run before these, because they look kinds up with at(), which throws for
 * one without an entry.
 */
#include "core/RedDotManager.h"

#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "core/EventManager.h"

#include <algorithm>
#include <utility>

namespace Deepward {
namespace {

struct Source {
    const char* event;
    RedDotType type;
};

// A row here gives a kind both its listener and its entries in the two maps.
constexpr Source SOURCES[] = {
    {EventEnum::OnNewItemGet, RedDotType::Item},
    {EventEnum::OnGoodSale, RedDotType::Good},
    {EventEnum::OnBuildingUnlock, RedDotType::Build},
    {EventEnum::OnCraftUnlock, RedDotType::Craft},
    {EventEnum::OnNewBlueprintUnlock, RedDotType::Blueprint},
    {EventEnum::OnNewArmamentGet, RedDotType::Armament},
};

} // namespace

void RedDotManager::Init() {
    ClearData();
    InitRedDots();
    for (const Source& source : SOURCES) {
        // Dispose removes the listeners by this same owner.
        const Callback<int> record(this, [this, source](int id) { RecordRedDot(source.type, id); });
        EventManager::Instance().AddEventListener(source.event, record);
    }
}

void RedDotManager::Dispose() {
    ClearData();
    EventManager::Instance().RemoveEventListeners(this);
}

// Removes the kinds too, so InitRedDots must follow before the next lookup.
void RedDotManager::ClearData() {
    redDots.clear();
    newRedDotRecord.clear();
}

void RedDotManager::InitRedDots() {
    for (const Source& source : SOURCES) {
        redDots[source.type] = {};
        newRedDotRecord[source.type] = false;
    }
}

void RedDotManager::RecordRedDot(RedDotType type, int id) {
    if (type == RedDotType::Item && !DB().ItemDB->Visible(id)) {
        return;
    }
    // An id already met is left untouched, even once shown, so a second gain brings no new dot.
    if (redDots.at(type).emplace(id, true).second) {
        SetNewRedDotRecord(type, true);
    }
}

void RedDotManager::SetNewRedDotRecord(RedDotType type, bool record) {
    // Listeners hear only of real changes, not of a flag set to the value it had.
    if (std::exchange(newRedDotRecord.at(type), record) != record) {
        EventManager::Instance().TriggerEvent(EventEnum::OnNewRedDotRecordChange, type);
    }
}

bool RedDotManager::HasNewRedDot(RedDotType type) const {
    return newRedDotRecord.at(type);
}

bool RedDotManager::HasNewRedDot(const std::vector<RedDotType>& types) const {
    return std::ranges::any_of(types, [this](RedDotType type) { return HasNewRedDot(type); });
}

std::vector<int> RedDotManager::GetRedDots(RedDotType type) {
    std::vector<int> ids;
    auto& dots = redDots.at(type);
    for (auto dot = dots.begin(); dot != dots.end(); ++dot) {
        // Reads and clears the mark in one step, so a second call returns nothing for this id.
        if (std::exchange(dot.value(), false)) {
            ids.push_back(dot.key());
        }
    }
    return ids;
}

void RedDotManager::ConfirmRedDots(RedDotType type) {
    // Called for its effect on the marks; the ids are dropped.
    GetRedDots(type);
    SetNewRedDotRecord(type, false);
}

} // namespace Deepward
