#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/engine/Singleton.h"

/// What the hero carries in whichever tower is running. Every change fires "OnBagChanged".
class HeroBag : public Singleton<HeroBag> {
public:
    using Items = OrderedMap<int, int>;

    /// Counts by item id; one that reaches 0 stays.
    const Items& items() const { return items_; }
    int GetItem(int id) const;

    virtual bool Increase(int id, int count);
    /// False, with nothing changed, unless `count` is positive and the bag holds that many.
    bool Decrease(int id, int count);

protected:
    void SetItems(Items items);

private:
    Items items_;
};
