#pragma once

#include "platform/story/Story.h"

/// The number, from 0, of the first choice that is among `answers`; 0 when none is.
int PickAnswer(const std::vector<std::string>& choices, const std::vector<std::string>& answers);

/// Runs the blocks of a real story to their ends at once, with no screen and no pauses.
class StoryPlayer : private StoryStage {
public:
    /// `commands` must outlive the player. Questions are answered by PickAnswer.
    StoryPlayer(const std::string& folder, const StoryCommands& commands,
                std::vector<std::string> answers);

    /// Puts every variable back to its declared value.
    void Restart() { variables = declared_; }
    bool Has(const std::string& block) const { return story_.HasBlock(block); }
    /// False when the story has no such block.
    bool Run(const std::string& block);
    /// Differs, for all practical purposes, whenever a variable does.
    std::size_t Fingerprint() const;

    StoryVariables variables;

private:
    void Say(const StoryLine& line, const Action& onRead) override;
    void Choose(const StoryLine& line, const std::vector<std::string>& choices,
                const Callback<int>& onChosen) override;
    void Dismiss() override { replies_.clear(); }

    std::vector<std::string> answers_;
    std::vector<Action> replies_;
    Story story_;
    StoryVariables declared_;
};
