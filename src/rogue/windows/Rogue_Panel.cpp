/*
 * Shows the difficulty and layer of the run and opens the quit question.
 */
#include "rogue/windows/Rogue_Panel.h"

#include "config/DBManager.h"
#include "config/RogueDiffcultDBManager.h"
#include "platform/ui/Button.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/GlobalInfo.h"
#include "rogue/windows/PanelRegistry.h"
#include "rogue/windows/QuitTipTPanel.h"

namespace Deepward {

void Rogue_Panel::Awake() {
    // Bound in Awake, because StartRun calls HideMe_m as soon as the panel is shown, and that uses
    // exitBtn.
    exitBtn = Bind("exitBtn", &Rogue_Panel::OnExitBtnClick);
}

void Rogue_Panel::RefreshInfo() {
    const auto& run = Explore_rougeManager::Instance();
    Get<Label>("layerInfo")
        .SetText("-" + DB().RogueDiffcultDB->GetDiffcultName(run.difficulty) + "-" +
                 std::to_string(run.layerNum));
}

void Rogue_Panel::HideMe_m() {
    SetHideHalf(true);
    exitBtn->SetInteractable(false);
}

void Rogue_Panel::ShowMe_m() {
    SetHideHalf(false);
    exitBtn->SetInteractable(true);
}

void Rogue_Panel::OnExitBtnClick() {
    // The map stays still under the question until BackToMap or a change of screen allows sliding
    // again.
    GlobalInfo::Instance().canSlide = false;
    TrialPanels().ShowPanel<QuitTipTPanel>();
}

} // namespace Deepward
