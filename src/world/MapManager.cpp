/*
 * Switches between the saved maps and moves the party over them, from loading a map through each
 * step to the return to the city. SetMap makes a map current, TryMoveTo charges for a step and
 * hands it to MoveTo, and AccessCity handles both setting out and coming home. Maps, position and
 * current map id are kept in the save, while the floor and the table of arena cells are the
 * manager's own and are rebuilt by Init. During the first run, FirstRun supplies the maps and
 * takes over parts of these paths.
 */
#include "world/MapManager.h"

#include "city/OutsideManager.h"
#include "city/ProduceManager.h"
#include "config/DBManager.h"
#include "config/MapDBManager.h"
#include "config/MapPointDBManager.h"
#include "core/AudioManager.h"
#include "core/CommonSetting.h"
#include "core/EventManager.h"
#include "core/RcrsSetting.h"
#include "core/save/SaveManager.h"
#include "platform/base/Log.h"
#include "services/StatSDK.h"
#include "world/BagManager.h"
#include "world/ExploreManager.h"
#include "world/MapGenerator.h"

#include <algorithm>

namespace Deepward {

namespace {

constexpr int FIRST_MAP_ID = 1;
constexpr Cell VELK_START = {5, 4};

// Ends the name of the statistics event sent on a return; a reason without a case adds nothing to
// it.
const char* ReasonText(BackCityReasonEnum reason) {
    switch (reason) {
    case BackCityReasonEnum::Move:
        return "move";
    case BackCityReasonEnum::Starve:
        return "starve";
    case BackCityReasonEnum::Defeat:
        return "defeat";
    case BackCityReasonEnum::Scroll:
        return "scroll";
    default:
        return "";
    }
}

// RecordDead counts the team, so it must run before SendBack empties it. The event fires for every
// return that is not alive, whatever the reason, and while the party still has its team and carry.
void ComeHome(bool alive) {
    auto& party = ExploreManager::Instance();
    if (!alive) {
        EventManager::Instance().TriggerEvent(EventEnum::OnStarveToDeath);
        party.RecordDead();
    }
    party.SendBack(alive);
}

} // namespace

void MapManager::Init() {
    ClearData();
    InitArenaDic();
    LogArenaDic();
    EventManager::Instance().AddEventListener(EventEnum::OnPointTrigger, this,
                                              &MapManager::TriggerPoint);
}

void MapManager::Dispose() {
    ClearData();
    EventManager::Instance().RemoveEventListeners(this);
}

// Leaves the save alone, so unlocked maps and the party's position outlast Init and Dispose.
void MapManager::ClearData() {
    curFloor = 0;
    arenaDic.clear();
}

bool MapManager::CurMapIsVelkMap() const {
    return CurMapId() == CommonSetting::TUTORIAL_MAP_ID.at(TutorialMapEnum::Velk);
}

// Includes the first-run check, which CurMapIsVelkMap leaves to its callers.
bool MapManager::CurMapIsTutorialMap() const {
    return FirstTimeEnter() &&
           CurMapId() == CommonSetting::TUTORIAL_MAP_ID.at(TutorialMapEnum::Tutorial);
}

const OrderedMap<int, std::shared_ptr<MapData>>& MapManager::Maps() const {
    return Saved().maps;
}

std::vector<int> MapManager::UnlockedMapIds() const {
    std::vector<int> ids;
    for (const auto& [mapId, map] : Maps()) {
        ids.push_back(mapId);
    }
    return ids;
}

int MapManager::GetCurMaxMapId() const {
    // The empty case is split off because the maximum of an empty range is undefined.
    return Maps().empty() ? 0 : std::ranges::max(UnlockedMapIds());
}

// The map is added first because RecordNewArenas reads its points, and the event comes last so
// that listeners find both the map and its arena cells.
void MapManager::UnlockMap(int mapId) {
    if (HasUnlockMap(mapId) || !DB().MapDB->IsMapId(mapId)) {
        return;
    }
    AddMap(mapId, MapGenerator::GenerateMap(mapId));
    RecordNewArenas(mapId);
    EventManager::Instance().TriggerEvent(EventEnum::OnNewMapUnlock, mapId);
}

// An id that is already present keeps its map, so saved progress is not overwritten. Arena cells
// and the unlock event are left to UnlockMap.
void MapManager::AddMap(int mapId, MapData map) {
    Saved().maps.try_emplace(mapId, std::make_shared<MapData>(std::move(map)));
}

int MapManager::CurMapId() const {
    return Saved().curMapId;
}

int MapManager::LastNormalMapId() const {
    return Saved().lastNormalMapId;
}

void MapManager::SetLastNormalMapId(int mapId) {
    Saved().lastNormalMapId = mapId;
}

Cell MapManager::CurPos() const {
    return Saved().curPos;
}

void MapManager::LoadMap() {
    if (FirstTimeEnter()) {
        SetMap(CommonSetting::TUTORIAL_MAP_ID.at(TutorialMapEnum::Velk), true, false, VELK_START.x,
               VELK_START.y);
        return;
    }
    Log::Info("[MapManager] {} maps", MapCount());
    if (MapCount() > 0) {
        SetMap(CurMapId(), false, false);
    } else {
        // With no maps in the save, captured points are dropped too before the first map is made.
        Saved().capturedPoints.clear();
        SetMap(FIRST_MAP_ID, true, true);
    }
}

// In the first run force has no effect, since FirstRun supplies the map. Otherwise force unlocks a
// missing map, and without it a locked map leaves everything unchanged. When center is false and
// either coordinate is negative, the saved position stays.
void MapManager::SetMap(int mapId, bool force, bool center, int posX, int posY) {
    if (FirstTimeEnter()) {
        firstRun_->UnlockMap();
    } else if (force) {
        UnlockMap(mapId);
    } else if (!HasUnlockMap(mapId)) {
        return;
    }
    // An unknown id throws here, before it can get into the save.
    MapData& map = GetMap(mapId);
    Saved().curMapId = mapId;
    if (center) {
        Saved().curPos = map.CenterPoint();
    } else if (posX >= 0 && posY >= 0) {
        Saved().curPos = {posX, posY};
    }
    // This check and the load callbacks depend on the current map id, so it has to be saved above
    // first.
    if (CurMapIsTutorialMap()) {
        firstRun_->CaptureRuin();
    } else {
        map.ResetCollection();
    }
    ExecuteOnLoadMap();
    ExecuteOnSetPlayerCanMove(true);
    // The special map is not remembered, so the last normal map still names the one visited before
    // it.
    if (mapId != CommonSetting::SPECIAL_MAP_ID) {
        SetLastNormalMapId(mapId);
    }
}

bool MapManager::TryMoveTo(Cell cell) {
    if (CurMap().OutOfMap(cell)) {
        return false;
    }
    const bool inRoom = FirstTimeEnter() && CurMapIsVelkMap();
    // The bounds check comes first so that a step off the map costs no food. In the tutorial room
    // FirstRun decides instead, and nothing is eaten there.
    if (inRoom ? !firstRun_->CheckMoveValidity(cell) : !PayStep()) {
        return false;
    }
    MoveTo(cell);
    if (!inRoom) {
        AudioManager::Instance().PlayOnceShotSound(RcrsSetting::AUDIO_PROFIX +
                                                   DB().MapDB->GetStepAudio(CurMapId()));
    }
    return true;
}

// The tutorial map is tested first, so steps there do not reach TryCostFood. When the party
// starves, AccessCity has already put it on the city's cell, and returning false keeps TryMoveTo
// from moving it off again.
bool MapManager::PayStep() {
    if (CurMapIsTutorialMap() || ExploreManager::Instance().TryCostFood()) {
        return true;
    }
    if (!Citin()) {
        AccessCity(true, false, BackCityReasonEnum::Starve);
    }
    return false;
}

void MapManager::MoveTo(Cell cell) {
    // The old cell is kept because the direction of the move decides which line of fog opens.
    const Cell previous = std::exchange(Saved().curPos, cell);
    SetCurFloor(0);
    const int torch = OutsideManager::Instance().GetOpenMax(OutsideType::Torch);
    const FogChange change = CurMap().ClearFogByDirection(previous, cell, torch);
    EventManager::Instance().TriggerEvent(EventEnum::OnFogClear, change.cleared, change.newEdges);
}

// Both bag checks come before any change, so a refusal leaves map and party as they were. A map
// that is still locked is unlocked on the way.
bool MapManager::TrySetOut(int mapId) {
    const BagManager& bag = BagManager::Instance();
    if (!bag.ReadyToExplore() || !bag.CheckAllHeroLimit()) {
        return false;
    }
    SetMap(mapId, true, true);
    AccessCity(false, true, BackCityReasonEnum::None);
    return true;
}

// Either way the party is first put on the city's cell. A first-run arrival ends early: the party
// is not emptied, and neither OnAccessCity nor the online status follows. Otherwise the party is
// emptied or filled before OnAccessCity, so listeners see the finished state.
void MapManager::AccessCity(bool citin, bool alive, BackCityReasonEnum reason) {
    MoveTo(CurMap().CenterPoint());
    if (citin) {
        StatSDK::Instance().Event(std::string("DW_backcity_") + ReasonText(reason));
        if (FirstTimeEnter()) {
            ExecuteOnSetPlayerCanMove(false);
            firstRun_->ArriveInCity();
            StatSDK::Instance().Event("DW_arrive_loading");
            return;
        }
        ComeHome(alive);
    } else {
        SetOut();
    }
    ExecuteOnSetPlayerCanMove(!citin);
    EventManager::Instance().TriggerEvent(EventEnum::OnAccessCity, citin, alive);
    ProduceManager::Instance().SetOnlineStatus(citin, true);
}

void MapManager::SetOut() {
    auto& party = ExploreManager::Instance();
    party.SetData(ExploreDataType::Carry, BagManager::Instance().GetCarry());
    party.SetData(ExploreDataType::Team, BagManager::Instance().GetTeam());
    party.InitCarryInfo();
    CurMap().ResetCollection();
    // On the way from TrySetOut, SetMap has run these callbacks once already, but before the carry
    // and team were filled.
    ExecuteOnLoadMap();
}

void MapManager::InitArenaDic() {
    // Ids must run on without a gap, since the loop ends at the first one that is not a map.
    for (int mapId = FIRST_MAP_ID; DB().MapDB->IsMapId(mapId); ++mapId) {
        for (const PointRequest request : DB().MapDB->GetPoint(mapId)) {
            if (DB().MapPointDB->GetPointType(request.pointId) == PointType::Arena) {
                // A placeholder until the map is unlocked; an arena that found no room during
                // generation keeps it.
                arenaDic[mapId][request.pointId] = NOWHERE;
            }
        }
        RecordNewArenas(mapId);
    }
}

void MapManager::RecordNewArenas(int mapId) {
    // Maps without arenas have no entry in arenaDic, so at() below would throw for them.
    if (!HasUnlockMap(mapId) || !arenaDic.contains(mapId)) {
        return;
    }
    auto& arenas = arenaDic.at(mapId);
    for (const auto& [cell, pointId] : GetMap(mapId).points) {
        if (arenas.contains(pointId)) {
            arenas[pointId] = cell;
        }
    }
}

void MapManager::LogArenaDic() const {
    std::string text = "竞技场总计";
    for (const auto& [mapId, arenas] : arenaDic) {
        for (const auto& [arenaId, cell] : arenas) {
            text += fmt::format("\n{}_{}_{}_({}, {})", mapId, arenaId,
                                DB().MapPointDB->GetRow(arenaId).name(), cell.x, cell.y);
        }
    }
    Log::Info("{}", text);
}

} // namespace Deepward
