#pragma once

#include "ui/bindings/City/FUIGenUI.h"

namespace Deepward {

/// Every arena of every map, with the time until it can be fought again.
class UIGen : public FGUI::City::FUIGenUI {
public:
    void Awake(Handle<Node> go) override;

private:
    struct Countdown {
        Handle<Label> valueText;
        /// A float would lose much of a frame beside several hours.
        double seconds = 0;
    };

    void AddArena(int mapId, int pointId, Cell cell);
    void OnUpdate();
    void OnGamePause(bool paused, float seconds);
    void CountDown(float seconds);

    std::vector<Countdown> countdowns_;
};

} // namespace Deepward
