#pragma once

#include "ui/bindings/Tutorial/FUITutorialUI.h"

namespace Deepward {

/// The screen over the tutorial's room. It starts the story, and its menu leaves the main game.
class UITutorial : public FGUI::Tutorial::FUITutorialUI {
public:
    void Awake(Handle<Node> go) override;

private:
    void OnMenuBtnClick();
};

} // namespace Deepward
