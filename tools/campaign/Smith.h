#pragma once

#include "campaign/Wish.h"

namespace Deepward::Campaign {

/// The forge and the role: forges each new blueprint a few times, wears the best piece, improves
/// it and takes the rest apart.
class Smith {
public:
    void AddWishes(Wishes& wishes);
    /// Spends the role's points and sorts out the armaments.
    void Equip() const;
    /// Whether something has been forged of each tier of blueprints that is open.
    bool HasForgedEveryTier() const;

private:
    Wish Forging(int blueprintId);

    /// By blueprint.
    ItemDic forged_;
};

} // namespace Deepward::Campaign
