/*
 * Links buttons for the arrow keys and, late in each frame, puts a strayed focus back. The enabled
 * keepers share one list, and only its last entry acts. Callers fill the buttons, group them, then
 * select one.
 */
#include "tower/widgets/HoldFocus.h"

#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace {

// In order of enabling. When the last one is disabled, the keeper before it takes over again.
std::vector<Handle<HoldFocus>> enabledKeepers;

void ScrollIntoView(const Node& node) {
    // Walks up through all ancestors, so that nested scroll views each bring the node into view.
    for (Handle<Node> outer = node.Parent(); outer; outer = outer->Parent()) {
        if (const auto scroll = outer.As<ScrollView>()) {
            scroll->ScrollIntoView(node);
        }
    }
}

} // namespace

void HoldFocus::GroupButtons(int columns) const {
    const auto at = [this](int index) {
        return index >= 0 && index < std::ssize(buttons) ? buttons[index] : nullptr;
    };
    for (int i = 0; i < std::ssize(buttons); ++i) {
        // With 5 buttons in 2 columns, button 3 has 1 above and 2 to its left. Below would be 5,
        // which does not exist, and (3 + 1) % 2 is 0, so nothing lies to its right.
        buttons[i]->neighbours = {.up = at(i - columns),
                                  .down = at(i + columns),
                                  .left = i % columns > 0 ? at(i - 1) : nullptr,
                                  .right = (i + 1) % columns > 0 ? at(i + 1) : nullptr};
    }
}

void HoldFocus::GroupRows(const std::vector<Row>& rows) {
    buttons.clear();
    for (int r = 0; r < std::ssize(rows); ++r) {
        const Row& row = rows[r];
        for (int i = 0; i < std::ssize(row); ++i) {
            const auto inRow = [&](int other) -> Handle<Button> {
                const bool exists = other >= 0 && other < std::ssize(rows);
                // Scales the position by the row lengths, rounding down: from a row of 4 to a row
                // of 2, button 1 leads to 1 * 2 / 4 = 0 and button 3 to 3 * 2 / 4 = 1.
                return exists ? rows[other][i * rows[other].size() / row.size()] : nullptr;
            };
            row[i]->neighbours = {.up = inRow(r - 1),
                                  .down = inRow(r + 1),
                                  .left = i > 0 ? row[i - 1] : nullptr,
                                  .right = i + 1 < std::ssize(row) ? row[i + 1] : nullptr};
            buttons.push_back(row[i]);
        }
    }
}

void HoldFocus::Select(Handle<Button> button) {
    selectedButton = button;
    Focus::Select(button);
    if (button) {
        ScrollIntoView(*button);
    }
}

void HoldFocus::OnEnable() {
    enabledKeepers.emplace_back(this);
}

void HoldFocus::OnDisable() {
    std::erase(enabledKeepers, Handle(this));
}

void HoldFocus::SelectFirstShown() {
    const auto first =
        std::ranges::find_if(buttons, [](const auto& one) { return one && one->IsShown(); });
    Select(first == buttons.end() ? nullptr : *first);
}

void HoldFocus::LateUpdate() {
    if (buttons.empty() || enabledKeepers.back().Get() != this) {
        return;
    }
    const Handle<Button> selected = Focus::Selected();
    // A move to another of these buttons, by arrow or otherwise, is accepted and scrolled to. A
    // focus anywhere else is pulled back below.
    if (selected != selectedButton && std::ranges::find(buttons, selected) != buttons.end()) {
        Select(selected);
    } else if (selectedButton && !selectedButton->IsShown()) {
        // No arrow leads away from a button that cannot be seen.
        SelectFirstShown();
    } else {
        Focus::Select(selectedButton);
    }
}
