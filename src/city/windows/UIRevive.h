#pragma once

#include "ui/bindings/City/FUIReviveUI.h"

namespace Deepward {

/// Revives or buries one dead unit of a hero.
class UIRevive : public FGUI::City::FUIReviveUI {
public:
    void Awake(Handle<Node> go) override;

    void SetHeroId(int id);

private:
    void OnReviveBtnClick();
    void OnBuryBtnClick();
    void Bury();

    int heroId = 0;
};

} // namespace Deepward
