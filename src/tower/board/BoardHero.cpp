/*
 * Steers the hero's GridMover from taps and the pad, and acts as its guide. Update notes short
 * presses, FixedUpdate turns a change of direction into a run, and Run picks the farthest cell and
 * sends it through the current grid back to SetDestination. The mover then calls back for
 * collisions, finished steps and arrival, which become messages to objects and events on the bus.
 * controllerDirection holds the direction already acted on.
 */
#include "tower/board/BoardHero.h"

#include "platform/engine/Input.h"
#include "services/BoardCells.h"
#include "services/EventManager.h"
#include "tower/board/BoardGrid.h"
#include "tower/board/FloorKeeper.h"
#include "tower/board/TowerGame.h"
#include "tower/widgets/UIController.h"

#include <utility>

namespace {

constexpr float TAP_SPEED = 20;
constexpr float PAD_SPEED = 10;

enum PadDirection { UP, RIGHT, DOWN, LEFT };
// Indexed by PadDirection, so both must keep the same order.
constexpr Cell STEPS[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

} // namespace

void BoardHero::Awake() {
    moveableObj = GetComponent<GridMover>();
    moveableObj->SetGuide(*this);
    controller = UIController::Instance();
}

Cell BoardHero::grid() const {
    return Utils::XYtoGrid(pos());
}

bool BoardHero::StandsOn(const Node& object) {
    return Instance() && Instance()->pos() == object.WorldPosition();
}

void BoardHero::SetDestination(Cell target, bool useController, bool checkMoveLock) {
    if (checkMoveLock && !TowerGame::Instance()->playerCanMove()) {
        // Forgetting the direction lets a pad that is still held count as a new press, so the run
        // is tried again at the next fixed step.
        controllerDirection = NO_DIRECTION;
        return;
    }
    moveableObj->speed = useController ? PAD_SPEED : TAP_SPEED;
    moveableObj->SetDestination(target, useController);
}

int BoardHero::ReadPad() const {
    Vec2 axes{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
    // The on-screen controller replaces the input axes as soon as one of its own is not zero.
    if (controller && (controller->h() != 0 || controller->v() != 0)) {
        axes = {controller->h(), controller->v()};
    }
    // Vertical wins on a diagonal: axes of {1, 1} give UP.
    if (axes.y != 0) {
        return axes.y > 0 ? UP : DOWN;
    }
    if (axes.x != 0) {
        return axes.x > 0 ? RIGHT : LEFT;
    }
    return NO_DIRECTION;
}

void BoardHero::Update() {
    if (ReadPad() != NO_DIRECTION && controllerDirection == NO_DIRECTION) {
        briefDirection_ = ReadPad();
    }
}

void BoardHero::FixedUpdate() {
    // Taken and cleared in one go, so a short press starts at most one run. A direction held right
    // now goes before it.
    const int brief = std::exchange(briefDirection_, NO_DIRECTION);
    const int direction = ReadPad() != NO_DIRECTION ? ReadPad() : brief;
    // A held pad starts one run, not a new one at each fixed step.
    if (direction == controllerDirection) {
        return;
    }
    controllerDirection = direction;
    moveableObj->SetNeedStop(direction == NO_DIRECTION);
    if (direction != NO_DIRECTION) {
        Run(direction);
    }
}

void BoardHero::Run(int padDirection) {
    BoardGrid& board = *FloorKeeper::CurrentGrid();
    if (!board.IsReady()) {
        return;
    }
    const Cell step = STEPS[padDirection];
    Cell cell = moveableObj->NextCell();
    // Walks on until a wall or the edge is next, or a cell with something on it is reached; that
    // cell is included so the hero runs into it. From {5, 5} to the right with a wall at {9, 5}
    // the target is {8, 5}, but with a door at {7, 5} it is {7, 5}.
    while (Board::Contains(cell + step) && !board.HasTile(cell + step)) {
        cell = cell + step;
        if (board.HasEntity(cell)) {
            break;
        }
    }
    // Must be set before OnTileClick, which starts the move.
    board.weightingInfluence = BoardGrid::PAD_INFLUENCE;
    board.OnTileClick(cell, true);
}

std::string BoardHero::CollisionMessage(bool isLastNode) {
    return isLastNode ? "OnCollided" : "OnCollidedEnter";
}

bool BoardHero::CheckCollider(Node& entity, bool isLastNode) {
    const std::string tag = entity.Tag();
    if (tag == "Item" || tag == "NPC" || tag == "Monster" || tag == "Door" || tag == "HiddenWall") {
        entity.SendMessage(CollisionMessage(isLastNode));
    }
    return tag == "Item";
}

void BoardHero::OnStepEnd() {
    // Listeners run first, so a lock they put on the hero's movement is seen by the check below
    // and stops him after this step.
    EventManager::Instance().TriggerEvent("OnStepEnd");
    if (moveableObj && !TowerGame::Instance()->playerCanMove()) {
        moveableObj->SetNeedStop(true);
    }
}

void BoardHero::OnDestinationReached() {
    // Lets a pad that is still held start the next run.
    controllerDirection = NO_DIRECTION;
    EventManager::Instance().TriggerEvent("OnMoveEnd");
}
