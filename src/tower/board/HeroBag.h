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
    bool Holds(int id) const { return GetItem(id) > 0; }

    virtual bool Increase(int id, int count);
    /// False, with nothing changed, unless `count` is positive and the bag holds that many.
    bool Decrease(int id, int count);

protected:
    void SetItems(Items items);
    /// Cheers the first sword and asks for a rating, above a line on where to find help.
    static void AskForReview(const std::string& helpLine);

private:
    Items items_;
};
