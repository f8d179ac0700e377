#pragma once

#include "platform/engine/Component.h"

class Button;

/// A panel of the trial: it fades in when shown and out when hidden.
class PanelBase : public Component {
public:
    virtual void ShowMe();
    /// Calls back once the panel is transparent.
    virtual void HideMe(const Action& callBack);
    /// A suspended panel stays open, but is neither seen nor clicked. It fades in again afterwards.
    void SetHideHalf(bool suspended);

protected:
    void Update() override;

    /// Gives the button of that name its action.
    template <class T>
    Button& Bind(const char* name, void (T::*action)()) {
        return Bind(name, {static_cast<T*>(this), action});
    }
    Button& Bind(const char* name, const Action& action);

private:
    /// Opacity gained or lost in a second.
    static constexpr float showSpeed = 4;

    bool isShow = false;
    bool isHideHalf = false;
    Action hideCallBack;
};
