/*
 * Builds a marker's node from a prefab, keeps its picture in step with time and facing, and takes
 * it down again. EntityShow starts the frame clock and OnUpdate advances it; both the clock and a
 * turn end in UpdateSprite, which picks the picture. SetSpriteFrames needs the sprite that
 * EntityShow finds, so it is called after it.
 */
#include "world/scene/Entity.h"

#include "core/GridPosition.h"
#include "core/SceneUtils.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

#include <algorithm>

namespace Deepward {
namespace {

constexpr float FRAME_INTERVAL = 0.2F;

} // namespace

void Entity::EntityShow(const std::string& templateName, Handle<Node> parent,
                        std::string nodeName) {
    node = Utils::Instantiate("Prefabs/Entity/" + templateName, parent);
    if (!node) {
        return;
    }
    if (nodeName.empty()) {
        nodeName = fmt::format("{}_{}_{}", templateName, _grid.x, _grid.y);
    }
    spr = node->Get<Image>("Sprite");
    node->SetWorldPosition(Utils::GridToPosition(_grid.x, _grid.y));
    node->SetName(std::move(nodeName));
    StartFrameAnimation();
}

void Entity::Hide() {
    if (node) {
        node->Destroy();
    }
}

void Entity::OnUpdate() {
    UpdateFrameAnimation(Time::DELTA, false);
}

bool Entity::Remove() {
    OnDestroy();
    MarkDead();
    return true;
}

Vec2 Entity::Position() const {
    return node ? node->WorldPosition() : Utils::GridToPosition(_grid.x, _grid.y);
}

void Entity::ChangeDirection(MoveDirection direction) {
    if (direction != MoveDirection::None && direction != _direction) {
        _direction = direction;
        UpdateSprite();
    }
}

void Entity::SetSpriteFrames(std::vector<Sprite> frames, int rows) {
    if (frames.empty() || !frames.front()) {
        Log::Error("[Entity] SetSpriteFrames null {}, configId: {}", node->Name(), _configId);
        return;
    }
    _spriteFrames = std::move(frames);
    // 16 frames in 4 rows give 4 per row; 0 rows are counted as one.
    _frameMax = static_cast<int>(_spriteFrames.size()) / std::max(rows, 1);
    if (rows == 0) {
        _direction = MoveDirection::None;
    }
    spr->SetSprite(_spriteFrames.front());
}

void Entity::UpdateSprite() {
    if (_spriteFrames.size() < 2 || !spr) {
        return;
    }
    // None and Down share row 0. Facing Right (3) with 4 frames a row and frame index 1 gives 1 +
    // 4 * 2 = 9; the remainder keeps the index inside a short sheet.
    const int row = std::max(static_cast<int>(_direction) - 1, 0);
    spr->SetSprite(_spriteFrames[(_frameIndex + _frameMax * row) % _spriteFrames.size()]);
}

void Entity::UpdateFrameAnimation(float deltaTime, bool force) {
    if (!node || _spriteFrames.size() < 2 || (_frameTimer < 0 && !force)) {
        return;
    }
    _frameTimer += deltaTime;
    if (_frameTimer >= FRAME_INTERVAL) {
        // Restarting from 0 drops the excess, so a long game frame still advances the picture by a
        // single step.
        _frameTimer = 0;
        _frameIndex = _frameIndex + 1 < _frameMax ? _frameIndex + 1 : 0;
        UpdateSprite();
    }
}

} // namespace Deepward
