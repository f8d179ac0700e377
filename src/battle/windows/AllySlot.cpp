/*
 * Drives one hero's card through two alternating states, waiting and ready. While waiting it
 * listens to ExecuteOnAwaitAction and moves the cooldown bar; once ready it listens to
 * ExecuteOnTakeAction and accepts taps. Each handler removes itself and adds the other, so exactly
 * one of the two is registered at a time. A slot without a fighter registers nothing.
 */
#include "battle/windows/AllySlot.h"

#include "battle/Character.h"
#include "config/ControlDBManager.h"
#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Loader.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Transition.h"

namespace Deepward {

AllySlot::AllySlot(Button& button, Handle<Character> fighter)
    : button_(button), card_(button.Get("allayCharacterCom")), fighter_(fighter) {
    SetTouchable(false);
    card_->SetVisible(static_cast<bool>(fighter_));
    if (!fighter_) {
        return;
    }
    ShowHero();
    button.OnClick().Add(this, &AllySlot::OnAllyBtnClick);
    fighter_->ExecuteOnAwaitAction.Add(this, &AllySlot::UpdateAllyCooldown);
    // Called by hand to show the bar before the first tick. It must follow the Add above, because
    // a hero who is ready at once has that listener removed here.
    UpdateAllyCooldown(fighter_->seq);
}

void AllySlot::ShowHero() const {
    const auto& heroes = DB().HeroDB;
    const auto& row = heroes->GetRow(fighter_->id);
    card_->Get<Loader>("_portrait").SetUrl(heroes->GetUrl(fighter_->id));
    card_->Get<Label>("skillNameText").SetText(row.skill_name());
    card_->Get<Loader>("typeLoader").SetUrl(DB().ControlDB->GetUrl(row.hero_type()));
    card_->Get<Loader>("levelLoader").SetUrl(heroes->GetLevelUrl(fighter_->id));
}

Node& AllySlot::BuffCom() const {
    return card_->Get("buffCom");
}

// BuffEffects calls this too, to block a frozen hero and release it later, so the ring always
// tells whether a tap would count.
void AllySlot::SetTouchable(bool touchable) const {
    button_->SetTouchable(touchable);
    card_->Get("_ring").SetVisible(touchable);
}

void AllySlot::UpdateAllyCooldown(int /*seq*/) {
    card_->Get<ProgressBar>("cooldownProgressBar").SetValue(fighter_->CooldownPercent());
    if (fighter_->cooldown <= 0) {
        SetTouchable(true);
        fighter_->ExecuteOnAwaitAction.Remove(this, &AllySlot::UpdateAllyCooldown);
        fighter_->ExecuteOnTakeAction.Add(this, &AllySlot::OnAllyTakeAction);
    }
}

void AllySlot::OnAllyTakeAction(int /*seq*/, int /*damage*/) {
    // Blocks further taps as soon as the hero acts; UpdateAllyCooldown allows them again when the
    // cooldown reaches 0.
    SetTouchable(false);
    Transition::Of(*card_, "_lunge").Play();
    fighter_->ExecuteOnAwaitAction.Add(this, &AllySlot::UpdateAllyCooldown);
    fighter_->ExecuteOnTakeAction.Remove(this, &AllySlot::OnAllyTakeAction);
}

void AllySlot::OnAllyBtnClick() {
    fighter_->TakeAction();
}

} // namespace Deepward
