/*
 * Lists the run's units with their counts once, as the window awakes, and opens
 * UIHeroSelectUI_rogue for the row clicked. Being open is itself a signal: the windows that follow
 * call IsOpen to tell an upgrade from a recruit, so this one stays until it is closed or the event
 * arrives.
 */
#include "rogue/windows/UITrain_rogue.h"

#include "city/windows/HeroCell.h"
#include "core/Counts.h"
#include "core/EventManager.h"
#include "platform/engine/Element.h"
#include "rogue/TrialCamp.h"
#include "rogue/windows/UIHeroSelectUI_rogue.h"
#include "ui/UIManager.h"

namespace Deepward {

bool UITrain_rogue::IsOpen() {
    return static_cast<bool>(UIManager::Instance().TryGetView<UITrain_rogue>());
}

void UITrain_rogue::Awake(Handle<Node> go) {
    FUITrainUI::Awake(go);
    const ItemDic units = TrialCamp::AllUnits();
    for (const int heroId : Counts::SortedIds(units, false)) {
        Node& row = trainCom->heroList->AddItemFromPool();
        HeroCell::Show(row, heroId);
        HeroCell::ShowCount(row, units.at(heroId));
        row.OnClick().Set(this, [heroId] {
            UIManager::Instance().PopupView<UIHeroSelectUI_rogue>().SetHeroId(heroId);
        });
    }
    trainCom->recuitBtn->SetVisible(false);
    trainCom->self->Get("emptyText").SetVisible(false);
    // The list takes the place of the button.
    trainCom->heroList->SetAttribute({"bottom", "0"});
    trainCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    mask->OnClick().Add(this, &FUI::RemoveSelf);
    // The counts are not redrawn, so the window goes when UIRecuit_rogue has carried out a choice.
    EventManager::Instance().AddEventListener("CloseTrainUI", this, &FUI::RemoveSelf);
}

} // namespace Deepward
