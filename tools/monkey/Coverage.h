#pragma once

#include "driver/ScreenReader.h"
#include "monkey/Situation.h"

#include <iosfwd>
#include <map>
#include <set>

/// What a sitting has reached: the windows it saw and pressed in, and how deep into a trial run it
/// went, so that a hunt can show where its random player has been.
class Coverage {
public:
    /// The name of the window that the node at this path lies in, or the empty text when the path
    /// is not inside a window.
    static std::string WindowOf(std::string_view path);

    /// Call it before every action.
    void Look(const Situation& now, const std::vector<SeenNode>& screen);
    /// One line a fact: "seen 1 WINDOW", "pressed N WINDOW" from the counts of presses by path,
    /// and "trial LEVEL deepest", where the level counts on through the layers.
    void Print(std::ostream& out, const std::map<std::string, int>& presses) const;

private:
    std::set<std::string> seen_;
    int deepestLevel_ = 0;
};
