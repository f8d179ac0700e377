#pragma once

#include "platform/engine/Image.h"

namespace Deepward {

enum class EntityType { DEFAULT = 0, Player = 1, Point = 2 };

/// After None, in the order of a walker's sprite rows.
enum class MoveDirection { None = 0, Down = 1, Left = 2, Right = 3, Up = 4 };

/// Something that stands on a cell of the world map. While it is shown it has a node in the scene,
/// whose picture steps through the frames of the row that it faces.
class Entity : public Object {
public:
    Handle<Node> node;

    Entity(EntityType type, Cell cell) : _entityType(type), _grid(cell) {}

    virtual void Show() {}
    virtual void Hide();
    virtual void OnUpdate();
    virtual void OnDestroy() { Hide(); }
    /// Takes it off the map for good: its handles read as none.
    bool Remove();

    Cell Grid() const { return _grid; }
    void SetGrid(Cell cell) { _grid = cell; }
    Vec2 Position() const;
    int ConfigId() const { return _configId; }
    EntityType Type() const { return _entityType; }
    /// A dead entity stands still.
    void Dead() { _isDead = true; }
    bool IsDead() const { return _isDead; }

    void ChangeDirection(MoveDirection direction);
    /// `rows` is 0 for a picture that looks the same from every side.
    void SetSpriteFrames(std::vector<Sprite> frames, int rows);
    void StartFrameAnimation() { _frameTimer = 0; }

protected:
    /// Builds its node from a template; an empty `nodeName` names it after the template and cell.
    void EntityShow(const std::string& templateName, Handle<Node> parent, std::string nodeName);
    void UpdateFrameAnimation(float deltaTime, bool force);

    Handle<Image> spr;
    int _configId = 0;
    MoveDirection _direction = MoveDirection::None;

private:
    static constexpr float STOPPED = -1;

    void UpdateSprite();

    EntityType _entityType;
    Cell _grid;
    std::vector<Sprite> _spriteFrames;
    int _frameMax = 2;
    int _frameIndex = 0;
    float _frameTimer = STOPPED;
    bool _isDead = false;
};

} // namespace Deepward
