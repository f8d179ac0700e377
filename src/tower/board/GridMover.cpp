/*
 * Turns a requested cell into a path and walks it cell by cell in fixed steps. SetDestination asks
 * the grid for the path, Follow stores it in the session, and FixedUpdate moves the node toward
 * the session's current cell until the two positions are equal. On each arrival the guide is told
 * first, and it can refuse an occupied cell ahead. Whether a session exists is what separates a
 * move under way from standing still; EndMove clears it and announces the end.
 */
#include "tower/board/GridMover.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/engine/Element.h"
#include "platform/engine/Image.h"
#include "tower/board/BoardGrid.h"
#include "tower/board/FloorKeeper.h"

namespace {

// The values are row numbers of the sprite sheet, which Redraw multiplies by frameMax, so their
// order must match the sheets.
enum Row { DOWN, LEFT, RIGHT, UP };
constexpr Row ROW_OF_PAD_DIRECTION[] = {UP, RIGHT, DOWN, LEFT};

constexpr float STEPS_PER_SPEED_UNIT = 60;
// Keeps rounding from costing a whole extra step at the end of a cell.
constexpr float STRIDE_SLACK = 1e-4F;

Row RowFacing(Cell offset) {
    if (offset.y != 0) {
        return offset.y > 0 ? UP : DOWN;
    }
    return offset.x > 0 ? RIGHT : LEFT;
}

} // namespace

void GridMover::Configure(const Element& element) {
    speed = element.Float("speed", speed);
    frameMax = element.Int("frameMax", frameMax);
    frameInterval = element.Float("frameInterval", frameInterval);
    idleFrameInterval = element.Float("idleFrameInterval", idleFrameInterval);
    dynamicRoutes = element.Bool("dynamicRoutes", dynamicRoutes);
    dynamicObstacle = element.Bool("dynamicObstacle", dynamicObstacle);
    if (element.Has("frameSprites")) {
        frameSprites = Sprite::LoadSheet(element.Text("frameSprites"));
    }
}

void GridMover::Awake() {
    pos_ = GetNode().WorldPosition();
    searchGrid = FloorKeeper::CurrentGrid();
    Redraw();
}

void GridMover::Start() {
    // A mover that belongs to a floor wakes before that floor is the current one.
    searchGrid = FloorKeeper::CurrentGrid();
    pos_ = session ? pos_ : GetNode().WorldPosition();
    if (!searchGrid) {
        Log::Warning("Agent [{}]: there is no path-finding grid in the scene", Name());
    }
}

Cell GridMover::NextCell() const {
    // During a move the session's current cell is the one being entered, so a new path starts
    // there and the mover need not turn back halfway.
    return session ? session->Current().index : searchGrid->NearestIndex(GetNode().WorldPosition());
}

void GridMover::SetDestination(Cell target, bool fromController) {
    searchGrid = FloorKeeper::CurrentGrid();
    useController = fromController;
    if (!session) {
        // Leaving Idle here lets the ChangeState that follows see a transition even when no path
        // is found, which puts a guided mover back on frame 0.
        state = State::AwaitingPath;
    }
    onPathFound(searchGrid->FindPath(NextCell(), target));
}

void GridMover::MoveToGrid(Cell cell) {
    if (!FloorKeeper::CurrentGrid()->HasTile(cell)) {
        SetDestination(cell, false);
    }
}

void GridMover::SetPosition(Vec2 position) {
    GetNode().SetWorldPosition(position);
    pos_ = position;
}

void GridMover::onPathFound(const PathResult& result) {
    if (result.status == PathStatus::Found) {
        Follow(result.path);
        return;
    }
    if (result.status == PathStatus::SameStartEnd && guide_ != nullptr) {
        guide_->OnTurnOnTheSpot();
    }
    if (result.status == PathStatus::NotFound) {
        OnDestinationUnreachable();
    }
    // A move under way still reaches its next cell, or the mover would stand between two.
    needStop = true;
    if (!session) {
        ChangeState(State::Idle);
    }
}

void GridMover::Follow(const Path& path) {
    // Read before the session is overwritten: a walking mover first finishes its leg to the new
    // path's starting cell, while a standing one steps off at once.
    const bool wasStanding = !session;
    needStop = false;
    session = path;
    if (!wasStanding || StepToNextNode()) {
        ChangeState(State::FollowingPath);
    }
}

