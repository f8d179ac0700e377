/*
 * Connects the scene's markers to the game loop and the event bus between Init and Dispose. Each
 * tick goes to the party's marker alone, while events about a step, the fog or a status are
 * matched to a point's marker by cell through PointAt. MapManager's movement event ends in a lock
 * counter, which the party's marker consults before it acts on input.
 */
#include "world/scene/EntityManager.h"

#include "core/EventManager.h"
#include "core/GameLoopManager.h"
#include "core/GridPosition.h"
#include "platform/base/Graveyard.h"
#include "world/MapManager.h"
#include "world/scene/GridMapManager.h"
#include "world/scene/Player.h"
#include "world/scene/Point.h"

#include <algorithm>

namespace Deepward {

// Defined here, where Point is a complete type, because the header only declares it and the unique
// pointers must be able to delete it.
EntityManager::EntityManager() = default;
EntityManager::~EntityManager() = default;

void EntityManager::Init() {
    GameLoopManager::Instance()->AddUpdate({this, &EntityManager::OnUpdate});
    EventManager& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnStepEnd, this, &EntityManager::OnStepEnd);
    bus.AddEventListener(EventEnum::OnFogClear, this, &EntityManager::OnFogClear);
    bus.AddEventListener(EventEnum::OnCurPointStatusChange, this,
                         &EntityManager::RefreshChangedPoint);
    MapManager::Instance().ExecuteOnSetPlayerCanMove.Add(this, &EntityManager::SetPlayerCanMove);
    RemoveAllPoints();
}

void EntityManager::Dispose() {
    if (const auto loop = GameLoopManager::Instance()) {
        loop->RemoveUpdate({this, &EntityManager::OnUpdate});
    }
    EventManager::Instance().RemoveEventListeners(this);
    MapManager::Instance().ExecuteOnSetPlayerCanMove.Remove(this, &EntityManager::SetPlayerCanMove);
    RemoveAllPoints();
}

void EntityManager::SetPlayerCanMove(bool canMove) {
    // Two calls with false need two with true before the party may move. The floor at 0 keeps a
    // surplus release from cancelling a later lock.
    _playerCanMove = std::max(_playerCanMove + (canMove ? -1 : 1), 0);
}

Point& EntityManager::AddEntity(std::unique_ptr<Point> point) {
    return *points.emplace_back(std::move(point));
}

void EntityManager::RemoveEntity(Point& point) {
    const auto found = std::ranges::find(points, &point, &std::unique_ptr<Point>::get);
    if (found != points.end()) {
        // The marker leaves the scene while it is still owned here, then passes to the Graveyard,
        // so erasing its emptied slot does not delete it.
        point.Remove();
        Graveyard::Bury(std::move(*found));
        points.erase(found);
    }
}

void EntityManager::RemoveAllPoints() {
    while (!points.empty()) {
        RemoveEntity(*points.back());
    }
}

void EntityManager::OnUpdate() {
    if (const Handle<Player> player = GridMapManager::Instance().GetPlayer()) {
        player->OnUpdate();
    }
}

void EntityManager::OnStepEnd(Vec2 position) {
    if (Point* point = PointAt(Utils::PositionToGrid(position.x, position.y))) {
        point->OnTrigger();
    }
}

void EntityManager::OnFogClear(const std::vector<Cell>& cleared,
                               const std::vector<Cell>& /*edges*/) {
    for (const Cell cell : cleared) {
        if (Point* point = PointAt(cell)) {
            point->RefreshName();
        }
    }
}

void EntityManager::RefreshChangedPoint() {
    if (Point* point = PointAt(MapManager::Instance().CurPos())) {
        // Setting the same id again reloads the picture, which depends on the point's status as
        // well as on its id.
        point->SetConfigId(point->ConfigId());
    }
}

Point* EntityManager::PointAt(Cell cell) const {
    const auto found = std::ranges::find(points, cell, &Point::Grid);
    return found == points.end() ? nullptr : found->get();
}

} // namespace Deepward
