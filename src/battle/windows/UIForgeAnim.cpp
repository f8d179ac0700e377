/*
 * Plays a timed hammering and then forges. SetBlueprint keeps the order and registers
 * UpdateCountdown, which drains the bar and, at zero, closes the window and hands the order to
 * ForgeAndReveal. That step is static, so a forge without the wait can take the same path.
 */
#include "battle/windows/UIForgeAnim.h"

#include "battle/ArmamentDBHelper.h"
#include "battle/ArmamentManager.h"
#include "battle/windows/ForgeTexts.h"
#include "battle/windows/UINewArm.h"
#include "core/AudioManager.h"
#include "core/RcrsSetting.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"
#include "platform/ui/Loader.h"
#include "ui/UIManager.h"

namespace Deepward {
namespace {

std::string HammerSound() {
    return RcrsSetting::AudioPath(RcrsSetting::AUDIO_ARMAMENT_FORGING);
}

} // namespace

void UIForgeAnim::ForgeAndReveal(int blueprintId, int num) {
    if (ArmamentManager::Instance().TryForge(blueprintId, num)) {
        // SetArm shows the last `num` pieces of the store, so it may run only after the forge has
        // succeeded.
        UIManager::Instance().PopupView<UINewArm>().SetArm(num);
    } else {
        ForgeTexts::TellLackOfMaterials();
    }
}

void UIForgeAnim::Dispose() {
    // The sound loops until told to stop, so closing the window must end it.
    AudioManager::Instance().StopLoopSound(HammerSound());
    FUIForgeAnimUI::Dispose();
}

void UIForgeAnim::SetBlueprint(int blueprint, float duration, int count) {
    blueprintId = blueprint;
    countdown = duration;
    num = count;
    animCom->progressBar->SetMax(duration);
    animCom->progressBar->SetValue(duration);
    animCom->self->Get<Loader>("_piece").SetUrl(ArmamentDBHelper::GetBlueprintUrl(blueprintId));
    AudioManager::Instance().PlayLoopSound(HammerSound());
    Timers::AddUpdate({this, &UIForgeAnim::UpdateCountdown});
}

void UIForgeAnim::UpdateCountdown() {
    // Clamped so the bar ends empty: 0.01 left and a step of 0.02 give 0.
    countdown = std::max(countdown - Time::DELTA, 0.0F);
    animCom->progressBar->SetValue(countdown);
    if (countdown <= 0) {
        RemoveSelf();
        ForgeAndReveal(blueprintId, num);
    }
}

} // namespace Deepward
