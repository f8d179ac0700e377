/*
 * Lists the dead heroes, one row per hero id, with the amount of revive material held. Awake
 * builds the rows in SortedDead order; after that, events only update them. OnDeadHandle refreshes
 * the count of one hero, and OnItemChange the material text.
 */
#include "city/windows/UITemple.h"

#include "city/StoreManager.h"
#include "city/windows/HeroCell.h"
#include "city/windows/ItemGrid.h"
#include "city/windows/UIRevive.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/ItemIds.h"
#include "core/Counts.h"
#include "core/EventManager.h"
#include "core/NumberTexts.h"
#include "ui/UIManager.h"
#include "world/ExploreManager.h"

namespace Deepward {

void UITemple::Awake(Handle<Node> go) {
    FUITempleUI::Awake(go);
    for (const int heroId : ExploreManager::Instance().SortedDead()) {
        // The row has to be there before RefreshCom looks it up by place.
        AddCom(heroId);
        RefreshCom(heroId);
    }
    RefreshCountText();
    templeCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    mask->OnClick().Add(this, &FUI::RemoveSelf);

    EventManager& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnDeadHandle, this, &UITemple::RefreshCom);
    bus.AddEventListener(EventEnum::OnItemChange, this, &UITemple::OnItemChange);
}

void UITemple::AddCom(int heroId) {
    Node& row = templeCom->heroList->AddItemFromPool();
    HeroCell::Show(row, heroId);
    row.Get<Label>("typeText").SetText("阵亡数：");
    // Set rather than Add, because a row from the pool may still carry the click handler of the
    // hero it showed before.
    row.OnClick().Set(this,
                      [heroId] { UIManager::Instance().PopupView<UIRevive>().SetHeroId(heroId); });
}

void UITemple::RefreshCom(int heroId) {
    const ExploreManager& party = ExploreManager::Instance();
    // The row is found by the hero's place in SortedDead, so rows and that list must keep the same
    // order, or the count lands on another hero.
    Node& row = templeCom->heroList->ChildAt(PlaceOf(heroId, party.SortedDead()));
    HeroCell::ShowCount(row, Counts::Of(party.Dead(), heroId));
    templeCom->self->Get("emptyText").SetVisible(Counts::Sum(party.Dead()) == 0);
}

void UITemple::RefreshCountText() {
    const int held = StoreManager::Instance().GetItem(ItemIds::REVIVE_MATERIAL);
    templeCom->countText->SetText(DB().ItemDB->GetName(ItemIds::REVIVE_MATERIAL) + "：" +
                                  Utils::SimplifyInt(held));
}

void UITemple::OnItemChange(int itemId) {
    if (itemId == ItemIds::REVIVE_MATERIAL) {
        RefreshCountText();
    }
}

} // namespace Deepward
