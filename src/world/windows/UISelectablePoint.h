#pragma once

#include "ui/bindings/City/FUISelectablePointUI.h"

namespace Deepward {

/// One page of a point that offers choices: the tree that resets the role's attribute points, or a
/// series of bosses. It holds the party while it is open.
class UISelectablePoint : public FGUI::City::FUISelectablePointUI {
public:
    void Awake(Handle<Node> go) override;
    void Dispose() override;

    /// Builds the page of that depth, from 0.
    void Select(int page);

private:
    void ShowTree(const std::string& name);
    void ShowSeries();
    Node& AddOption(const std::string& caption, const Action& action);
    void NextPage();
    void ResetPoints();
    void Choose(int pointId);
    void Close();

    int depth = 0;
};

} // namespace Deepward
