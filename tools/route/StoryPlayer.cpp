/*
 * Runs story blocks without a player by answering each line and question itself. The story calls
 * Say and Choose, which only queue a reply, and Run works through that queue after the block has
 * started, until no reply calls for another. The story's variables live in the player, where
 * Restart can reset them and Fingerprint can sum them up.
 */
#include "route/StoryPlayer.h"

#include "platform/base/Files.h"

#include <algorithm>

namespace {

/// Comes before the story's own first line, on the same line so that errors name the right one.
constexpr const char* NO_PAUSES = "local function wait() end local function say() end ";
constexpr std::size_t HASH_PRIME = 1'099'511'628'211;

} // namespace

int PickAnswer(const std::vector<std::string>& choices, const std::vector<std::string>& answers) {
    // The order of the choices decides, not that of the answers: for choices A, B and answers B, A
    // the result is 0.
    const auto found = std::ranges::find_first_of(choices, answers);
    return found == choices.end() ? 0 : static_cast<int>(found - choices.begin());
}

StoryPlayer::StoryPlayer(const std::string& folder, const StoryCommands& commands,
                         std::vector<std::string> answers)
    : answers_(std::move(answers)),
      story_(
          [folder](const std::string& chapter) {
              return NO_PAUSES + Files::Read(folder + "/" + chapter + ".lua");
          },
          variables, commands, *this),
      declared_(variables) {}

bool StoryPlayer::Run(const std::string& block) {
    if (!story_.HasBlock(block)) {
        return false;
    }
    story_.ExecuteBlock(block, {});
    while (!replies_.empty()) {
        // Taken out before it is called, because a reply may queue further ones or clear the queue
        // through Dismiss.
        const Action reply = replies_.front();
        replies_.erase(replies_.begin());
        reply();
    }
    return true;
}

std::size_t StoryPlayer::Fingerprint() const {
    std::size_t hash = 0;
    for (const auto& [name, variable] : variables.AllVariables()) {
        // Multiplying after each value makes the order count, so two variables that swap values
        // change the result. Names are not hashed.
        hash = (hash ^ std::hash<StoryValue>()(variable.value)) * HASH_PRIME;
    }
    return hash;
}

void StoryPlayer::Say(const StoryLine&, const Action& onRead) {
    replies_.push_back(onRead);
}

void StoryPlayer::Choose(const StoryLine&, const std::vector<std::string>& choices,
                         const Callback<int>& onChosen) {
    // The answer is picked now, so the reply need not keep the list of choices.
    replies_.emplace_back(Unowned,
                          [onChosen, answer = PickAnswer(choices, answers_)] { onChosen(answer); });
}
