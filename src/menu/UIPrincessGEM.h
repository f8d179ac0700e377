#pragma once

#include "platform/engine/Component.h"

/// Offers free gems for a video while the service has such an offer, and hides otherwise.
class UIPrincessGEM : public Component {
protected:
    void Awake() override;
    void Start() override { Refresh(); }
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();
    void OnGetButtonClick();
    void ShowPrincessFreeGEMCallback(bool isRewarded);

    Handle<Node> bgImage;
};
