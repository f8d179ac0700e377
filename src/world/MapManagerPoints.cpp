/*
 * Carries a visit to the point under the party from entry to reward. TriggerPoint opens it,
 * TryUnlockPoint pays its key, and repeated TryStairUp calls climb the floors until CompletePoint
 * settles the outcome by point type. Drops and experience go to ExploreManager, the status is kept
 * in the current map and the capture counts in the save. SetCurPointStatus and SetCurFloor also
 * fire the events that the scene follows.
 */
#include "city/OutsideManager.h"
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/MapPointDBManager.h"
#include "config/MonsterDBManager.h"
#include "core/CheatManager.h"
#include "core/CommonSetting.h"
#include "core/EventManager.h"
#include "core/save/SaveManager.h"
#include "services/StatSDK.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"

#include <algorithm>

namespace Deepward {

namespace {

/// A key that can be carried comes from the party; a unique one is only shown.
bool TryPayKey(int itemId) {
    if (CheatManager::Instance().FreeUnlockPoint()) {
        return true;
    }
    // Carriable is tested before Unique, so a key that is both is taken from the party and used
    // up.
    if (DB().ItemDB->Carriable(itemId)) {
        return ExploreManager::Instance().TryCostCarry(itemId, 1);
    }
    if (DB().ItemDB->Unique(itemId)) {
        return StoreManager::Instance().Owned(itemId);
    }
    return StoreManager::Instance().TrySub(itemId, 1);
}

ItemDic WithHunterBonus(const ItemDic& drops) {
    const int hunter = OutsideManager::Instance().GetOpenMax(OutsideType::Hunter);
    ItemDic raised;
    for (const auto& [itemId, count] : drops) {
        const float scaled = static_cast<float>(count * hunter) / CommonSetting::HUNTER_DIVISOR;
        // The conversion to int cuts off the fraction: a scaled count of 3.9 becomes 3 and 0.6
        // becomes 0.
        raised[itemId] = DB().ItemDB->Unique(itemId) ? count : static_cast<int>(scaled);
    }
    return raised;
}

void ReportSuccess(int pointId) {
    StatSDK::Attributes team;
    for (const auto& [heroId, count] : ExploreManager::Instance().Team()) {
        if (count > 0) {
            team[std::to_string(heroId)] = std::to_string(count);
        }
    }
    StatSDK::Instance().Event("DW_success_point_" + std::to_string(pointId), team);
}

} // namespace

PointType MapManager::CurPointType() const {
    return DB().MapPointDB->GetPointType(CurPoint());
}

int MapManager::CurFloorsPoint() const {
    return CurPointType() == PointType::Selectable
               ? CurMap().GetPointInSelectablePointSeries(CurPoint())
               : CurPoint();
}

std::string MapManager::GetPointImg(Cell cell) const {
    const int pointId = CurMap().points.at(cell);
    switch (CurMap().pointStatus.at(cell)) {
    case PointStatus::Collect:
        return DB().MapPointDB->GetCollectImg(pointId);
    case PointStatus::Capture:
        return DB().MapPointDB->GetCaptureImg(pointId);
    default:
        return DB().MapPointDB->GetPointImg(pointId);
    }
}

std::string MapManager::GetPointNameImg(Cell cell) const {
    return DB().MapPointDB->GetRow(CurMap().points.at(cell)).name_image();
}

const ItemDic& MapManager::CapturedPoints() const {
    return Saved().capturedPoints;
}

bool MapManager::MeetsPointCondition(int pointId) const {
    return !DB().MapPointDB->IsPoint(pointId) || HasCapturePoint(pointId);
}

void MapManager::TriggerPoint() {
    // StepOnPoint must be asked first, because the status lookup throws on a cell without a point.
    if (!StepOnPoint() || CurPointStatus() == PointStatus::Collect) {
        return;
    }
    if (CurPointType() == PointType::City) {
        AccessCity(true, true, BackCityReasonEnum::Move);
    } else {
        EventManager::Instance().TriggerEvent(EventEnum::OnPointEntry);
    }
}

bool MapManager::TryChooseInSeries(int pointId) {
    const std::vector<int> series = DB().MapPointDB->GetSelectablePointSeries(CurPoint());
    const auto place = std::ranges::find(series, pointId);
    const auto& point = DB().MapPointDB->GetRow(pointId);
    // Places in the series count from 0, so a progress of 2 opens places 0, 1 and 2. An id outside
    // the series needs its own test, as its distance is the series length, which a high progress
    // would let through.
    if (place == series.end() ||
        place - series.begin() > CurMap().GetSelectablePointProgress(CurPoint()) ||
        !StoreManager::Instance().HasEnough(point.need_item(), point.need_item_num())) {
        return false;
    }
    CurMap().ChoosePointInSelectablePointSeries(CurPoint(), pointId);
    return true;
}

bool MapManager::TryUnlockPoint() {
    if (CurPointStatus() != PointStatus::Locked) {
        return true;
    }
    if (!TryPayKey(DB().MapPointDB->GetRow(CurPoint()).need_item())) {
        return false;
    }
    SetCurPointStatus(PointStatus::Default);
    return true;
}

bool MapManager::TryStairUp() {
    // With 3 floors, the calls made at curFloor 0, 1 and 2 climb, and the one made at 3 completes
    // the point.
    if (curFloor >= DB().MapPointDB->GetFloorCount(CurFloorsPoint())) {
        CompletePoint();
        return false;
    }
    // The reward is drawn for curFloor + 1, so this has to run before the floor is raised.
    UpdateBattleReward();
    SetCurFloor(curFloor + 1);
    return true;
}

void MapManager::CompletePoint() {
    const PointType type = CurPointType();
    // Arenas and selectable points record a time or a progress instead of taking the Capture
    // status, so they add nothing to the capture counts. A seal is captured like other points and
    // also opens the next map: on map 3 it unlocks map 4.
    if (type == PointType::Arena) {
        CurMap().ResetLastArenaCaptureTime(CurPoint());
    } else if (type == PointType::Selectable) {
        CurMap().RecordSelectablePointProgress(CurPoint());
    } else {
        SetCurPointStatus(PointStatus::Capture);
    }
    if (type == PointType::Seal) {
        UnlockMap(CurMapId() + 1);
    }
    ReportSuccess(CurFloorsPoint());
}

void MapManager::UpdateBattleReward() {
    auto& party = ExploreManager::Instance();
    const ItemDic drops =
        DB().MapPointDB->GetBattleReward(CurFloorsPoint(), curFloor + 1, party.enemyId);
    party.SetData(ExploreDataType::Drop, WithHunterBonus(drops));
    party.SetExp(DB().MonsterDB->GetRow(party.enemyId).EXP());
}

void MapManager::UpdateCaptureReward() {
    ItemDic drops;
    // An item id of 0 or less leaves the drop empty, which still replaces the previous one.
    if (const auto [itemId, count] = DB().MapPointDB->GetCaptureReward(CurPoint()); itemId > 0) {
        drops[itemId] = count;
    }
    ExploreManager::Instance().SetData(ExploreDataType::Drop, drops);
    ExploreManager::Instance().SetExp(0);
    SetCurPointStatus(PointStatus::Collect);
}

void MapManager::SetCurPointStatus(PointStatus status) {
    if (status == CurPointStatus()) {
        return;
    }
    // The status is stored before any event, because the scene reads it back through GetPointImg
    // on OnCurPointStatusChange.
    CurMap().pointStatus[CurPos()] = status;
    auto& bus = EventManager::Instance();
    if (status == PointStatus::Capture) {
        const int pointId = CurPoint();
        // A first capture creates the entry at 0, so HasCapturePoint already holds during
        // OnNewPointCapture, while the count becomes 1 only afterwards.
        if (Saved().capturedPoints.try_emplace(pointId, 0).second) {
            bus.TriggerEvent(EventEnum::OnNewPointCapture, pointId);
        }
        ++Saved().capturedPoints[pointId];
        bus.TriggerEvent(EventEnum::OnPointCapture, pointId);
    }
    bus.TriggerEvent(EventEnum::OnCurPointStatusChange);
}

void MapManager::SetCurFloor(int floor) {
    const bool inside = floor > 0;
    const bool wasInside = curFloor > 0;
    curFloor = floor;
    // Only crossing between map and floors matters: 0 to 1 takes a lock, 1 to 2 does nothing, 2 to
    // 0 releases it. Otherwise each floor would add a lock that one exit could not release.
    if (inside == wasInside) {
        return;
    }
    ExecuteOnSetPlayerCanMove(!inside);
    if (FirstTimeEnter()) {
        return;
    }
    if (inside) {
        SaveManager::Instance().PauseAutoSave();
    } else {
        SaveManager::Instance().ContinueAutoSave();
    }
}

} // namespace Deepward
