#pragma once

#include "core/I_Manager.h"
#include "platform/base/Geometry.h"
#include "platform/base/SingletonTemplate.h"

#include <vector>

namespace Deepward {

class Point;

/// Drives the party's marker, owns the points' markers, turns the end of a step into a point's
/// trigger, and counts the locks on the party's movement.
class EntityManager : public SingletonTemplate<EntityManager>, public I_Manager {
public:
    EntityManager();
    ~EntityManager() override;

    void Init() override;
    /// The locks outlast the scene: the next start releases the one that the city held.
    void Dispose() override;

    bool PlayerCanMove() const { return _playerCanMove <= 0; }
    /// False takes one lock; true releases one, if any is held.
    void SetPlayerCanMove(bool canMove);

    Point& AddEntity(std::unique_ptr<Point> point);
    void RemoveEntity(Point& point);
    void RemoveAllPoints();

private:
    void OnUpdate();
    void OnStepEnd(Vec2 position);
    void OnFogClear(const std::vector<Cell>& cleared, const std::vector<Cell>& edges);
    void RefreshChangedPoint();
    Point* PointAt(Cell cell) const;

    int _playerCanMove = 0;
    std::vector<std::unique_ptr<Point>> points;
};

} // namespace Deepward
