#pragma once

#include "config/PointType.h"
#include "core/I_Manager.h"
#include "core/ItemDic.h"
#include "platform/base/Event.h"
#include "platform/base/SingletonTemplate.h"
#include "world/FirstRun.h"
#include "world/MapData.h"

#include <map>
#include <memory>
#include <string>

namespace Deepward {

/// Why the party is back in the city; None when it sets out.
enum class BackCityReasonEnum { None = 0, Move = 1, Starve = 2, Defeat = 3, Scroll = 4 };

/// The unlocked maps and the party's place on them: its steps, its way in and out of the city at
/// each map's centre, and its way up the floors of a point (MapManagerPoints.cpp).
class MapManager : public SingletonTemplate<MapManager>, public I_Manager {
public:
    /// The cell of an arena whose map is not generated yet.
    static constexpr Cell NOWHERE = {-1, -1};
    /// For each map, the cell of each of its arenas.
    using Arenas = std::map<int, OrderedMap<int, Cell>>;

    /// False takes one lock on the party marker's movement, true releases one.
    Event<bool> ExecuteOnSetPlayerCanMove;
    /// The map's scene must be built anew.
    Event<> ExecuteOnLoadMap;

    void Init() override;
    void Dispose() override;
    void ClearData();

    /// The tutorial, while it runs; null ends the first run.
    void SetFirstRun(FirstRun* tutorial) { firstRun_ = tutorial; }
    bool FirstTimeEnter() const { return firstRun_ != nullptr; }
    bool CurMapIsVelkMap() const;
    bool CurMapIsTutorialMap() const;

    const OrderedMap<int, std::shared_ptr<MapData>>& Maps() const;
    MapData& GetMap(int mapId) const { return *Maps().at(mapId); }
    int MapCount() const { return static_cast<int>(Maps().size()); }
    std::vector<int> UnlockedMapIds() const;
    int GetCurMaxMapId() const;
    bool HasUnlockMap(int mapId) const { return Maps().contains(mapId); }
    /// For a table's map condition, which is met when it is 0 or less.
    bool MeetsMapCondition(int mapId) const { return mapId <= 0 || HasUnlockMap(mapId); }
    /// Generates a map of the table, unless it exists.
    void UnlockMap(int mapId);
    /// Keeps a map built by hand, unless one of that id exists.
    void AddMap(int mapId, MapData map);

    int CurMapId() const;
    MapData& CurMap() const { return GetMap(CurMapId()); }
    int LastNormalMapId() const;
    void SetLastNormalMapId(int mapId);
    Cell CurPos() const;
    /// Whether the party is in the city.
    bool Citin() const { return CurPos() == CurMap().CenterPoint(); }
    int CurExplorationDegree() const { return CurMap().GetExplorationDegree(); }

    /// Puts the party where the save left it.
    void LoadMap();
    /// `force` unlocks the map if need be. Without `center` or a position, the cell stays.
    void SetMap(int mapId, bool force, bool center, int posX = -1, int posY = -1);
    /// One step, paid with food. A party that has starved is sent home instead.
    bool TryMoveTo(Cell cell);
    /// Fires OnFogClear with two vectors of cells: the cleared ones and the new edges.
    void MoveTo(Cell cell);
    /// Sets out for a map. False unless the bag holds bread and a team that may go together.
    bool TrySetOut(int mapId);
    /// Arrives in the city (`citin`), or sets out from it with what the bag holds.
    void AccessCity(bool citin, bool alive, BackCityReasonEnum reason);

    bool StepOnPoint() const { return CurMap().StepOnPoint(CurPos()); }
    /// Throws on a cell without a point.
    int CurPoint() const { return CurMap().points.at(CurPos()); }
    PointType CurPointType() const;
    PointStatus CurPointStatus() const { return CurMap().pointStatus.at(CurPos()); }
    /// The point whose floors are fought here: the chosen member at a selectable point.
    int CurFloorsPoint() const;
    std::string GetPointImg(Cell cell) const;
    std::string GetPointNameImg(Cell cell) const;

    const ItemDic& CapturedPoints() const;
    bool HasCapturePoint(int pointId) const { return CapturedPoints().contains(pointId); }
    /// For a table's point condition, which is met when it names no point.
    bool MeetsPointCondition(int pointId) const;

    void TriggerPoint();
    /// Chooses the member of the series here to fight. False when it is not open yet or the energy
    /// is short, which is spent only when the last floor is won.
    bool TryChooseInSeries(int pointId);
    /// Pays the key of a locked point.
    bool TryUnlockPoint();
    /// Climbs to the next floor and draws its enemy and loot; after the last floor, completes the
    /// point and returns false.
    bool TryStairUp();
    /// Draws the reward of a captured point, which gives no more until the map is entered again.
    void UpdateCaptureReward();
    void SetCurPointStatus(PointStatus status);
    /// 0 on the map.
    int CurFloor() const { return curFloor; }
    /// The party is held and the autosave rests while it is on any floor.
    void SetCurFloor(int floor);
    void ExitPoint() { SetCurFloor(0); }

    const Arenas& ArenaDic() const { return arenaDic; }

private:
    bool PayStep();
    void SetOut();
    void UpdateBattleReward();
    void CompletePoint();
    void InitArenaDic();
    void RecordNewArenas(int mapId);
    void LogArenaDic() const;

    int curFloor = 0;
    Arenas arenaDic;
    FirstRun* firstRun_ = nullptr;
};

} // namespace Deepward
