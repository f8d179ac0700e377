#pragma once

#include "rogue/TrialMap.h"

/// The moves of a trial run, on the state in Explore_rougeManager. They need no screen:
///
///     Start, then for each layer LoadMap; Enter one of OpenRooms; fight and WinFight, or
///     OpenChest, or use the camp and Pass; after the boss NextLayer, or Complete on the last.
///     Explore_rougeManager::GameEnd pays out, however the run ended.
namespace Deepward::TrialRun {

inline constexpr int LAYER_COUNT = 3;

/// How the party left a room that it has won. The numbers are saved.
enum class Mark { None = 0, WentLeft = 1, WentRight = 2, Standing = 3 };

bool IsUnlocked(int difficulty);
void Start(int difficulty);
/// The current layer's map. A layer without a seed gets one.
TrialMap LoadMap();

Mark MarkOf(const TrialRoom& room);
/// The room won last; null before the first.
const TrialRoom* Standing(const TrialMap& map);
/// The rooms that may be entered next, from the left.
std::vector<const TrialRoom*> OpenRooms(const TrialMap& map);

/// Nothing of it lasts until the room is passed, so a restart offers the same rooms again.
void Enter(const TrialRoom& room);
/// Passes the chest's room as it pays, so that no save holds the coins and the chest still shut.
/// Returns the coins found.
int OpenChest(const TrialMap& map, const TrialRoom& chest);
/// Records the room and the way to it, once. The boss's room leaves no mark. A chest or a camp
/// is passed as soon as it has given what it holds, and again, to no effect, when it is left.
void Pass(const TrialMap& map, const TrialRoom& room);
/// Passes the room and adds its earnings to the run's.
void WinFight(const TrialMap& map, const TrialRoom& room);

bool IsOnLastLayer();
void NextLayer();
/// The last boss is beaten: this may open the next difficulty.
void Complete();
/// Back to the city, where battles and bread are the expedition's again. The run stays as it is.
void Leave();

/// The names of the run's analytics events: `outcome` at the room entered last, or for the whole.
std::string RoomEvent(const std::string& outcome);
std::string RunEvent(const std::string& outcome);
std::string StartEvent();

} // namespace Deepward::TrialRun
