/*
 * Lays a map's fog and point states, then updates them as the party walks, collects, clears series
 * and enters arenas. The constructor covers the grid, opens the starting square and gives each
 * point a state from the point table. From then on, moves open fog through ClearFogByDirection,
 * while the arena and series tables gain an entry on first use, so a missing entry reads as no
 * cooldown or no progress. Fog is indexed [x][y], and each point needs an entry in pointStatus.
 */
#include "world/MapData.h"

#include "city/ProduceManager.h"
#include "config/DBManager.h"
#include "config/MapPointDBManager.h"
#include "core/CheatManager.h"
#include "core/CommonSetting.h"
#include "platform/base/Log.h"
#include "services/GlobalData.h"

#include <algorithm>
#include <unordered_set>

namespace Deepward {

namespace {

constexpr Cell UP = {0, 1};
constexpr Cell RIGHT = {1, 0};
constexpr Cell DOWN = {0, -1};
constexpr Cell LEFT = {-1, 0};
constexpr int SECONDS_PER_MINUTE = 60;

/// Sideways wins over up and down, and standing still counts as down.
Cell DirectionOf(Cell previous, Cell current) {
    if (current.x != previous.x) {
        return current.x > previous.x ? RIGHT : LEFT;
    }
    return current.y > previous.y ? UP : DOWN;
}

Cell Along(Cell start, Cell direction, int steps) {
    return {start.x + direction.x * steps, start.y + direction.y * steps};
}

DateTime ServerNow() {
    return DateTime::FromUnix(static_cast<double>(GlobalData::Instance().GetServerTimeStamp()));
}

} // namespace

MapData::MapData(Cell size, Terrain terrain, Points points, bool hasFog, std::optional<Sight> sight)
    : width(size.x), height(size.y), terrain(std::move(terrain)), points(std::move(points)) {
    // The fog has to be laid before ClearFog opens the square, because InitFog overwrites the
    // whole grid. Both read width and height, which the initializer list has already set.
    InitFog(hasFog);
    const auto [centre, distance] =
        sight.value_or(Sight{CenterPoint(), CommonSetting::MAP_CITY_VIEWSIGHT});
    ClearFog(centre, distance);
    InitPointStatus();
}

void MapData::InitFog(bool hasFog) {
    fog.assign(width, std::vector<bool>(height, hasFog));
}

void MapData::InitPointStatus() {
    for (const auto& [cell, pointId] : points) {
        pointStatus[cell] =
            DB().MapPointDB->HasLock(pointId) ? PointStatus::Locked : PointStatus::Default;
    }
}

// Cells off the map are skipped, so a square at the border is cut short: around (0, 0) at distance
// 1, four cells come back. Cells that were already clear are returned too, unlike in
// ClearFogByDirection.
std::vector<Cell> MapData::ClearFog(Cell centre, int distance) {
    std::vector<Cell> square;
    for (int x = centre.x - distance; x <= centre.x + distance; ++x) {
        for (int y = centre.y - distance; y <= centre.y + distance; ++y) {
            if (!OutOfMap({x, y})) {
                fog[x][y] = false;
                square.push_back({x, y});
            }
        }
    }
    return square;
}

// Only the far line is opened, so whatever lies nearer must have been opened before. For a step
// from (5, 4) to (5, 5) at distance 2, front is (5, 7): fogged cells from (3, 7) to (7, 7) are
// cleared, and new edges are looked for at (2, 7), (8, 7) and from (2, 8) to (8, 8).
FogChange MapData::ClearFogByDirection(Cell previous, Cell current, int distance) {
    FogChange change;
    const Cell ahead = DirectionOf(previous, current);
    // Swapping the coordinates of a unit step gives the other axis. Its sign does not matter,
    // since the loops run equally far to both sides.
    const Cell across = {ahead.y, ahead.x};
    const Cell front = Along(current, ahead, distance);
    if (OutOfMap(front)) {
        return change;
    }
    for (int i = -distance; i <= distance; ++i) {
        if (const Cell cell = Along(front, across, i); IsFogged(cell)) {
            fog[cell.x][cell.y] = false;
            change.cleared.push_back(cell);
        }
    }
    // IsFogged also rejects cells off the map, so the candidates below need no bounds check of
    // their own.
    const auto addEdge = [&](Cell cell) {
        if (IsFogged(cell)) {
            change.newEdges.push_back(cell);
        }
    };
    const int reach = distance + 1;
    addEdge(Along(front, across, -reach));
    addEdge(Along(front, across, reach));
    for (int i = -reach; i <= reach; ++i) {
        addEdge(Along(front + ahead, across, i));
    }
    return change;
}

// Flood fill through clear cells in four directions; fogged cells are collected but not crossed.
// Clear areas cut off by fog are not reached, and a fogged cell that touches the area only at a
// corner is not listed.
std::vector<Cell> MapData::InitSightEdges(Cell partyCell) const {
    std::vector<Cell> edges;
    std::unordered_set<Cell> visited;
    std::vector<Cell> stack = {partyCell};
    while (!stack.empty()) {
        const Cell cell = stack.back();
        stack.pop_back();
        // Several neighbours can push the same cell before it is popped; the visited set keeps it
        // from being listed twice and the walk from going round forever.
        if (OutOfMap(cell) || !visited.insert(cell).second) {
            continue;
        }
        if (Visible(cell)) {
            stack.insert(stack.end(), {cell + LEFT, cell + DOWN, cell + RIGHT, cell + UP});
        } else {
            edges.push_back(cell);
        }
    }
    return edges;
}

void MapData::ResetCollection() {
    for (auto status = pointStatus.begin(); status != pointStatus.end(); ++status) {
        if (status.value() == PointStatus::Collect) {
            status.value() = PointStatus::Capture;
        }
    }
}

int MapData::GetExplorationDegree() const {
    int total = 0;
    int captured = 0;
    for (const auto& [cell, pointId] : points) {
        const PointType type = DB().MapPointDB->GetPointType(pointId);
        if (type == PointType::Battle || type == PointType::Seal) {
            // Throws when a point has no state, so whoever adds to points must add to pointStatus
            // as well.
            const PointStatus status = pointStatus.at(cell);
            ++total;
            captured += status == PointStatus::Capture || status == PointStatus::Collect ? 1 : 0;
        }
    }
    // Integer division rounds down: 2 captured of 3 give 66.
    return total == 0 ? 0 : captured * 100 / total;
}

float MapData::GetArenaEnterCooldown(int arenaId) const {
    const auto cleared = lastArenaCaptureTimeDic.find(arenaId);
    if (cleared == lastArenaCaptureTimeDic.end() || CheatManager::Instance().NoArenaCooldown()) {
        return 0;
    }
    // The table holds minutes: a value of 10 with 240 seconds gone since the last clear leaves 600
    // - 240 = 360.
    const auto cooldown =
        static_cast<float>(DB().MapPointDB->GetRow(arenaId).point_cd() * SECONDS_PER_MINUTE);
    return std::max(cooldown - static_cast<float>(ServerNow().SecondsSince(cleared->second)), 0.0F);
}

void MapData::ResetLastArenaCaptureTime(int arenaId) {
    lastArenaCaptureTimeDic[arenaId] = ServerNow();
    Log::Info("ResetLastArenaCaptureTime {0}", arenaId);
}

// Returns a copy and inserts nothing, so asking about an untouched series does not change what is
// saved or compared.
MapData::SeriesProgress MapData::Series(int rootId) const {
    const auto series = selectablePointProgressDic.find(rootId);
    return series == selectablePointProgressDic.end() ? SeriesProgress() : series->second;
}

void MapData::ChoosePointInSelectablePointSeries(int rootId, int pointId) {
    selectablePointProgressDic[rootId].chosenPointId = pointId;
}

void MapData::RecordSelectablePointProgress(int rootId, int progress) {
    int& cleared = selectablePointProgressDic[rootId].cleared;
    cleared = std::max(cleared, progress);
}

void MapData::RecordSelectablePointProgress(int rootId) {
    const std::vector<int> series = DB().MapPointDB->GetSelectablePointSeries(rootId);
    const int chosen = GetPointInSelectablePointSeries(rootId);
    Log::Info("{}", chosen);
    ProduceManager::Instance().TrySubEnergy(DB().MapPointDB->GetRow(chosen).need_item_num());
    // Progress is the one-based place of the chosen member, so clearing the third records 3. A
    // member that is not in the series gives 0, which leaves the progress as it was.
    const auto member = std::ranges::find(series, chosen);
    RecordSelectablePointProgress(
        rootId, member == series.end() ? 0 : static_cast<int>(member - series.begin()) + 1);
}

} // namespace Deepward
