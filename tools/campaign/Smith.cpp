/*
 * Decides what the role's gear still needs and puts on what it has. Both halves start from one
 * blueprint per armament type, chosen by NewestBlueprints(). AddWishes() offers forgings of that
 * blueprint until enough have been asked for, then improvements of the best piece; Equip() spends
 * free points, wears the best pieces and takes surplus ones apart. The two are linked by Ranked(),
 * so the piece that gets improved is also the one worn first. Counts in forged_ grow when a
 * forging wish is fulfilled, not when it is listed, and HasForgedEveryTier() reads the same
 * counts.
 */
#include "campaign/Smith.h"

#include "battle/ArmamentDBHelper.h"
#include "battle/ArmamentManager.h"
#include "battle/RoleManager.h"
#include "campaign/Game.h"
#include "config/SetSlotsDBManager.h"

#include <algorithm>
#include <set>

namespace Deepward::Campaign {
namespace {

namespace Tables = ArmamentDBHelper;

constexpr int FORGES_A_BLUEPRINT = 3;
/// Each point in turn goes to the next of these.
constexpr AttributeType POINT_ORDER[] = {AttributeType::Strength, AttributeType::Intelligence,
                                         AttributeType::Strength, AttributeType::Will};

std::map<ArmamentType, int> NewestBlueprints() {
    std::map<ArmamentType, int> newest;
    for (const auto& [id, forges] : ArmamentManager::Instance().Blueprints()) {
        // A later blueprint of the same type overwrites the earlier one, so the order of
        // Blueprints() decides: ids 3 and 7 of one type, met in that order, leave 7.
        newest[Tables::GetArmamentType(id, ArmamentQualityEnum::Normal)] = id;
    }
    return newest;
}

void AddImprovements(const ArmamentPtr& piece, Wishes& wishes) {
    const std::string name = Tables::GetArmamentName(*piece);
    // The first pieces are soon outgrown, so little is spent on them.
    const int mostLevel = NewestMap() / 2;
    // The halving drops the remainder: with newest map 5 the limit is 2, so levels 0 and 1 are
    // raised and level 2 is left alone. On map 1 the limit is 0 and nothing is offered. The cost
    // is that of the present level, so a wish has to be rebuilt once the piece has gone up.
    if (piece->CanStrengthen() && piece->strengthenLevel < mostLevel) {
        wishes.push_back(
            {.name = "强化" + name,
             .cost = Tables::GetStrengthenCost(piece->strengthenLevel),
             .fulfil = [piece] { return ArmamentManager::Instance().TryStrenthen(*piece); }});
    }
    if (piece->CanIdentify() && piece->identifyLevel < mostLevel) {
        wishes.push_back(
            {.name = "鉴定" + name, .cost = Tables::GetIdentifyCost(*piece), .fulfil = [piece] {
                 return ArmamentManager::Instance().TryIdentify(*piece);
             }});
    }
}

void SpendPoints() {
    RoleManager& role = RoleManager::Instance();
    while (role.FreePoints() > 0) {
        // The count of points picks the place in the cycle: 0 to 3 give Strength, Intelligence,
        // Strength, Will, and 4 starts over, so Strength gets half. The loop ends because an
        // allocation uses up a free point.
        role.TryAllocate(POINT_ORDER[role.GetAllocationPointInfo().count % std::size(POINT_ORDER)]);
    }
}

/// Best first: by blueprint, then by quality, then the older, which may have been improved.
std::vector<ArmamentPtr> Ranked(ArmamentType type) {
    std::vector<ArmamentPtr> pieces;
    for (const auto& [serialId, piece] : ArmamentManager::Instance().Armaments()) {
        if (piece->Type() == type) {
            pieces.push_back(piece);
        }
    }
    // The sort has to be stable, since pieces equal in blueprint and quality keep the order of
    // Armaments(), on which the last tie rule rests.
    std::ranges::stable_sort(pieces, std::greater(), [](const ArmamentPtr& piece) {
        return std::pair(piece->blueprintId, piece->quality);
    });
    return pieces;
}

void WearTheBest(ArmamentType type) {
    RoleManager& role = RoleManager::Instance();
    const std::vector<ArmamentPtr> pieces = Ranked(type);
    const std::size_t slots = role.CheckSecondaryArmamentEquipability(type) ? 2 : 1;
    // Rank 0 takes the main slot and rank 1 the second, if there is one. Of four pieces with one
    // slot open, rank 0 is worn, rank 1 is kept unworn, and ranks 2 and 3 are taken apart.
    for (std::size_t rank = 0; rank < std::min(slots, pieces.size()); ++rank) {
        role.SetEquipArmament(pieces[rank], type, rank == 0);
    }
    // The runner-up is kept for the day on which a second slot opens.
    for (std::size_t rank = 2; rank < pieces.size(); ++rank) {
        ArmamentManager::Instance().Disassemble(*pieces[rank]);
    }
}

} // namespace

void Smith::AddWishes(Wishes& wishes) {
    if (!IsOffered(GuideContent::ForgeBtnUnlock)) {
        return;
    }
    for (const auto& [type, blueprintId] : NewestBlueprints()) {
        if (Counts::Of(forged_, blueprintId) < FORGES_A_BLUEPRINT) {
            wishes.push_back(Forging(blueprintId));
        } else {
            AddImprovements(Ranked(type).front(), wishes);
        }
    }
}

Wish Smith::Forging(int blueprintId) {
    // The closure holds this Smith by pointer, so the wish must not outlive it or be used after it
    // has moved.
    const auto forge = [this, blueprintId] {
        Press(GuideContent::ForgeBtnUnlock);
        ++forged_[blueprintId];
        return ArmamentManager::Instance().TryForge(blueprintId, 1);
    };
    return {.name = Tables::GetBlueprintName(blueprintId),
            .cost = Tables::GetForgeCost(blueprintId),
            .fulfil = forge};
}

void Smith::Equip() const {
    if (!IsOffered(GuideContent::ArmamentBtnUnlock)) {
        return;
    }
    Press(GuideContent::ArmamentBtnUnlock);
    SpendPoints();
    for (const auto& [type, blueprintId] : NewestBlueprints()) {
        WearTheBest(type);
    }
    // Comes last, after both the points and the worn pieces have changed.
    RoleManager::Instance().UpdateRoleAttributeBeforeBattle();
}

bool Smith::HasForgedEveryTier() const {
    std::set<int> tiers;
    std::set<int> forgedTiers;
    for (const auto& [blueprintId, sinceAncient] : ArmamentManager::Instance().Blueprints()) {
        const int tier = DB().SetSlotsDB->GetRow(blueprintId).unlock_map();
        tiers.insert(tier);
        if (Counts::Of(forged_, blueprintId) > 0) {
            forgedTiers.insert(tier);
        }
    }
    // The forged tiers are a subset of the open ones, so equality means that none is missing. One
    // forged blueprint is enough for a tier that several share; forging in tier 2 alone while
    // tiers 1 and 2 are open gives false.
    return forgedTiers == tiers;
}

} // namespace Deepward::Campaign
