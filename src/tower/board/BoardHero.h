#pragma once

#include "platform/engine/Singleton.h"
#include "tower/board/GridMover.h"

class UIController;

/// The hero of either tower, beside his GridMover: follows taps and the pad, announces his steps
/// and tells objects that he has run into them. He never fights, opens or takes anything himself.
class BoardHero : public Singleton<BoardHero>, private GridMover::Guide {
public:
    static constexpr int NO_DIRECTION = -1;

    void SetDestination(Cell target, bool useController, bool checkMoveLock = true);
    void SetPosition(Vec2 position) { moveableObj->SetPosition(position); }
    /// 0 up, 1 right, 2 down, 3 left.
    virtual void ChangeDirection(int padDirection) { moveableObj->ChangeDirection(padDirection); }
    void SetControllerDirection(int padDirection) { controllerDirection = padDirection; }

    Vec2 pos() const { return moveableObj->pos(); }
    Cell grid() const;
    /// Whether the hero of the current floor has settled on the very spot of an object.
    static bool StandsOn(const Node& object);

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    /// Sends "OnCollided" to what the move was aimed at, "OnCollidedEnter" to what is in its way.
    bool CheckCollider(Node& entity, bool isLastNode) override;
    static std::string CollisionMessage(bool isLastNode);

    Handle<GridMover> moveableObj;

private:
    void OnStepEnd() override;
    void OnDestinationReached() override;
    void OnTurnOnTheSpot() override { ChangeDirection(controllerDirection); }

    int ReadPad() const;
    void Run(int padDirection);

    int controllerDirection = NO_DIRECTION;
    /// A press seen since the last fixed step, which may be over before the next.
    int briefDirection_ = NO_DIRECTION;
    Handle<UIController> controller;
};
