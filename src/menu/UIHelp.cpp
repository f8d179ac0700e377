/*
 * Shows a tower's help one page at a time. ShowMenu serves both the first display and the links
 * exposed to the window, and an unknown name is logged and leaves the current page up.
 */
#include "menu/UIHelp.h"

#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "tower/widgets/TowerUi.h"

void UIHelp::Open(const std::string& game) {
    TowerUi::Open(game == "50" ? "Prefabs_50/UI/Help" : "Prefabs/UI/Help");
}

void UIHelp::Start() {
    Expose("ShowMenu", &UIHelp::ShowMenu);
    Expose("Close", Action(this, [this] { CloseNow(); }));
    ShowMenu(GetNode().ChildAt(0).Name());
    HidePad();
    HoldHero();
}

void UIHelp::ShowMenu(const std::string& name) {
    const Handle<Node> page = GetNode().Find(name);
    if (!page) {
        Log::Error("{} Not Exists", name);
        return;
    }
    for (const Handle<Node>& child : GetNode().Children()) {
        // Children with other names, such as a frame or close button, keep their state.
        if (child->Name().starts_with("Menu")) {
            child->SetActive(child == page);
        }
    }
    FocusOn(ButtonsIn(page->Get("Links")), 2, page->FindDeep("NextButton").As<Button>());
}
