#pragma once

#include "platform/base/Callback.h"

/// The changes of screen between the city, the trial's map and the end of a run.
namespace Deepward::TrialFlow {

/// The city's trial button: settles a forced quit, resumes a run, or asks for a difficulty.
void EnterFromCity();
/// Takes the mask off the city again.
void StayInCity();
void StartRun(int difficulty);

/// Gives the map back to the player after a room.
void ReturnToMap();
/// In the dark after a won fight. `winRoom` is the room's own handler.
void ContinueAfterVictory(const Action& winRoom);
/// Clears the map away. A run that has not ended can be resumed.
void ReturnToCity();

} // namespace Deepward::TrialFlow
