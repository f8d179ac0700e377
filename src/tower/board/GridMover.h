#pragma once

#include "platform/engine/Component.h"
#include "platform/path/PathGrid.h"
#include "platform/render/Sprite.h"

#include <optional>

class BoardGrid;

/// Walks its sprite from cell centre to cell centre, facing where it goes. It walks through
/// anything but walls unless it has a guide.
class GridMover : public Component {
public:
    enum class State { Idle, AwaitingPath, FollowingPath };

    /// Whoever decides where the mover may step, and hears where it has got to.
    class Guide {
    public:
        virtual ~Guide() = default;
        /// Whether to go on into the cell of `entity`. `isLastNode`: the move was aimed at it.
        virtual bool CheckCollider(Node& entity, bool isLastNode) = 0;
        /// May destroy the mover.
        virtual void OnStepEnd() = 0;
        virtual void OnDestinationReached() = 0;
        /// The move was aimed at the cell it started from.
        virtual void OnTurnOnTheSpot() = 0;
    };

    /// World units per 60 fixed steps.
    float speed = 3;
    /// Plans anew when the path is blocked.
    bool dynamicRoutes = false;

    void Configure(const Element& element) override;
    /// The guide is a component of the same node.
    void SetGuide(Guide& guide) { guide_ = &guide; }

    void SetDestination(Cell target, bool fromController);
    /// A wall cell is ignored.
    void MoveToGrid(Cell cell);
    void SetPosition(Vec2 position);
    /// Drops the path where the mover stands.
    void Stop() { session.reset(); }
    /// Whether to end the move at the next cell.
    void SetNeedStop(bool stop) { needStop = stop; }

    /// By pad direction: 0 up, 1 right, 2 down, 3 left. A negative one is ignored.
    void ChangeDirection(int padDirection);
    /// By row of the sheet: 0 down, 1 left, 2 right, 3 up.
    void ChangeSpriteDirection(int row);
    void ChangeState(State next);
    void StartFrameAnimation() { frameTimer = 0; }
    void StopFrameAnimation();

    /// The centre of the last cell reached.
    Vec2 pos() const { return pos_; }
    /// The cell that a new move would start from.
    Cell NextCell() const;
    bool IsMoving() const { return isMoving; }
    bool IsObstructing() const { return dynamicObstacle; }
    State GetState() const { return state; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    virtual void OnDestinationUnreachable() {}
    virtual void OnDestinationReached();

private:
    static constexpr float STOPPED = -1;

    void onPathFound(const PathResult& result);
    void Follow(const Path& path);
    void OnNodeReached();
    bool StepToNextNode();
    void EndMove();
    void MoveTowardNode();
    void Animate(float interval);
    void Redraw() const;

    int direction = 0;
    int frameIndex = 0;
    int frameMax = 2;
    float frameInterval = 0.1F;
    float idleFrameInterval = 0.1F;
    float frameTimer = STOPPED;
    std::vector<Sprite> frameSprites;

    Vec2 pos_;
    bool isMoving = false;
    bool dynamicObstacle = true;
    bool needStop = false;
    bool useController = false;
    State state = State::Idle;
    std::optional<Path> session;
    Handle<BoardGrid> searchGrid;
    Guide* guide_ = nullptr;
};
