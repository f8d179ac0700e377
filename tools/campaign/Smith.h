#pragma once

#include "campaign/Wish.h"

#include <map>

namespace Deepward::Campaign {

/// The forge and the role: forges each new blueprint a few times, wears the best piece, improves
/// it and takes the rest apart.
class Smith {
public:
    void AddWishes(Wishes& wishes);
    /// Spends the role's points and sorts out the armaments.
    void Equip() const;
    /// Whether something has been forged from the blueprints of every map that has some.
    bool HasForgedEveryTier() const;

private:
    Wish Forging(int blueprintId);

    /// By blueprint.
    std::map<int, int> forged_;
};

} // namespace Deepward::Campaign
