#pragma once

#include "config/MapDBManager.h"
#include "world/MapData.h"

/// Makes new world maps: terrain cut from noise, and points scattered at set walking distances
/// from the city so that no two touch. A point that finds no room is logged and left out.
namespace Deepward::MapGenerator {

/// From the map's rows in the Terrain and Map tables.
MapData GenerateMap(int mapId);
MapData GenerateMap(Cell size, const std::vector<int>& weights, int scaleRatio,
                    const std::vector<PointRequest>& requests);

/// The weights share out the noise's range among the grades; at a `scaleRatio` of 100 the map
/// spans one unit of the noise.
MapData::Terrain GenerateTerrain(Cell size, const std::vector<int>& weights, int scaleRatio);
MapData::Points GeneratedPoint(const std::vector<PointRequest>& requests, Cell size);

/// Places one more point on a finished map, where it is never locked.
std::optional<Cell> AddEachPoint(MapData& map, PointRequest request);

} // namespace Deepward::MapGenerator
