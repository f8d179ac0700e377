#pragma once

#include "services/MovementLock.h"
#include "services/UIPopup.h"

class TextInput;

/// The game's own real-name form. It closes only once the service has accepted the player.
class UIIdCardVerify : public UIPopup {
public:
    void SetCloseCallback(const Action& action) { closeCallback = action; }
    void OnClickCommit();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { lock_.Release(); }

private:
    void OnVerified();
    void ClearWaiting() { waiting = false; }
    void Close();

    Handle<TextInput> nameInput;
    Handle<TextInput> idCardInput;
    Action closeCallback;
    bool waiting = false;
    MovementLock lock_;
};
