/*
 * Shows a finished run's totals from GlobalInfo, then counts up its coins and experience in a
 * routine. Start picks the exit handler, disables the button and starts CountUp, which refreshes
 * the labels at each step and leads to the button being enabled again. `coin` and `exp` hold the
 * count between steps, and ShowCounts caps both at their totals.
 */
#include "rogue/windows/EndPanel.h"

#include "core/AudioManager.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/GlobalInfo.h"
#include "rogue/TrialRun.h"
#include "rogue/windows/DifficultyText.h"
#include "rogue/windows/PanelRegistry.h"
#include "rogue/windows/Rogue_Panel.h"
#include "rogue/windows/TrialFlow.h"

#include <algorithm>

namespace Deepward {
namespace {

constexpr float STEP_SECONDS = 0.01F;
constexpr int COIN_STEPS = 50;
constexpr int EXP_STEPS = 2;
/// How long the exit waits after a count-up whose last step passed the total.
constexpr float EXIT_DELAY_SECONDS = 1;

const GlobalInfo& Totals() {
    return GlobalInfo::Instance();
}

} // namespace

void EndPanel::Start() {
    AudioManager::Instance().SwitchBgm(Bgm::City);
    GlobalInfo::Instance().isBoss = false;
    TrialPanels().HidePanel<Rogue_Panel>();
    // Read and cleared in one step, so the next run's panel doesn't take the forced exit too.
    const bool wasForced = std::exchange(Explore_rougeManager::Instance().isMandatoryQuit, false);
    exitBtn = Bind("exitBtn", wasForced ? &EndPanel::ExitInCity : &EndPanel::Exit);
    exitBtn->SetInteractable(false);
    RefreshInfo();
    StartRoutine(CountUp());
}

void EndPanel::RefreshInfo() {
    // One boss per layer, so three wins mean that the whole trial was cleared.
    const bool cleared = Totals().bossNum == TrialRun::LAYER_COUNT;
    Get<Label>("enemy").SetText("普通怪物：" + std::to_string(Totals().enemyNum));
    Get<Label>("elite").SetText("精英怪物：" + std::to_string(Totals().eliteNum));
    Get<Label>("boss").SetText("首领：" + std::to_string(Totals().bossNum));
    Get<Label>("diffcult")
        .SetText((cleared ? "战胜 " : "战败 ") + DifficultyText::ColouredName(Totals().diffcult));
    Get("victory").SetVisible(cleared);
    Get("defeat").SetVisible(!cleared);
}

Routine EndPanel::CountUp() {
    // A total of 120 goes up by 2. Below 50 the division gives 0, and the minimum of 1 keeps the
    // loop from running forever.
    for (; coin <= Totals().coinNum; coin += std::max(Totals().coinNum / COIN_STEPS, 1)) {
        co_await WaitSeconds(STEP_SECONDS);
        RefreshInfo_m();
    }
    for (; exp <= Totals().expNum; exp += std::max(Totals().expNum / EXP_STEPS, 1)) {
        co_await WaitSeconds(STEP_SECONDS);
        RefreshInfo_m();
    }
    // The last step may have jumped past a total, which no refresh has then shown.
    ShowCounts();
    co_await WaitSeconds(EXIT_DELAY_SECONDS);
    exitBtn->SetInteractable(true);
}

void EndPanel::RefreshInfo_m() {
    ShowCounts();
    // With 4 experience the steps 0, 2, 4 meet the total; with 5 they go 0, 2, 4 and jump past it,
    // which leaves the button to the end of CountUp.
    if (coin == Totals().coinNum && exp == Totals().expNum) {
        exitBtn->SetInteractable(true);
    }
}

void EndPanel::ShowCounts() {
    coin = std::min(coin, Totals().coinNum);
    exp = std::min(exp, Totals().expNum);
    Get<Label>("AllCoin").SetText("获得金币：" + std::to_string(coin));
    Get<Label>("AllExp").SetText("获得经验：" + std::to_string(exp));
}

void EndPanel::Exit() {
    Explore_rougeManager::Instance().GameEnd();
    TrialFlow::ReturnToCity();
    TrialPanels().HidePanel<EndPanel>();
}

void EndPanel::ExitInCity() {
    TrialFlow::StayInCity();
    TrialPanels().HidePanel<EndPanel>();
}

} // namespace Deepward
