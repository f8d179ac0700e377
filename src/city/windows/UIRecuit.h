#pragma once

#include "ui/bindings/City/FUIRecuitUI.h"

namespace Deepward {

/// Presents one kind of hero and recruits a unit of it, or trains one up from its predecessor.
class UIRecuit : public FGUI::City::FUIRecuitUI {
public:
    /// The items that one unit costs, in words.
    static std::string CostText(int heroId);
    /// Fills the window's content, which the trial's recruitment shares.
    static void Present(FGUI::City::FUIRecuitCom& content, int heroId);

    void Awake(Handle<Node> go) override;

    void SetHeroId(int id);

private:
    void OnConfirmBtnClick();
    void OnMaskClick();

    int heroId = 0;
};

} // namespace Deepward
