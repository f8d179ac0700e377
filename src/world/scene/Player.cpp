/*
 * Runs the marker's step cycle on each update: GetInput ends a step that has arrived or begins
 * one, FollowPath walks queued cells, and the base class animates. A step begins in MoveTo, which
 * sets _isMoving, and ends in GetInput, which clears it and fires OnStepEnd. Movement locks and
 * open pop-ups hold back both the arrival and steps from input.
 */
#include "world/scene/Player.h"

#include "core/CameraManager.h"
#include "core/EventManager.h"
#include "platform/engine/Input.h"
#include "services/BundleManager.h"
#include "ui/UIManager.h"
#include "world/MapManager.h"
#include "world/scene/EntityManager.h"
#include "world/scene/GridMapManager.h"

#include <cmath>
#include <utility>

namespace Deepward {
namespace {

constexpr char DEFAULT_SHEET[] = "Sprites/Atlas/player.png";
constexpr int SHEET_ROWS = 4;
constexpr float DEAD_ZONE = 0.3F;
constexpr float ARRIVAL_DISTANCE = 0.02F;

MoveDirection DirectionOf(float x, float y) {
    // The horizontal axis wins: (0.5, 0.9) gives Right. Less than 0.3 on both axes gives None.
    if (std::abs(x) >= DEAD_ZONE) {
        return x < 0 ? MoveDirection::Left : MoveDirection::Right;
    }
    if (std::abs(y) >= DEAD_ZONE) {
        return y < 0 ? MoveDirection::Down : MoveDirection::Up;
    }
    return MoveDirection::None;
}

Cell StepOf(MoveDirection direction) {
    // Indexed by MoveDirection, so the order must follow the enum; y grows upwards on the grid.
    constexpr Cell STEPS[] = {{0, 0}, {0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    return STEPS[static_cast<int>(direction)];
}

/// Several pop-ups hold no lock, and their masks do not stop the keyboard. An arrival waits for
/// them too, or a point would open over a return scroll's dialog and leave it usable in the fight.
bool IsHeld() {
    return !EntityManager::Instance().PlayerCanMove() || UIManager::Instance().popViewCount > 0;
}

} // namespace

void Player::Show() {
    EntityShow("Player", GridMapManager::Instance().Root(), "Player");
    if (!node) {
        return;
    }
    ChangeSprite("");
    movePoint = node->WorldPosition();
    CameraManager::Instance().FollowTo(node);
}

void Player::OnDestroy() {
    CameraManager::Instance().FollowTo(nullptr);
    Hide();
}

void Player::ChangeSprite(const std::string& sheetPath) {
    if (node) {
        SetSpriteFrames(
            BundleManager::LoadSubSprites(sheetPath.empty() ? DEFAULT_SHEET : sheetPath),
            SHEET_ROWS);
    }
}

void Player::OnUpdate() {
    GetInput();
    FollowPath();
    MoveEntity::OnUpdate();
}

void Player::SetClickInput(float dx, float dy) {
    if (std::abs(dx) >= std::abs(dy)) {
        inputX = dx < 0 ? -1 : 1;
    } else {
        // dy points down the screen but inputY points up, so a tap at (30, -80) gives 1, a step
        // up.
        inputY = dy < 0 ? 1 : -1;
    }
}

MoveDirection Player::TakeDirection() {
    if (inputX == 0 && inputY == 0) {
        inputX = Input::GetAxis("Horizontal");
        inputY = Input::GetAxis("Vertical");
    }
    return DirectionOf(std::exchange(inputX, 0), std::exchange(inputY, 0));
}

void Player::GetInput() {
    // Input during a step is left waiting for its end. At rest it is taken even while the party is
    // held, and then dropped, so it cannot start a step after the release.
    const MoveDirection controllerDirection = _isMoving ? MoveDirection::None : TakeDirection();
    if (IsHeld() || !node || !movePoint || (Position() - *movePoint).Length() > ARRIVAL_DISTANCE) {
        return;
    }
    // Cleared before the event, so listeners find the marker at rest and the arrival is reported
    // once.
    if (std::exchange(_isMoving, false)) {
        EventManager::Instance().TriggerEvent(EventEnum::OnStepEnd, *movePoint);
    }
    if (controllerDirection != MoveDirection::None) {
        ChangeDirection(controllerDirection);
        MoveTo(Grid() + StepOf(controllerDirection));
    }
}

void Player::FollowPath() {
    if (_isMoving || path.empty()) {
        return;
    }
    const Cell next = path.front();
    path.pop_front();
    if (GridMapManager::Instance().IsEmpty(next)) {
        MoveTo(next);
    } else {
        Stop();
    }
}

void Player::MoveTo(Cell cell) {
    // TryMoveTo comes last because it spends food, which a marker in motion or an unwalkable cell
    // must not cost.
    if (!_isMoving && GridMapManager::Instance().IsWalkable(cell) &&
        MapManager::Instance().TryMoveTo(cell)) {
        MoveEntity::MoveTo(cell);
        _isMoving = true;
    }
}

} // namespace Deepward
