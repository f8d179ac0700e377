/*
 * Lets the player choose a blueprint and forge armaments from it. SelectBlueprint keeps the choice
 * in selectedBlueprintId and fills in the details, and OnForgeBtnClick checks space and materials
 * before it forges, with or without the animation. ForgeTimes gives the number of pieces for the
 * costs on show, the checks and the forging alike. Events from the bus keep the materials and the
 * armament count up to date.
 */
#include "battle/windows/UIForge.h"

#include "battle/ArmamentDBHelper.h"
#include "battle/ArmamentManager.h"
#include "battle/windows/ArmamentGrid.h"
#include "battle/windows/ForgeTexts.h"
#include "battle/windows/UIBatchDisassemble.h"
#include "battle/windows/UIForgeAnim.h"
#include "city/windows/Open.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "core/RedDotManager.h"

#include <fmt/format.h>

namespace Deepward {
namespace {

constexpr int BLUEPRINT_CHOSEN = 0;
constexpr int NOTHING_CHOSEN = 1;

void ShowTick(const Button& toggle, bool ticked) {
    Controller::Of(toggle, "markCtrl").SetSelectedIndex(ticked ? 1 : 0);
}

} // namespace

void UIForge::Awake(Handle<Node> go) {
    FUIForgeUI::Awake(go);
    forgeCom->modeCtrl->SetSelectedIndex(NOTHING_CHOSEN);
    // Ties the cost slots to their nodes, which must be done before SelectBlueprint can fill them.
    materials_ = {{{*forgeCom->item1Com, *forgeCom->item1Text},
                   {*forgeCom->item2Com, *forgeCom->item2Text},
                   {*forgeCom->item3Com, *forgeCom->item3Text}}};
    InitBlueprintList();
    forgeCom->armamentList->AddComponent<ArmamentGrid>().InitArmamentList();
    RefreshArmamentCountInfo();

    forgeCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    forgeCom->forgeBtn->OnClick().Add(this, &UIForge::OnForgeBtnClick);
    forgeCom->batchBtn->OnClick().Add(this, Open<UIBatchDisassemble>);
    forgeCom->combatBtn->OnClick().Add(this, &UIForge::SwitchContinuousForgeMode);
    forgeCom->skipBtn->OnClick().Add(this, &UIForge::SwitchSkipForgeMode);

    EventManager& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnItemChange, this, &UIForge::OnItemChange);
    bus.AddEventListener(EventEnum::OnNewArmamentGet, this, &UIForge::OnArmamentCountChange);
    bus.AddEventListener(EventEnum::OnArmamentDisassemble, this, &UIForge::OnArmamentCountChange);
}

void UIForge::Dispose() {
    // Red dots are confirmed on closing, not on opening, so that the lists can still show them
    // during this visit.
    RedDotManager::Instance().ConfirmRedDots(RedDotType::Blueprint);
    RedDotManager::Instance().ConfirmRedDots(RedDotType::Armament);
    FUIForgeUI::Dispose();
}

void UIForge::InitBlueprintList() {
    blueprints_.Bind(*forgeCom->blueprintList, {this, &UIForge::SelectBlueprint});
    for (const auto& [id, forges] : ArmamentManager::Instance().Blueprints()) {
        // Inserting at the current count appends each entry, so the list keeps the order of
        // Blueprints().
        blueprints_.Insert(blueprints_.Count(), id, ArmamentDBHelper::GetBlueprintUrl(id),
                           ArmamentDBHelper::GetBlueprintName(id));
    }
    // Dots are set by blueprint id, so this waits until all the entries are in the list.
    for (const int id : RedDotManager::Instance().GetRedDots(RedDotType::Blueprint)) {
        blueprints_.ShowRedDot(id);
    }
}

void UIForge::SelectBlueprint(int blueprintId) {
    // Stored first, because RefreshMaterialInfo below reads the cost of this blueprint.
    selectedBlueprintId = blueprintId;
    // Takes the dot off this entry only; the red dots as a whole are confirmed in Dispose.
    blueprints_.ShowRedDot(blueprintId, false);
    blueprints_.MarkSelected(blueprintId);
    forgeCom->modeCtrl->SetSelectedIndex(BLUEPRINT_CHOSEN);
    forgeCom->iconLoader->SetUrl(ArmamentDBHelper::GetBlueprintUrl(blueprintId));
    forgeCom->nameText->SetText(ArmamentDBHelper::GetBlueprintName(blueprintId));
    forgeCom->introText->SetText(ArmamentDBHelper::GetBlueprintDesc(blueprintId));
    RefreshMaterialInfo();
}

void UIForge::RefreshMaterialInfo() {
    // All slots are hidden first. After a blueprint with three materials, one with two would
    // otherwise leave the third slot showing the old cost.
    std::ranges::for_each(materials_, &CostSlot::Hide);
    std::size_t slot = 0;
    for (const auto& [itemId, count] : ArmamentDBHelper::GetForgeCost(selectedBlueprintId)) {
        // A cost of 4 shows as 40 when ForgeTimes is 10. There are three slots, and at() throws on
        // a fourth material.
        materials_.at(slot++).Show(itemId, count * ForgeTimes());
    }
}

void UIForge::RefreshArmamentCountInfo() {
    const auto [count, limit] = ArmamentManager::Instance().ArmamentCountInfo();
    forgeCom->countText->SetText(fmt::format("容量：{0}/{1}", count, limit));
    forgeCom->self->Get("_emptyText").SetVisible(count == 0);
}

void UIForge::OnItemChange(int itemId) {
    // Every slot is told of every change, whichever item it shows.
    for (const CostSlot& material : materials_) {
        material.OnItemChange(itemId);
    }
}

void UIForge::SwitchContinuousForgeMode() {
    continuousForgeMode = !continuousForgeMode;
    ShowTick(*forgeCom->combatBtn, continuousForgeMode);
    // The costs on show are multiplied by ForgeTimes, so they are redrawn after the mode has
    // changed.
    RefreshMaterialInfo();
}

void UIForge::SwitchSkipForgeMode() {
    // Read only when the forge button is pressed, so nothing but the tick needs a redraw.
    skipForgeMode = !skipForgeMode;
    ShowTick(*forgeCom->skipBtn, skipForgeMode);
}

void UIForge::OnForgeBtnClick() {
    const ArmamentManager& store = ArmamentManager::Instance();
    // Space is asked for the whole batch, and before the materials, so a player who lacks both is
    // told about the space.
    if (!store.HasSpace(ForgeTimes())) {
        MsgManager::Instance().PopupTextTip(continuousForgeMode ? "军械库没有足够剩余空间"
                                                                : "军械库已满，无法锻造更多的军械");
    } else if (!store.CheckForgeMeterial(selectedBlueprintId, ForgeTimes())) {
        ForgeTexts::TellLackOfMaterials();
    } else if (skipForgeMode) {
        // Both ways get the same blueprint and number of pieces; this one does without the
        // animation window and its FORGE_DURATION.
        UIForgeAnim::ForgeAndReveal(selectedBlueprintId, ForgeTimes());
    } else {
        UIManager::Instance().PopupView<UIForgeAnim>().SetBlueprint(selectedBlueprintId,
                                                                    FORGE_DURATION, ForgeTimes());
    }
}

} // namespace Deepward
