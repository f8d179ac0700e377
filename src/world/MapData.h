#pragma once

#include "platform/base/DateTime.h"
#include "platform/base/Geometry.h"
#include "platform/base/OrderedMap.h"

#include <optional>
#include <vector>

namespace Deepward {

/// Collect is a captured point whose reward was taken on this visit to the map. The numbers are
/// saved.
enum class PointStatus { Default = 0, Locked = 1, Capture = 2, Collect = 3 };

/// What one step changed in the fog.
struct FogChange {
    std::vector<Cell> cleared;
    /// Still fogged, but now next to clear cells.
    std::vector<Cell> newEdges;
};

/// One world map as it is saved: terrain, fog, points and their progress. Cells count from the
/// bottom left.
class MapData {
public:
    /// The grade of each cell, at [x][y].
    using Terrain = std::vector<std::vector<int>>;
    using Points = OrderedMap<Cell, int>;

    /// The square that is clear on a new map.
    struct Sight {
        Cell centre;
        int distance = 0;
    };

    /// A series of selectable points.
    struct SeriesProgress {
        int cleared = 0;
        int chosenPointId = 0;

        bool operator==(const SeriesProgress&) const = default;
    };

    MapData() = default;
    /// Without a `sight`, the surroundings of the city are clear.
    MapData(Cell size, Terrain terrain, Points points, bool hasFog,
            std::optional<Sight> sight = std::nullopt);

    Cell Size() const { return {width, height}; }
    /// The city.
    Cell CenterPoint() const { return {width / 2, height / 2}; }
    bool OutOfMap(Cell cell) const {
        return cell.x < 0 || cell.y < 0 || cell.x >= width || cell.y >= height;
    }
    int Grade(Cell cell) const { return terrain.at(cell.x).at(cell.y); }

    bool Visible(Cell cell) const { return !fog.at(cell.x).at(cell.y); }
    /// Clears a square and returns all its cells that lie on the map.
    std::vector<Cell> ClearFog(Cell centre, int distance);
    /// Clears the one line of cells that the torch reaches ahead after a move.
    FogChange ClearFogByDirection(Cell previous, Cell current, int distance);
    /// The fogged cells that border the clear area around a cell.
    std::vector<Cell> InitSightEdges(Cell partyCell) const;

    bool StepOnPoint(Cell cell) const { return points.contains(cell); }
    void ResetCollection();
    /// The percentage of battle and seal points that are captured.
    int GetExplorationDegree() const;

    /// Seconds until an arena can be entered again.
    float GetArenaEnterCooldown(int arenaId) const;
    void ResetLastArenaCaptureTime(int arenaId);

    /// How many members of a series are cleared.
    int GetSelectablePointProgress(int rootId) const { return Series(rootId).cleared; }
    /// The member chosen to fight next; 0 for none.
    int GetPointInSelectablePointSeries(int rootId) const { return Series(rootId).chosenPointId; }
    void ChoosePointInSelectablePointSeries(int rootId, int pointId);
    /// Never lowers the progress.
    void RecordSelectablePointProgress(int rootId, int progress);
    /// Records that the chosen member was cleared, and spends its energy.
    void RecordSelectablePointProgress(int rootId);

    bool operator==(const MapData&) const = default;

    int width = 0;
    int height = 0;
    Terrain terrain;
    std::vector<std::vector<bool>> fog;
    Points points;
    OrderedMap<Cell, PointStatus> pointStatus;
    /// Saved, but never set.
    DateTime lastArenaCaptureTime;
    OrderedMap<int, DateTime> lastArenaCaptureTimeDic;
    OrderedMap<int, SeriesProgress> selectablePointProgressDic;

private:
    void InitFog(bool hasFog);
    void InitPointStatus();
    bool IsFogged(Cell cell) const { return !OutOfMap(cell) && !Visible(cell); }
    SeriesProgress Series(int rootId) const;
};

} // namespace Deepward
