/*
 * Draws the change of each produced or used item as a signed, coloured number. The whole list is
 * rebuilt from WorkerManager on every OnProduceModified, whichever worker it names.
 */
#include "city/windows/UIProduceBottom.h"

#include "city/WorkerManager.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "core/EventManager.h"
#include "ui/bindings/City/FUIItemUnitCom48px.h"

#include <fmt/format.h>

namespace Deepward {
namespace {

constexpr Color GAIN_COLOR = Color::Hex(0x8FD66A);
constexpr Color LOSS_COLOR = Color::Hex(0xF0655A);

} // namespace

void UIProduceBottom::Awake(Handle<Node> go) {
    FUIProduceBottomUI::Awake(go);
    RefreshList();
    EventManager::Instance().AddEventListener(EventEnum::OnProduceModified, this,
                                              &UIProduceBottom::OnProduceModified);
}

void UIProduceBottom::RefreshList() {
    const WorkerManager& workers = WorkerManager::Instance();
    const std::vector<int>& itemIds = workers.SortedProduces();
    // Gives the list one cell for each item, so that child i and itemIds[i] belong together in the
    // loop below.
    produceList->SetItemCount(static_cast<int>(itemIds.size()));
    bool idle = true;
    for (int index = 0; index < produceList->ChildCount(); ++index) {
        const int change = workers.GetProduce(itemIds[index]);
        auto& cell = Of<FGUI::City::FUIItemUnitCom48px>(produceList->ChildAt(index));
        // An item without change is hidden, not removed, which keeps the indexes matched.
        cell.SetVisible(change != 0);
        cell.itemLoader->SetUrl(DB().ItemDB->GetUrl(itemIds[index]));
        // The plus in the format writes the sign of gains too: 3 becomes +3, and -2 stays -2. Zero
        // would take the loss colour, but its cell is hidden.
        cell.countText->SetText(fmt::format("{:+}", change));
        cell.countText->SetColor(change > 0 ? GAIN_COLOR : LOSS_COLOR);
        idle = idle && change == 0;
    }
    // The empty text shows when no item changes, which includes an empty list, as idle starts out
    // true.
    self->Get("emptyText").SetVisible(idle);
}

} // namespace Deepward
