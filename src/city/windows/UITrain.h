#pragma once

#include "ui/bindings/City/FUITrainUI.h"

namespace Deepward {

/// The training camp: the heroes in the city, from which the player recruits and upgrades.
class UITrain : public FGUI::City::FUITrainUI {
public:
    static constexpr int DEFAULT_RECRUIT = 10000;

    void Awake(Handle<Node> go) override;

private:
    void AddCom(int heroId);
    void RefreshCom(int heroId);
    void OnRecuit(int heroId);
};

} // namespace Deepward
