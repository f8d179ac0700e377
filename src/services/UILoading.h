#pragma once

#include "platform/engine/Component.h"
#include "services/MovementLock.h"

/// The busy indicator: a spinner that blocks the screen and holds the hero until it is closed or
/// its time is up.
class UILoading : public Component {
public:
    void Show(float seconds) { timeout = seconds; }
    void Close() { GetNode().Destroy(); }

protected:
    void Awake() override { loadingImage = Get("loadingImage"); }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Handle<Node> loadingImage;
    /// Degrees a second.
    float rotateSpeed = 100;
    float timeout = 0;
    MovementLock lock24_;
    MovementLock lock50_;
};
