#pragma once

#include "ui/bindings/City/FUIIntroductoryUI.h"

namespace Deepward {

/// A help text under a title.
class UIIntroductory : public FGUI::City::FUIIntroductoryUI {
public:
    void Awake(Handle<Node> go) override;

    void SetIntroductory(const std::string& title, const std::string& intro);
};

} // namespace Deepward
