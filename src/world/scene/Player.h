#pragma once

#include "world/scene/MoveEntity.h"

namespace Deepward {

/// The party's marker. It turns keys and taps into steps, asks the map manager for each, and fires
/// OnStepEnd when it has arrived.
class Player : public MoveEntity {
public:
    explicit Player(Cell cell) : MoveEntity(EntityType::Player, cell) {}

    void Show() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void MoveTo(Cell cell) override;

    MoveDirection FaceTo() const { return _direction; }
    /// Takes its frames from a sheet of four rows; the empty path is its usual look.
    void ChangeSprite(const std::string& sheetPath);
    /// Asks for one step towards a tap, given the offset from the marker on the screen (y down).
    void SetClickInput(float dx, float dy);

private:
    void GetInput();
    MoveDirection TakeDirection();
    void FollowPath();

    /// The input that waits for the end of the current step.
    float inputX = 0;
    float inputY = 0;
};

} // namespace Deepward
