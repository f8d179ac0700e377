#pragma once

#include "city/windows/UIHeroSelectUI.h"

namespace Deepward {

/// A camp's free choice: among its three recruits or, while the upgrade window is open, among the
/// upgrades of one unit.
class UIHeroSelectUI_rogue : public UIHeroSelectUI {
public:
    /// Recruiting ignores the id.
    void SetHeroId(int heroId) override;

protected:
    std::string Caption(int heroId) const override;
    void Choose(int heroId) override;
};

} // namespace Deepward
