#pragma once

#include "platform/engine/Component.h"

/// Opens the link of its label that is clicked in the browser.
class TextMeshClickText : public Component {
protected:
    void Awake() override;

private:
    void OnPointerClick();
};
