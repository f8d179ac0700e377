/*
 * Turns the current map's data into tiles on two tilemaps, one for terrain and one for fog.
 * SetRoot finds both under the given node and paints them cell by cell; later changes of the fog
 * arrive through the event that Init subscribes to. A cell's grade picks its terrain tile, while
 * fog covers the cells that are not visible and half fog marks the edges of sight. Painting reads
 * MapManager's current map, so that map must be set before SetRoot is called.
 */
#include "world/scene/TilemapManager.h"

#include "config/DBManager.h"
#include "config/TerrainDBManager.h"
#include "core/EventManager.h"
#include "core/RcrsSetting.h"
#include "platform/base/Log.h"
#include "services/BundleManager.h"
#include "world/MapManager.h"

namespace Deepward {
namespace {

// An empty name stands for a grade without a picture and gives an empty sprite, without the
// warning that GetTileByName logs.
Sprite RoomTile(const std::string& name) {
    return name.empty() ? Sprite()
                        : BundleManager::LoadSprite("Tutorial/TilesAssets/" + name + ".png");
}

template <class Names>
std::vector<Sprite> LoadTiles(const Names& names, Sprite (*load)(const std::string&)) {
    std::vector<Sprite> tiles;
    for (const auto& name : names) {
        // Empty sprites are kept as well: the index in the result is the grade, so dropping one
        // would shift the tiles of all later grades.
        tiles.push_back(load(name));
    }
    return tiles;
}

/// The current map's tile for each grade of terrain.
std::vector<Sprite> TerrainTiles() {
    const MapManager& maps = MapManager::Instance();
    if (maps.CurMapIsVelkMap()) {
        return LoadTiles(RcrsSetting::VELK_TERRAIN_NAME, RoomTile);
    }
    if (maps.CurMapIsTutorialMap()) {
        return LoadTiles(RcrsSetting::TUTORIAL_TERRAIN_NAMES, TilemapManager::GetTileByName);
    }
    return LoadTiles(DB().TerrainDB->GetTerrainNames(maps.CurMapId()),
                     TilemapManager::GetTileByName);
}

Sprite FogTile(const char* firstRunName, const char* usualName) {
    return TilemapManager::GetTileByName(MapManager::Instance().FirstTimeEnter() ? firstRunName
                                                                                 : usualName);
}

} // namespace

void TilemapManager::Init() {
    EventManager::Instance().AddEventListener(EventEnum::OnFogClear, this,
                                              &TilemapManager::OnFogClear);
}

void TilemapManager::Dispose() {
    Destroy();
    EventManager::Instance().RemoveEventListeners(this);
}

void TilemapManager::SetRoot(Node& grid) {
    root = grid;
    // Both handles must be set before the Generate calls, which paint through them.
    terrainTilemap = grid.Get<Tilemap>("Terrain");
    fogTilemap = grid.Get<Tilemap>("Fog");
    GenerateTerrain();
    GenerateFog();
}

void TilemapManager::Destroy() {
    if (root && terrainTilemap && fogTilemap) {
        terrainTilemap->ClearAllTiles();
        fogTilemap->ClearAllTiles();
    }
    root = nullptr;
    terrainTilemap = nullptr;
}

Sprite TilemapManager::GetTileByName(const std::string& tileName) {
    if (tileName.empty()) {
        Log::Warning("[TilemapManager] tileName is empty");
        return {};
    }
    return BundleManager::LoadSprite("Tilemap/TilesAssets/" + tileName + ".png");
}

void TilemapManager::GenerateTerrain() {
    const MapData& map = MapManager::Instance().CurMap();
    const std::vector<Sprite> tiles = TerrainTiles();
    for (int x = 0; x < map.width; ++x) {
        for (int y = 0; y < map.height; ++y) {
            const int grade = map.Grade({x, y});
            // A grade outside the list, or one whose tile is empty, leaves its cell unpainted.
            if (grade >= 0 && grade < std::ssize(tiles) && tiles[grade]) {
                terrainTilemap->SetTile({x, y}, tiles[grade]);
            }
        }
    }
}

void TilemapManager::GenerateFog() {
    const MapManager& maps = MapManager::Instance();
    const MapData& map = maps.CurMap();
    const Sprite fog = FogTile(RcrsSetting::TUTORIAL_FOG_IMG_NAME, RcrsSetting::FOG_IMG_NAME);
    for (int x = 0; x < map.width; ++x) {
        for (int y = 0; y < map.height; ++y) {
            if (!map.Visible({x, y})) {
                fogTilemap->SetTile({x, y}, fog);
            }
        }
    }
    // Comes after the loop, so that half fog replaces the full fog on cells at the edge of sight.
    PaintHalfFog(map.InitSightEdges(maps.CurPos()));
}

void TilemapManager::PaintHalfFog(const std::vector<Cell>& cells) {
    const Sprite halfFog =
        FogTile(RcrsSetting::TUTORIAL_HALF_FOG_IMG_NAME, RcrsSetting::HALF_FOG_IMG_NAME);
    for (const Cell cell : cells) {
        fogTilemap->SetTile(cell, halfFog);
    }
}

// Clears first and paints the edges afterwards, so a cell that is in both lists ends up half
// fogged rather than bare.
void TilemapManager::OnFogClear(const std::vector<Cell>& cleared, const std::vector<Cell>& edges) {
    for (const Cell cell : cleared) {
        fogTilemap->ClearTile(cell);
    }
    PaintHalfFog(edges);
}

} // namespace Deepward
