#pragma once

#include "city/windows/UIRecuit.h"

namespace Deepward {

/// Presents one unit at a camp and recruits it or, while the upgrade window is open, trains the
/// chosen unit into it. Either uses the camp up.
class UIRecuit_rogue : public UIRecuit {
public:
    void Awake(Handle<Node> go) override;
    void SetHeroId(int id) override;

protected:
    void OnConfirmBtnClick() override;
};

} // namespace Deepward
