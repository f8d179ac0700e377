#pragma once

#include "driver/ScreenReader.h"
#include "monkey/Situation.h"
#include "platform/base/DateTime.h"

#include <map>

/// Notices a state that is in order for a while, but has outlasted too many actions in a row.
class DeadEndWatch {
public:
    /// Call it before every action. Throws at a dead end.
    void Look(const Situation& now, const std::vector<SeenNode>& screen);

private:
    void Limit(const std::string& complaint, bool holds, int mostActions);
    bool IsUnwritten(const std::string& file);

    std::map<std::string, int> streaks_;
    std::string choices_;
    DateTime lastWritten_;
};
