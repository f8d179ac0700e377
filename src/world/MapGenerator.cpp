/*
 * Builds a map in two independent halves: a grid of grades cut from Perlin noise, and a table of
 * points found by drawing random cells until one fits. GenerateMap joins both in a fogged MapData,
 * whose constructor then sets the point states. Points are placed in the order of the requests,
 * and each one narrows the room for those after it. AddEachPoint uses the same placement on an
 * existing map and has to supply the state itself.
 */
#include "world/MapGenerator.h"

#include "config/DBManager.h"
#include "config/TerrainDBManager.h"
#include "core/RandomDraws.h"
#include "platform/base/Log.h"
#include "platform/base/Noise.h"

#include <algorithm>
#include <numeric>

namespace Deepward::MapGenerator {

namespace {

constexpr float Basic_Scale = 0.01F;
constexpr int MAX_NOISE_OFFSET = 100;
/// A ring has a few hundred cells at most, so a single free one is all but sure to be drawn.
constexpr int MAX_PLACEMENT_TRIES = 10'000;

/// The noise value up to which each grade reaches.
std::vector<float> GradeBounds(const std::vector<int>& weights) {
    // The sum is the divisor below, so the weights must not add up to 0. Weights of 1, 2 and 1
    // give the bounds 0.25, 0.75 and 1.
    const auto sum = static_cast<float>(std::reduce(weights.begin(), weights.end()));
    std::vector<float> bounds;
    int reached = 0;
    for (const int weight : weights) {
        reached += weight;
        bounds.push_back(static_cast<float>(reached) / sum);
    }
    return bounds;
}

// A bound belongs to the grade below it: with bounds 0.25, 0.75 and 1, noise of 0.25 is grade 0
// and 0.5 is grade 1. The last grade also takes noise above its bound, so the result stays a valid
// index into the weights.
int GradeOf(float noise, const std::vector<float>& bounds) {
    int grade = 0;
    while (grade + 1 < std::ssize(bounds) && bounds[grade] < noise) {
        ++grade;
    }
    return grade;
}

bool HasRoom(const MapData::Points& points, Cell size, Cell cell) {
    if (cell.x < 0 || cell.y < 0 || cell.x >= size.x || cell.y >= size.y) {
        return false;
    }
    // The block includes the cell itself, so this rejects an occupied cell as well as one that
    // touches a point, even diagonally.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (points.contains(cell + Cell{dx, dy})) {
                return false;
            }
        }
    }
    return true;
}

Cell RandomOffset(int distance, Cell size) {
    // Capping dx at the distance keeps the remainder for dy from going negative. With distance 5
    // and dx -2, dy is 3 or -3, so the steps add up to 5.
    const int reach = std::min(distance, size.x);
    const int dx = Utils::Random(-reach, reach);
    const int dy = std::min(distance - std::abs(dx), size.y);
    return {dx, Utils::Chance(50, 100) ? dy : -dy};
}

std::optional<Cell> Place(MapData::Points& points, Cell size, PointRequest request) {
    const Cell centre = {size.x / 2, size.y / 2};
    // The centre is tried before any random cell, whatever distance is requested. On an empty map
    // the first point therefore lands there, and its presence turns later requests away to their
    // own distance.
    Cell candidate = centre;
    for (int tries = 0; tries < MAX_PLACEMENT_TRIES; ++tries) {
        if (HasRoom(points, size, candidate)) {
            points[candidate] = request.pointId;
            return candidate;
        }
        candidate = centre + RandomOffset(request.distance, size);
    }
    Log::Error("[MapGenerator] no room for point {} at distance {}", request.pointId,
               request.distance);
    return std::nullopt;
}

} // namespace

MapData GenerateMap(int mapId) {
    const auto& terrain = DB().TerrainDB;
    return GenerateMap(terrain->GetSize(mapId), terrain->GetTerrainWeights(mapId),
                       terrain->GetScale(mapId), DB().MapDB->GetPoint(mapId));
}

MapData GenerateMap(Cell size, const std::vector<int>& weights, int scaleRatio,
                    const std::vector<PointRequest>& requests) {
    MapData::Terrain terrain = GenerateTerrain(size, weights, scaleRatio);
    return {size, std::move(terrain), GeneratedPoint(requests, size), true};
}

MapData::Terrain GenerateTerrain(Cell size, const std::vector<int>& weights, int scaleRatio) {
    // Shifting the window into the noise gives maps with the same settings different terrain.
    const auto offsetX = static_cast<float>(Utils::Random(0, MAX_NOISE_OFFSET));
    const auto offsetY = static_cast<float>(Utils::Random(0, MAX_NOISE_OFFSET));
    const std::vector<float> bounds = GradeBounds(weights);
    const float scale = static_cast<float>(scaleRatio) * Basic_Scale;
    const Vec2 extent = size.ToVec2();

    MapData::Terrain terrain(size.x, std::vector<int>(size.y));
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            // Each axis is divided by its own extent, so the map's size does not change how much
            // noise it covers. At a scaleRatio of 200, the column halfway across samples 2 * 0.5 =
            // 1 past the offset.
            const float noise = PerlinNoise(scale * (static_cast<float>(x) / extent.x) + offsetX,
                                            scale * (static_cast<float>(y) / extent.y) + offsetY);
            terrain[x][y] = GradeOf(noise, bounds);
        }
    }
    return terrain;
}

MapData::Points GeneratedPoint(const std::vector<PointRequest>& requests, Cell size) {
    MapData::Points points;
    for (const PointRequest request : requests) {
        Place(points, size, request);
    }
    return points;
}

std::optional<Cell> AddEachPoint(MapData& map, PointRequest request) {
    const auto cell = Place(map.points, map.Size(), request);
    if (cell) {
        // Place has already written to map.points; without this state GetExplorationDegree could
        // throw on the new cell.
        map.pointStatus[*cell] = PointStatus::Default;
    }
    return cell;
}

} // namespace Deepward::MapGenerator
