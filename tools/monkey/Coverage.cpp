/*
 * Sorts node paths by the window they lie in, and gathers the windows seen and the deepest trial
 * level. Look() adds to both over a sitting; Print() writes them out, along with press counts that
 * the caller has kept by path.
 */
#include "monkey/Coverage.h"

#include "rogue/TrialMap.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace {

/// The nodes that hold windows rather than being one: the roots of the main game, of the towers and
/// of the trial's panels, and the main game's layers.
constexpr std::array HOLDERS = {"UIRoot", "UIManager", "Canvas_rogue", "BackGround",
                                "Panel",  "Window",    "Tips",         "Top"};

} // namespace

// Takes the first part of the path that is not a holder: "UIRoot/Window/ShopPanel/Close" gives
// "ShopPanel". Names are compared whole, so "Panel" is skipped but "ShopPanel" is not.
std::string Coverage::WindowOf(std::string_view path) {
    std::size_t start = 0;
    while (start < path.size()) {
        // Without a further slash, find() gives npos, and the minimum turns that into the path's
        // end.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        if (std::ranges::find(HOLDERS, name) == HOLDERS.end()) {
            return std::string(name);
        }
        start = end + 1;
    }
    return "";
}

void Coverage::Look(const Situation& now, const std::vector<SeenNode>& screen) {
    for (const SeenNode& seen : screen) {
        if (std::string window = WindowOf(seen.path); !window.empty()) {
            seen_.insert(std::move(window));
        }
    }
    if (now.trialLevel > 0) {
        // Layers count from 1, so level 4 of layer 3 is two full layers plus 4.
        const int level = (now.trialLayer - 1) * Deepward::TrialMap::MAX_LEVEL + now.trialLevel;
        deepestLevel_ = std::max(deepestLevel_, level);
    }
}

void Coverage::Print(std::ostream& out, const std::map<std::string, int>& presses) const {
    for (const std::string& window : seen_) {
        out << "seen 1 " << window << '\n';
    }
    std::map<std::string, int> pressed;
    for (const auto& [path, count] : presses) {
        // Paths in one window add up; those in none share the empty key.
        pressed[WindowOf(path)] += count;
    }
    for (const auto& [window, count] : pressed) {
        out << "pressed " << count << ' ' << (window.empty() ? "(no window)" : window) << '\n';
    }
    if (deepestLevel_ > 0) {
        out << "trial " << deepestLevel_ << " deepest\n";
    }
}