void GridMover::FixedUpdate() {
    isMoving = false;
    if (state != State::FollowingPath) {
        if (guide_ == nullptr) {
            Animate(idleFrameInterval);
        }
    } else if (!session) {
        ChangeState(State::Idle);
    } else if (GetNode().WorldPosition() != session->Current().worldPosition) {
        MoveTowardNode();
    } else {
        OnNodeReached();
    }
}

void GridMover::OnNodeReached() {
    pos_ = session->Current().worldPosition;
    if (guide_ != nullptr) {
        guide_->OnStepEnd();
    }
    // The guide may have destroyed the mover or called Stop, and the code below dereferences the
    // session.
    if (!IsAlive() || !session) {
        return;
    }
    if (needStop || session->IsAtLast()) {
        EndMove();
    } else if (searchGrid->IsReachable(*session)) {
        if (StepToNextNode()) {
            // Moving in the same tick as the arrival keeps the walk even; otherwise each cell
            // would cost a tick without motion.
            MoveTowardNode();
        }
    } else if (dynamicRoutes) {
        // Copied out before Stop clears the session that holds it.
        const Cell target = session->Last().index;
        Stop();
        SetDestination(target, false);
    } else {
        Log::Warning(
            "Agent [{}]: I cannot reach that destination anymore. The path has been blocked",
            Name());
        EndMove();
    }
}

bool GridMover::StepToNextNode() {
    const Cell next = session->Next().index;
    // Turning comes before the collision check, so a refused mover still faces what blocks it.
    ChangeSpriteDirection(RowFacing(next - session->Current().index));
    const Handle<Node> entity = searchGrid->GetGameTile(next).Entity;
    // Under the controller, whatever is met counts as the aim of the move; otherwise only the
    // path's last cell does.
    const bool isLastNode = useController || next == session->Last().index;
    const bool mayEnter =
        guide_ == nullptr || !entity || guide_->CheckCollider(*entity, isLastNode);
    // What the mover ran into may have stopped it, or taken the whole floor away.
    if (!IsAlive()) {
        return false;
    }
    if (!mayEnter || !session) {
        EndMove();
        return false;
    }
    session->Advance();
    return true;
}

void GridMover::EndMove() {
    // Cleared before the hooks run, so a destination set from OnDestinationReached begins as a
    // fresh move.
    session.reset();
    needStop = false;
    ChangeState(State::Idle);
    OnDestinationReached();
}

void GridMover::OnDestinationReached() {
    if (guide_ != nullptr) {
        guide_->OnDestinationReached();
    } else {
        FloorKeeper::RefreshGrid();
    }
}

void GridMover::MoveTowardNode() {
    Animate(frameInterval);
    const Vec2 from = GetNode().WorldPosition();
    // With speed 3 the stride is 3 / 60 + 0.0001 = 0.0501, so a leg of 1 unit takes 20 steps.
    const float stride = speed / STEPS_PER_SPEED_UNIT + STRIDE_SLACK;
    const Vec2 to = MoveTowards(from, session->Current().worldPosition, stride);
    isMoving = to != from;
    GetNode().SetWorldPosition(to);
}

void GridMover::ChangeState(State next) {
    if (next == State::FollowingPath && state != next) {
        StartFrameAnimation();
    }
    // An unguided mover keeps its timer and frame, because FixedUpdate goes on animating it while
    // it idles.
    if (next == State::Idle && state != next && guide_ != nullptr) {
        StopFrameAnimation();
    }
    state = next;
}

void GridMover::ChangeDirection(int padDirection) {
    if (padDirection >= 0) {
        const bool isPad = padDirection < std::ssize(ROW_OF_PAD_DIRECTION);
        ChangeSpriteDirection(isPad ? int{ROW_OF_PAD_DIRECTION[padDirection]} : padDirection);
    }
}

void GridMover::ChangeSpriteDirection(int row) {
    if (row != direction) {
        direction = row;
        Redraw();
    }
}

void GridMover::StopFrameAnimation() {
    frameTimer = STOPPED;
    frameIndex = 0;
    Redraw();
}

void GridMover::Animate(float interval) {
    frameTimer += Time::FIXED_DELTA;
    if (frameTimer >= interval) {
        frameTimer = 0;
        frameIndex = (frameIndex + 1) % frameMax;
        Redraw();
    }
}

void GridMover::Redraw() const {
    if (!frameSprites.empty()) {
        // With frameMax 2, direction 3 and frameIndex 1 give sprite 1 + 2 * 3 = 7; the modulo
        // wraps the index on a shorter sheet.
        const int frame = frameIndex + frameMax * direction;
        GetNode().To<Image>().SetSprite(frameSprites[frame % std::ssize(frameSprites)]);
    }
}
