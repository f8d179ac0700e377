#pragma once

#include "ui/bindings/City/FUIRecuitUI.h"

namespace Deepward {

/// Presents one kind of hero and recruits a unit of it, or trains one up from its predecessor.
class UIRecuit : public FGUI::City::FUIRecuitUI {
public:
    /// The items that one unit costs, in words; empty for a hero who is free.
    static std::string CostText(int heroId);

    void Awake(Handle<Node> go) override;

    virtual void SetHeroId(int id);

protected:
    /// Shows the hero, as one to be trained or as one to be recruited.
    void Present(int id, bool training);
    virtual void OnConfirmBtnClick();

    int heroId = 0;

private:
    void OnMaskClick();
};

} // namespace Deepward
