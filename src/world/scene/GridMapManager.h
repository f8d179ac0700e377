#pragma once

#include "core/I_Manager.h"
#include "platform/base/Event.h"
#include "platform/base/Geometry.h"
#include "platform/base/SingletonTemplate.h"

class Node;

namespace Deepward {

class Entity;
class Player;

/// Builds the scene of the current map under the object "Grid": its tiles, the party's marker and
/// the points' markers.
class GridMapManager : public SingletonTemplate<GridMapManager>, public I_Manager {
public:
    /// The scene stands; the tutorial adds its own objects then.
    Event<> onMapLoaded;

    GridMapManager();
    ~GridMapManager() override;

    void Init() override;
    void Dispose() override;

    void LoadMap();
    Handle<Node> Root() const { return _root; }
    /// None until a map is loaded.
    Handle<Player> GetPlayer() const;

    void SetEntityGrid(Entity& entity, Cell cell);
    bool IsInMap(Cell cell) const;
    bool IsEmpty(Cell cell) const { return IsInMap(cell); }
    bool IsWalkable(Cell cell) const { return IsInMap(cell); }

private:
    void RemovePlayer();
    void LoadPlayer();
    void LoadPoints();

    Handle<Node> _root;
    std::unique_ptr<Player> _player;
};

} // namespace Deepward
