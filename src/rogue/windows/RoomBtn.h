#pragma once

#include "platform/engine/Component.h"

namespace Deepward {

/// Makes a room that can be clicked swell and shrink.
class RoomBtn : public Component {
public:
    /// The boss's room is four times as large, and swells by no more than the others.
    void Enlarge();
    void AddChangeZoom();
    void CloseChangeZoom();

protected:
    void OnDisable() override { CloseChangeZoom(); }

private:
    void GlowUp();
    void Narrow();
    void Approach(float target);
    void SetZoom(float zoom);

    /// What the room's size adds to its zoom.
    float temp = 0;
    float zoom_ = 1;
};

} // namespace Deepward
