/*
 * Gathers the node names from all layouts in the active manifest into one set, then looks up each
 * way back in it and fails on the first that is missing.
 */
#include "monkey/WaysBack.h"

#include "platform/base/Error.h"
#include "platform/engine/Element.h"
#include "platform/engine/Templates.h"
#include "platform/package/Assets.h"
#include "platform/package/ResourcePackage.h"

#include <algorithm>
#include <array>
#include <set>

namespace {

/// The files of scenes and templates, and those of the main game's UI packages.
constexpr std::array LAYOUT_ENDINGS = {".xml", "_fui.bytes"};

// An element that makes no node is passed over, but its children are still searched, since nodes
// may lie below it.
void CollectNames(const Element& element, std::set<std::string, std::less<>>& names) {
    if (Templates::MakesNode(element.tag) && element.Has("name")) {
        names.insert(element.Text("name"));
    }
    for (const auto& child : element.children) {
        CollectNames(*child, names);
    }
}

std::set<std::string, std::less<>> LayoutNodeNames() {
    std::set<std::string, std::less<>> names;
    for (const auto& [location, file] : ResourcePackage::Default().ActiveManifest().files) {
        if (std::ranges::any_of(LAYOUT_ENDINGS,
                                [&](const char* end) { return location.ends_with(end); })) {
            CollectNames(*Element::Parse(Assets::Read(location)), names);
        }
    }
    return names;
}

} // namespace

void CheckWaysBack(const std::vector<std::string>& waysBack) {
    // Without names to check, no layout is read or parsed.
    if (waysBack.empty()) {
        return;
    }
    const std::set<std::string, std::less<>> names = LayoutNodeNames();
    for (const std::string& name : waysBack) {
        // The match is exact: a layout's \"MainMenuButton\" does not vouch for \"MainMenu\". An
        // empty name is refused even if a layout has one, as Choose skips nodes without a name.
        if (name.empty() || !names.contains(name)) {
            Fail("the way back \"{}\" is the name of no node in the game's layouts", name);
        }
    }
}
