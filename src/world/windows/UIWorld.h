#pragma once

#include "ui/bindings/City/FUIWorldUI.h"

namespace Deepward {

/// The screen over the world map. It passes taps on to the party, opens the window of each point
/// that it enters, and hands over to the city when it comes home.
class UIWorld : public FGUI::City::FUIWorldUI {
public:
    void Awake(Handle<Node> go) override;

    /// Takes the party, behind the travel screen, to the centre of another unlocked map.
    static void TravelTo(int mapId, const Action& onArrival);
    /// Everything that depends on which map the party is on.
    void RefreshMap();
    void RefreshExplorationCom();
    void RefreshBanner();
    /// The tutorial's hint at where to tap.
    void ShowFinger(bool shown);

private:
    void BindButtons();
    void Listen();
    void RefreshBagCom();
    void RefreshTeamCom();
    void RefreshReturnCom();
    void RefreshFood();
    void RefreshEnergy();
    void OnMapTap();
    void OnCarryChange(int itemId);
    void OnItemChange(int itemId);
    void OnPointCapture(int /*pointId*/) { RefreshExplorationCom(); }
    void OnPointEntry();
    void OnStarveToDeath();
    void OnAccessCity(bool citin, bool alive);
    void ShowCity(bool alive);
};

} // namespace Deepward
