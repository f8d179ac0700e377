/*
 * Rebuilds the map's scene whenever MapManager fires ExecuteOnLoadMap, and owns the party's
 * marker. LoadMap replaces the tiles, then the party's marker, then the points, and fires
 * onMapLoaded last. The points' markers are handed over to EntityManager, so Dispose removes only
 * the party's own.
 */
#include "world/scene/GridMapManager.h"

#include "platform/base/Graveyard.h"
#include "platform/base/Log.h"
#include "platform/engine/Stage.h"
#include "world/MapManager.h"
#include "world/scene/EntityManager.h"
#include "world/scene/Player.h"
#include "world/scene/Point.h"
#include "world/scene/TilemapManager.h"

namespace Deepward {

GridMapManager::GridMapManager() = default;
GridMapManager::~GridMapManager() = default;

void GridMapManager::Init() {
    Log::Info("GridMapManager Init");
    TilemapManager::Instance().Init();
    MapManager::Instance().ExecuteOnLoadMap.Add(this, &GridMapManager::LoadMap);
}

void GridMapManager::Dispose() {
    // Unsubscribing comes first, so no load event can reach the tiles once they are disposed.
    MapManager::Instance().ExecuteOnLoadMap.Remove(this, &GridMapManager::LoadMap);
    TilemapManager::Instance().Dispose();
    RemovePlayer();
}

void GridMapManager::LoadMap() {
    // The root must be set before the markers are loaded, since their Show methods attach their
    // nodes to it.
    _root = Stage::World().Get("Grid");
    TilemapManager& tiles = TilemapManager::Instance();
    tiles.Destroy();
    tiles.SetRoot(*_root);
    LoadPlayer();
    LoadPoints();
    onMapLoaded();
}

Handle<Player> GridMapManager::GetPlayer() const {
    return _player.get();
}

void GridMapManager::RemovePlayer() {
    if (_player) {
        _player->Remove();
        Graveyard::Bury(std::move(_player));
    }
}

void GridMapManager::LoadPlayer() {
    RemovePlayer();
    _player = std::make_unique<Player>(MapManager::Instance().CurPos());
    _player->Show();
}

void GridMapManager::LoadPoints() {
    EntityManager& entities = EntityManager::Instance();
    // Without this, a reload would leave the old markers beside the new ones.
    entities.RemoveAllPoints();
    for (const auto& [cell, pointId] : MapManager::Instance().CurMap().points) {
        entities.AddEntity(std::make_unique<Point>(cell, pointId)).Show();
    }
}

void GridMapManager::SetEntityGrid(Entity& entity, Cell cell) {
    entity.SetGrid(cell);
}

bool GridMapManager::IsInMap(Cell cell) const {
    return !MapManager::Instance().CurMap().OutOfMap(cell);
}

} // namespace Deepward
