#pragma once

#include "ui/bindings/City/FUIForgeAnimUI.h"

namespace Deepward {

/// The hammering before a forge. Nothing is paid or made until its countdown ends.
class UIForgeAnim : public FGUI::City::FUIForgeAnimUI {
public:
    /// Forges without the wait, and shows what was made or why nothing was.
    static void ForgeAndReveal(int blueprintId, int num);

    void Dispose() override;
    void SetBlueprint(int blueprint, float duration, int count);

private:
    void UpdateCountdown();

    int blueprintId = 0;
    float countdown = 0;
    int num = 0;
};

} // namespace Deepward
