#pragma once

#include "platform/engine/Component.h"

class AnimaColorA;

/// Opens and closes the fading panel below it that `panelBg` names. Buttons reach it by the
/// messages "OnClick_BtnOpenBg" and "OnClick_BtnCloseBg".
class ChangeColorControl : public Component {
public:
    void Configure(const Element& element) override;
    void OnClick_BtnOpenBg();
    void OnClick_BtnCloseBg();

protected:
    void Start() override;

private:
    void OpenOver();
    void CloseOver();

    Handle<AnimaColorA> panelBg;
};
