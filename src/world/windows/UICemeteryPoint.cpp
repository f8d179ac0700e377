/*
 * Builds one row for each dead hero and keeps its number current. Awake fills the list and calls
 * RefreshHero for each row; later the OnDeadHandle event calls it with the id of the hero that
 * changed.
 */
#include "world/windows/UICemeteryPoint.h"

#include "core/Counts.h"
#include "core/EventManager.h"
#include "world/ExploreManager.h"
#include "world/windows/ListCells.h"
#include "world/windows/TeamCell.h"

#include <algorithm>

namespace Deepward {

void UICemeteryPoint::Awake(Handle<Node> go) {
    FUICemeteryPointUI::Awake(go);
    for (const int heroId : ExploreManager::Instance().SortedDead()) {
        TeamCell::ShowSummary(ListCells::Add(*cemeteryPointCom->heroList, heroId), heroId);
        RefreshHero(heroId);
    }
    cemeteryPointCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    EventManager::Instance().AddEventListener(EventEnum::OnDeadHandle, this,
                                              &UICemeteryPoint::RefreshHero);
}

void UICemeteryPoint::RefreshHero(int heroId) {
    const ItemDic& dead = ExploreManager::Instance().Dead();
    if (const Handle<Node> row = ListCells::Find(*cemeteryPointCom->heroList, heroId)) {
        const int count = Counts::Of(dead, heroId);
        row->Get<Label>("numDotCom/numText").SetText(count);
        // The row is only hidden at zero, so a later refresh can still find it by id and show it
        // again.
        row->SetVisible(count > 0);
    }
    // Judged by the counts, not by the dictionary's size: a single entry with count 0 still shows
    // the empty text.
    cemeteryPointCom->self->Get("_emptyText")
        .SetVisible(std::ranges::none_of(dead, [](const auto& entry) { return entry.second > 0; }));
}

} // namespace Deepward
