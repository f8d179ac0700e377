#pragma once

#include "ui/bindings/City/FUIDarkUI.h"

namespace Deepward {

/// To black, from black, or there and back.
enum class DarkType { In = 1, Out = 2, InOut = 3 };

/// A fade to or from black that calls back at its darkest moment and closes itself at its end.
/// Music and sounds fade with it.
class UIDark : public FGUI::City::FUIDarkUI {
public:
    void Awake(Handle<Node> go) override;

    /// `rampTime` is the length of each ramp within the `totalTime`.
    void StartDarkTransition(DarkType kind, float totalTime, float rampTime, const Action& onDark,
                             const Action& onEnd);
    /// Half a second for In and Out; any other kind is an InOut of one second.
    void StartDarkTransition(DarkType kind, const Action& onDark, const Action& onEnd = nullptr);
    void StartDarkTransition(const Action& onDark, const Action& onEnd = nullptr);

private:
    void UpdateDarkTransition();
    float Opacity() const;
    bool HasReachedDark() const;

    DarkType type = DarkType::InOut;
    float duration = 0;
    float alphaTime = 0;
    float timer = 0;
    Action callback;
    Action callback2;
    bool executed = false;
};

} // namespace Deepward
