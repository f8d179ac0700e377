#pragma once

#include "platform/engine/Component.h"

/// Fades its node in, by default whenever it is enabled, and out.
class AnimaColorA : public Component {
public:
    Event<> onOpen;
    Event<> onClose;

    void Configure(const Element& element) override;
    void ColorAnimaOpen() { Fade(0, 1, onOpen); }
    void ColorAnimaClose() { Fade(1, 0, onClose); }

protected:
    void OnEnable() override;

private:
    void Fade(float from, float to, const Event<>& onEnd);

    bool isOpenAnima = true;
    /// Opacity a second.
    float animaSpeed = 1;
};
