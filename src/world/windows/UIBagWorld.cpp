/*
 * Fills the bag window once, on opening, with a cell for each carried item. It listens to no
 * changes, so the counts are those of that moment.
 */
#include "world/windows/UIBagWorld.h"

#include "city/windows/Open.h"
#include "world/ExploreManager.h"
#include "world/windows/ListCells.h"
#include "world/windows/UITeamWorld.h"

namespace Deepward {

void UIBagWorld::Awake(Handle<Node> go) {
    FUIBagWorldUI::Awake(go);
    const ExploreManager& party = ExploreManager::Instance();
    for (const int itemId : party.SortedCarry()) {
        Node& cell = ListCells::Add(*bagWorldCom->carryList, itemId);
        ListCells::ShowItem(cell, itemId);
        // at() relies on every id in SortedCarry having an entry in Carry.
        cell.Get<Label>("countText").SetText(party.Carry().at(itemId));
    }
    bagWorldCom->self->Get("_emptyText").SetVisible(party.SortedCarry().empty());
    bagWorldCom->self->Get("_teamBtn").OnClick().Add(this, [this] {
        Open<UITeamWorld>();
        RemoveSelf();
    });
    bagWorldCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
}

} // namespace Deepward
