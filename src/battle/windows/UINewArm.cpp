/*
 * Fills a list with the newest armaments and lets a tap on one open its details. Awake locks the
 * window, SetArm fills it and starts its animations, and the end of the shine unlocks it. Until
 * then neither the cells nor the mask react.
 */
#include "battle/windows/UINewArm.h"

#include "battle/ArmamentManager.h"
#include "battle/windows/ArmamentCell.h"
#include "battle/windows/UIArmament.h"
#include "core/AudioManager.h"
#include "core/RcrsSetting.h"

namespace Deepward {

void UINewArm::Awake(Handle<Node> go) {
    FUINewArmUI::Awake(go);
    armCom->mask->OnClick().Add(this, &FUI::RemoveSelf);
    AllowTaps(false);
}

void UINewArm::SetArm(int num) {
    const auto& stored = ArmamentManager::Instance().Armaments();
    armCom->unitList->RemoveChildrenToPool();
    // Needs at least `num` stored pieces: with 8 stored and `num` 5, it starts at the fourth and
    // shows five.
    for (auto entry = std::prev(stored.end(), num); entry != stored.end(); ++entry) {
        const ArmamentPtr armament = entry->second;
        Node& cell = armCom->unitList->AddItemFromPool();
        ArmamentCell::Show(ArmamentCell::Of(cell), *armament);
        // Set replaces the handler that a pooled cell may still carry from earlier use.
        cell.OnClick().Set(this, [this, armament] {
            UIArmament::Open(armament);
            RemoveSelf();
        });
    }
    armCom->showAnim->Play();
    armCom->shineAnim->Play({this, [this] { AllowTaps(true); }});
    AudioManager::Instance().PlayOnceShotSound(
        RcrsSetting::AudioPath(RcrsSetting::AUDIO_ARMAMENT_NEW));
}

void UINewArm::AllowTaps(bool allowed) {
    armCom->self->SetTouchable(allowed);
    armCom->tipText->SetVisible(allowed);
}

} // namespace Deepward
