/*
 * Keeps the item counts by id and fires the bag's event after a change has been stored.
 */
#include "tower/board/HeroBag.h"

#include "services/EventManager.h"
#include "services/ReviewSDK.h"
#include "services/UIManager.h"

namespace {

void AnnounceChange() {
    EventManager::Instance().TriggerEvent("OnBagChanged");
}

} // namespace

int HeroBag::GetItem(int id) const {
    // A lookup by find adds no entry for an id that is merely asked about.
    const auto found = items_.find(id);
    return found != items_.end() ? found->second : 0;
}

bool HeroBag::Increase(int id, int count) {
    items_[id] += count;
    AnnounceChange();
    return true;
}

bool HeroBag::Decrease(int id, int count) {
    // A negative count would otherwise add items, and passing the check also proves that the entry
    // exists.
    if (count <= 0 || GetItem(id) < count) {
        return false;
    }
    items_[id] -= count;
    AnnounceChange();
    return true;
}

void HeroBag::SetItems(Items items) {
    items_ = std::move(items);
    AnnounceChange();
}

void HeroBag::AskForReview(const std::string& helpLine) {
    UIManager::Instance()->Alert("哇，你的攻击力翻倍了。如果觉得好，请给开发者一个评分吧！谢谢\n" +
                                     helpLine,
                                 {Unowned, [] { ReviewSDK::Instance().GotoOpenReview(); }}, true);
}
