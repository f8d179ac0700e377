#pragma once

#include "platform/engine/Component.h"

/// A page switch of a component. What a page shows, moves or plays is said in the layout.
class Controller : public Component {
public:
    /// The controller of that name on a node, or none.
    static Handle<Controller> Find(const Node& node, std::string_view name);
    /// The same, but a missing one throws.
    static Controller& Of(const Node& node, std::string_view name);

    Event<> onChanged;

    int SelectedIndex() const { return selected_; }
    /// Throws on a page that it does not have.
    void SetSelectedIndex(int page);

    void Configure(const Element& element) override;

private:
    std::string name_;
    int selected_ = 0;
    int pageCount_ = 2;
    std::vector<std::pair<int, std::string>> transitionsByPage_;
};
