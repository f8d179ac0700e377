#pragma once

/// What the hero's tools do where he stands. One that can do nothing says why, and those that
/// are used up then give false.
namespace Ashgrove_Tools {

bool OpenYellowDoors();
/// Removes the brick walls next to the hero.
bool Dig();
/// Removes every brick wall of the floor.
bool Quake();
void CoolLava();
bool Bomb();
bool DrinkHolyWater();

/// To the opposite cell of this floor.
bool MirrorJump();
/// To the same cell of the next floor.
bool JumpUp();
bool JumpDown();
void OpenFlight();

} // namespace Ashgrove_Tools
