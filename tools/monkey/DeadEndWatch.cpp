#include "monkey/DeadEndWatch.h"

#include "platform/base/Error.h"
#include "platform/base/Files.h"

namespace {

/// For what ends by itself. An action takes about a fifth of a second.
constexpr int MOST_WAITING = 400;
/// For what ends when the player has found the way out of a few windows.
constexpr int MOST_FUMBLING = 600;
/// For what ends when a dungeon has been fought through, or a walk has led somewhere.
constexpr int MOST_WANDERING = 1500;

} // namespace

void DeadEndWatch::Look(const Situation& now, const std::vector<SeenNode>& screen) {
    std::string choices;
    for (const SeenNode& seen : screen) {
        choices += seen.pressable ? seen.path + '\n' : "";
    }
    const bool onBoard = now.ground == Situation::Ground::TowerBoard;
    const bool onMap = now.ground == Situation::Ground::WorldMap;
    const bool mapIsBare = onMap && choices.find("/WorldUI/") != std::string::npos;

    Limit("the hero is held", onBoard && now.held, MOST_FUMBLING);
    Limit("the party is held", onMap && now.held, MOST_WANDERING);
    Limit("the party is held with no window open", mapIsBare && now.held, MOST_WAITING / 4);
    Limit("a spinner turns", now.spinning, MOST_WAITING);
    Limit("a mask covers everything", choices.empty(), MOST_WAITING);
    Limit("the autosave rests", !now.autosave.empty() && IsUnwritten(now.autosave), MOST_WAITING);
    Limit("the same things can be pressed", choices == choices_, MOST_WANDERING);
    choices_ = std::move(choices);
}

void DeadEndWatch::Limit(const std::string& complaint, bool holds, int mostActions) {
    int& streak = streaks_[complaint];
    streak = holds ? streak + 1 : 0;
    if (streak > mostActions) {
        Fail("for {} actions {}; these can be pressed:\n{}", mostActions, complaint, choices_);
    }
}

bool DeadEndWatch::IsUnwritten(const std::string& file) {
    const DateTime written = Files::Exists(file) ? Files::ModifiedTime(file) : DateTime();
    return written == std::exchange(lastWritten_, written);
}
