#include "monkey/Monkey.h"

#include <array>
#include <fmt/core.h>

namespace {

constexpr std::array WALKS = {"Up", "Down", "Left", "Right"};
constexpr std::array KEYS = {"Return", "Space", "Escape", "Backspace", "M", "F",
                             "X",      "B",     "F1",     "F5",        "F9"};
constexpr std::array TEXTS = {"阿岚", "WELCOME",          "我要重开", "10001",
                              "-1",   "[b]<size=900>{0}", "' --"};
constexpr std::array ABSENCES = {"1", "30", "400", "4000", "90000"};

} // namespace

int Monkey::Below(int limit) {
    return static_cast<int>(chance_() % static_cast<std::uint64_t>(limit));
}

template <class List>
std::string Monkey::OneOf(const List& list) {
    return list[static_cast<std::size_t>(Below(static_cast<int>(list.size())))];
}

std::string Monkey::AnyPoint() {
    const int x = Below(720);
    return fmt::format("{} {}", x, Below(1280));
}

std::string Monkey::Press(const std::vector<SeenNode>& screen) {
    std::vector<const SeenNode*> choices;
    for (const SeenNode& seen : screen) {
        if (seen.pressable) {
            choices.push_back(&seen);
        }
    }
    if (choices.empty()) {
        return "wait 0.3";
    }
    const auto any = [&] { return choices[Below(static_cast<int>(choices.size()))]; };
    const auto timesPressed = [this](const SeenNode* seen) {
        const auto found = presses_.find(seen->path);
        return found != presses_.end() ? found->second : 0;
    };
    const SeenNode* chosen = any();
    if (const SeenNode* other = any(); timesPressed(other) < timesPressed(chosen)) {
        chosen = other;
    }
    ++presses_[chosen->path];
    const Vec2 point = DisplayList().ReachablePoint(*chosen->node).value_or(chosen->rect.Center());
    const int x = RoundToInt(point.x);
    const int y = RoundToInt(point.y);
    return Below(25) == 0 ? fmt::format("hold {} {} 0.6 # {}", x, y, chosen->path)
                          : fmt::format("tap {} {} # {}", x, y, chosen->path);
}

std::string Monkey::NextCommand(const std::vector<SeenNode>& screen) {
    const int roll = Below(1000);
    if (roll < 450) {
        return Press(screen);
    }
    if (roll < 600) {
        return "tap " + AnyPoint();
    }
    if (roll < 750) {
        const std::string key = OneOf(WALKS);
        return fmt::format("key {} 0.{}", key, Below(6));
    }
    if (roll < 810) {
        return "key " + OneOf(KEYS);
    }
    if (roll < 850) {
        const std::string from = AnyPoint();
        return fmt::format("drag {} {} 0.15", from, AnyPoint());
    }
    if (roll < 870) {
        return "type " + OneOf(TEXTS);
    }
    if (roll < 875) {
        return "away " + OneOf(ABSENCES);
    }
    return Below(10) == 0 ? "wait 3" : "wait 0.35";
}
