/*
 * Reads the world maps, whose rows are keyed by map id and distance from the centre. The rows at
 * distances 0, 1 and 2 also hold the banner, the loading picture and the step sound, so map_magic
 * has a different meaning in each. GetPoint collects the point ids from the rows that lie within
 * reach of the terrain.
 */
#include "config/MapDBManager.h"

#include "config/DBManager.h"
#include "config/MapPointDBManager.h"
#include "config/PictureUrl.h"
#include "config/TerrainDBManager.h"

namespace Deepward {
namespace {

// The rows at these distances also carry the pictures and the sound of the map.
constexpr int NAME_ROW = 0;
constexpr int LOADING_TITLE_ROW = 1;
constexpr int STEP_SOUND_ROW = 2;

// Half of width plus height, rounded down: a terrain of 20 by 31 gives 51 / 2 = 25.
int Reach(int mapId) {
    return (DB().TerrainDB->GetWidth(mapId) + DB().TerrainDB->GetHeight(mapId)) / 2;
}

} // namespace

RowKey MapDBManager::GetPrimaryKey(const ConfigRecords::MapDB& row) const {
    return JoinKey({row.map_id(), row.map_foot()});
}

bool MapDBManager::IsMapId(int mapId) const {
    return GetOneRow(JoinKey({mapId, NAME_ROW})) != nullptr;
}

const std::string& MapDBManager::GetName(int mapId) const {
    return GetRow(JoinKey({mapId, NAME_ROW})).map_name();
}

std::string MapDBManager::GetBannerUrl(int mapId) const {
    return IconUrl(GetRow(JoinKey({mapId, NAME_ROW})).map_magic());
}

std::string MapDBManager::GetLoadingImgUrl(int mapId) const {
    return CityPictureUrl(GetRow(JoinKey({mapId, LOADING_TITLE_ROW})).map_magic());
}

const std::string& MapDBManager::GetStepAudio(int mapId) const {
    return GetRow(JoinKey({mapId, STEP_SOUND_ROW})).map_magic();
}

std::vector<PointRequest> MapDBManager::GetPoint(int mapId) const {
    std::vector<PointRequest> requests;
    // Requests follow the row order of GetAll and then the columns, and an id that occurs twice is
    // requested twice.
    for (const auto& row : GetAll()) {
        // A row at exactly the reach still counts; only those beyond it are passed over.
        if (row.map_id() != mapId || row.map_foot() > Reach(mapId)) {
            continue;
        }
        for (const int pointId : {row.point_1(), row.point_2(), row.point_3(), row.point_4(),
                                  row.point_5(), row.point_6(), row.point_7(), row.point_8()}) {
            if (DB().MapPointDB->IsPoint(pointId)) {
                requests.push_back({row.map_foot(), pointId});
            }
        }
    }
    return requests;
}

} // namespace Deepward
