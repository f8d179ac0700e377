/*
 * Makes up driver commands by chance, from the situation and the nodes on the screen. NextAction
 * either moves about the ground or asks AnyInput, which mostly goes on to Press, where Choose
 * settles the node. Press counts what it picks in presses_ and Choose reads those counts, so play
 * spreads to nodes pressed less. All chance comes from chance_ through Below, so adding, dropping
 * or reordering a draw changes what a seed plays from there on.
 */
#include "monkey/Monkey.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Stage.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace {

constexpr std::array WALKS = {"Up", "Down", "Left", "Right"};
constexpr std::array KEYS = {"Return", "Space", "Escape", "Backspace", "M", "F",
                             "X",      "B",     "F1",     "F5",        "F9"};
constexpr std::array TEXTS = {"阿岚", "WELCOME",          "我要重开", "10001",
                              "-1",   "[b]<size=900>{0}", "' --"};
constexpr std::array ABSENCES = {"1", "30", "400", "4000", "90000"};
constexpr std::array EXITS = {"MainMenuButton", "QuitButton", "quitBtn",  "restartBtn",
                              "exitBtn",        "endBtn",     "escapeBtn"};
constexpr int BOARD_CELLS = 11;
constexpr int STEPS_PER_GOAL = 8;
/// One press in so many may be of a button that leaves.
constexpr int CHANCES_TO_STAY = 10;
constexpr int TRIAL_CHANCES_TO_STAY = 60;

// Gives nothing for a place outside the 720 by 1280 screen, so it serves both as a test and as the
// source of a tap's coordinates.
std::optional<Vec2> PlaceOnScreen(const Node& object) {
    const Vec2 place = Camera::Main()->WorldToScreen(object.WorldPosition());
    return Rect{0, 0, 720, 1280}.Contains(place) ? std::optional(place) : std::nullopt;
}

// The search does not go below a Point_ node, whether that node is on the screen or not.
void CollectPoints(const Node& parent, std::vector<Handle<Node>>& points) {
    for (const Handle<Node>& child : parent.Children()) {
        if (!child->Name().starts_with("Point_")) {
            CollectPoints(*child, points);
        } else if (PlaceOnScreen(*child)) {
            points.push_back(child);
        }
    }
}

std::string Rounded(Vec2 point) {
    return fmt::format("{} {}", RoundToInt(point.x), RoundToInt(point.y));
}

} // namespace

// Gives 0 to limit - 1, so Below(5) < 3 holds three times in five. The limit must be above 0,
// which means that OneOf needs a list with something in it.
int Monkey::Below(int limit) {
    return static_cast<int>(chance_() % static_cast<std::uint64_t>(limit));
}

template <class List>
auto Monkey::OneOf(const List& list) {
    return list[static_cast<std::size_t>(Below(static_cast<int>(list.size())))];
}

std::vector<std::string> Monkey::NextAction(const Situation& now,
                                            const std::vector<SeenNode>& screen) {
    if (now.ground != Situation::Ground::None && !now.held && Below(5) < 3) {
        if (now.ground == Situation::Ground::WorldMap) {
            return {StepOnMap(), "wait 0.3"};
        }
        // The column is drawn in a statement of its own, because the order in which a call's
        // arguments are evaluated is unspecified, and one seed could play differently under
        // another compiler.
        const int column = Below(BOARD_CELLS);
        return {fmt::format("cell {} {}", column, Below(BOARD_CELLS)),
                Below(4) == 0 ? "wait 0.6" : "wait 0.05"};
    }
    std::vector<std::string> action{AnyInput(now, screen)};
    if (Below(8) == 0) {
        action.emplace_back(Below(10) == 0 ? "wait 3" : "wait 0.35");
    }
    return action;
}

std::string Monkey::AnyPoint() {
    const int x = Below(720);
    return fmt::format("{} {}", x, Below(1280));
}

std::string Monkey::AnyInput(const Situation& now, const std::vector<SeenNode>& screen) {
    // Each limit below is a running sum of shares: 620 to 769 taps a random point, 15 percent, and
    // 995 to 999 goes away, half a percent.
    const int roll = Below(1000);
    if (roll < 620) {
        return Press(now, screen);
    }
    if (roll < 770) {
        return "tap " + AnyPoint();
    }
    if (roll < 860) {
        const char* key = OneOf(WALKS);
        return fmt::format("key {} 0.{}", key, Below(4));
    }
    if (roll < 930) {
        return fmt::format("key {}", OneOf(KEYS));
    }
    if (roll < 970) {
        const std::string from = AnyPoint();
        return fmt::format("drag {} {} 0.15", from, AnyPoint());
    }
    if (roll < 995) {
        return fmt::format("type {}", OneOf(TEXTS));
    }
    return fmt::format("away {}", OneOf(ABSENCES));
}

const SeenNode* Monkey::Choose(const Situation& now, const std::vector<SeenNode>& screen) {
    // A trial run ends at its exits, and one that ends at once never reaches its later levels.
    const bool mayLeave = Below(now.trialLevel > 0 ? TRIAL_CHANCES_TO_STAY : CHANCES_TO_STAY) == 0;
    std::vector<const SeenNode*> choices;
    for (const SeenNode& seen : screen) {
        const std::string& name = seen.node->Name();
        const bool leadsOn =
            (!name.empty() && std::ranges::find(waysBack_, name) != waysBack_.end()) ||
            name.starts_with("Room_");
        // The first such node is taken in half of the calls, and a second one is tossed for only
        // if the first lost. A loser can still be picked from the choices.
        if (seen.pressable && leadsOn && Below(2) == 0) {
            return &seen;
        }
        // When leaving is ruled out and only exits can be pressed, the choices stay empty and
        // Press holds a random point instead.
        if (seen.pressable && (mayLeave || std::ranges::find(EXITS, name) == EXITS.end())) {
            choices.push_back(&seen);
        }
    }
    if (choices.empty()) {
        return nullptr;
    }
    const auto timesPressed = [this](const SeenNode* seen) {
        const auto found = presses_.find(seen->path);
        return found != presses_.end() ? found->second : 0;
    };
    // Of two random picks the less pressed wins, and a tie goes to the first: with 7 and 2 presses
    // the second is taken.
    const SeenNode* first = OneOf(choices);
    const SeenNode* second = OneOf(choices);
    return timesPressed(second) < timesPressed(first) ? second : first;
}

std::string Monkey::Press(const Situation& now, const std::vector<SeenNode>& screen) {
    const SeenNode* chosen = Choose(now, screen);
    if (chosen == nullptr) {
        return "hold " + AnyPoint() + " 0.3";
    }
    ++presses_[chosen->path];
    const std::string point =
        Rounded(DisplayList().ReachablePoint(*chosen->node).value_or(chosen->rect.Center()));
    return Below(25) == 0 ? fmt::format("hold {} 0.6 # {}", point, chosen->path)
                          : fmt::format("tap {} # {}", point, chosen->path);
}

std::string Monkey::StepOnMap() {
    // A new goal is drawn when there is none, when it has left the screen, or one time in eight.
    // Either way the goal used below has just been found on the screen, so its place can be
    // dereferenced.
    if (!goal_ || !PlaceOnScreen(*goal_) || Below(STEPS_PER_GOAL) == 0) {
        std::vector<Handle<Node>> points;
        CollectPoints(Stage::World(), points);
        goal_ = points.empty() ? nullptr : OneOf(points);
    }
    return goal_ ? fmt::format("tap {} # {}", Rounded(*PlaceOnScreen(*goal_)), goal_->Name())
                 : fmt::format("key {}", OneOf(WALKS));
}
