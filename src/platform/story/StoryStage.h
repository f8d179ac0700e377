#pragma once

#include "platform/base/Callback.h"

#include <string>
#include <vector>

/// One thing said. Narration has no speaker and no portrait.
struct StoryLine {
    std::string speaker;
    std::string portrait;
    std::string text;
};

/// Where a story meets the player. Each request is answered once, and never before it returns.
class StoryStage {
public:
    static constexpr int MAX_CHOICES = 5;

    virtual ~StoryStage() = default;

    virtual void Say(const StoryLine& line, const Action& onRead) = 0;
    /// Offers choices under a line; the answer counts from 0.
    virtual void Choose(const StoryLine& line, const std::vector<std::string>& choices,
                        const Callback<int>& onChosen) = 0;
    /// Drops every request that is still unanswered.
    virtual void Dismiss() = 0;
};
