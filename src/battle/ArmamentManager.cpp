/*
 * Manages the player's stock of armaments: forging, improving, washing, recasting and scrapping
 * pieces. A Try method checks and pays, then its private counterpart changes the piece and fires
 * an event, so the private ones must not be called without that payment. Pieces, forge counters
 * and the next serial id live in Saved(), while the index from maps to blueprints is held in
 * memory and rebuilt by Init. ArmamentDBHelper supplies costs and rewards, and ArmamentRolls draws
 * qualities and attributes.
 */
#include "battle/ArmamentManager.h"

#include "battle/ArmamentDBHelper.h"
#include "battle/ArmamentRolls.h"
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/SetSlotsDBManager.h"
#include "core/EventManager.h"
#include "core/RandomDraws.h"
#include "core/save/SaveManager.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "world/MapManager.h"

namespace Deepward {

namespace {

// Takes the whole cost or nothing, so a caller that gets false has nothing to give back.
bool TryPay(const ItemDic& cost) {
    auto& store = StoreManager::Instance();
    if (!store.HasEnough(cost)) {
        return false;
    }
    store.Sub(cost);
    return true;
}

} // namespace

// The index is emptied before it is filled, so a second Init does not list a blueprint twice. The
// listener is added last, when the index it reads is complete.
void ArmamentManager::Init() {
    ClearData();
    InitTemporaryData();
    EventManager::Instance().AddEventListener(EventEnum::OnNewMapUnlock, this,
                                              &ArmamentManager::OnNewMapUnlock);
}

void ArmamentManager::Dispose() {
    ClearData();
    EventManager::Instance().RemoveEventListeners(this);
}

void ArmamentManager::InitTemporaryData() {
    for (const auto& row : DB().SetSlotsDB->GetAll()) {
        if (MapManager::Instance().HasUnlockMap(row.unlock_map())) {
            UnlockBlueprint(row.id());
        }
        // Every row is indexed, even one unlocked just above. A later event for the same map
        // changes nothing, because UnlockBlueprint ignores known blueprints.
        mapConditions.Add(row.unlock_map(), row.id());
    }
}

const std::map<int, ArmamentPtr>& ArmamentManager::Armaments() const {
    return Saved().armaments;
}

ArmamentPtr ArmamentManager::Find(int serialId) const {
    const auto entry = Armaments().find(serialId);
    return entry == Armaments().end() ? nullptr : entry->second;
}

int ArmamentManager::IndexOf(int serialId) const {
    const auto entry = Armaments().find(serialId);
    // With ids 3, 7 and 9 stored, 7 is at place 1. Map iterators are counted step by step, so the
    // cost grows with the place.
    return entry == Armaments().end() ? -1
                                      : static_cast<int>(std::distance(Armaments().begin(), entry));
}

int ArmamentManager::CurSerialId() const {
    return Saved().curSerialId;
}

CountInfo ArmamentManager::ArmamentCountInfo() const {
    return {static_cast<int>(Armaments().size()), ARMAMENT_COUNT_LIMIT};
}

const std::map<int, int>& ArmamentManager::Blueprints() const {
    return Saved().blueprints;
}

void ArmamentManager::UnlockBlueprint(int blueprintId) {
    // An existing entry keeps its forge counter, and the event fires only on the first unlock.
    if (Saved().blueprints.try_emplace(blueprintId, 0).second) {
        BroadcastBlueprintUnlock(blueprintId);
    }
}

bool ArmamentManager::CheckForgeMeterial(int blueprintId, int num) const {
    return StoreManager::Instance().HasEnough(ArmamentDBHelper::GetForgeCost(blueprintId), num);
}

bool ArmamentManager::TryForge(int blueprintId, int num) {
    // The whole batch is checked up front, as the loop below pays piece by piece without looking
    // again. The blueprint must be unlocked because RollQualityWithPity fetches its counter with
    // at(), which throws on a missing key.
    if (!Blueprints().contains(blueprintId) || !HasSpace(num) ||
        !CheckForgeMeterial(blueprintId, num)) {
        return false;
    }
    for (int forged = 0; forged < num; ++forged) {
        StoreManager::Instance().Sub(ArmamentDBHelper::GetForgeCost(blueprintId));
        Forge(blueprintId, RollQualityWithPity(blueprintId));
    }
    return true;
}

// Counts this forge, then decides. With a guarantee of 10, nine forges without an Ancient piece
// bring the counter to 9 and keep their drawn quality; the tenth reaches 10 and becomes Ancient
// whatever was drawn. A lucky Ancient draw also resets the counter, so the full count starts again
// after it.
ArmamentQualityEnum ArmamentManager::RollQualityWithPity(int blueprintId) {
    const auto quality = ArmamentRolls::RandomQuality(blueprintId, ArmamentQualityEnum::Normal);
    const int guarantee = ArmamentDBHelper::GetGuarantee(blueprintId);
    int& forges = Saved().blueprints.at(blueprintId);
    ++forges;
    if (quality != ArmamentQualityEnum::Ancient && forges < guarantee) {
        return quality;
    }
    Log::Info("「{0}」出红了 {1}/{2} {3}", ArmamentDBHelper::GetBlueprintName(blueprintId), forges,
              guarantee, forges >= guarantee ? "(保底)" : "");
    forges = 0;
    return ArmamentQualityEnum::Ancient;
}

// Neither pays nor checks for space: TryForge does both beforehand, and Recast frees a place
// first.
void ArmamentManager::Forge(int blueprintId, ArmamentQualityEnum quality) {
    const auto piece = std::make_shared<Armament>();
    piece->serialId = Saved().curSerialId++;
    piece->blueprintId = blueprintId;
    piece->quality = quality;
    // The draws read the blueprint, quality and levels from the piece, so those must be set by
    // now.
    piece->secondaryAttribute = ArmamentRolls::RandomSecondaryAttribute(*piece);
    piece->otherAttributes = ArmamentRolls::RandomOtherAttributes(
        *piece, ArmamentDBHelper::GetOtherAttributeCount(blueprintId, quality));
    // Stored before the event, so that a listener can find the piece by its id.
    Saved().armaments[piece->serialId] = piece;
    BroadcastNewArmamentGet(piece->serialId);
}

bool ArmamentManager::TryStrenthen(Armament& armament) {
    // The limit is tested first, so a piece that cannot go higher costs nothing.
    if (!armament.CanStrengthen() ||
        !TryPay(ArmamentDBHelper::GetStrengthenCost(armament.strengthenLevel))) {
        return false;
    }
    Strenthen(armament);
    return true;
}

void ArmamentManager::Strenthen(Armament& armament) {
    ++armament.strengthenLevel;
    // Must follow the new level, because the value ranges depend on it.
    ArmamentRolls::RerollValues(armament);
    BroadcastArmamentAttributeChange(armament.serialId);
}

bool ArmamentManager::TryIdentify(Armament& armament) {
    if (!armament.CanIdentify() || !TryPay(ArmamentDBHelper::GetIdentifyCost(armament))) {
        return false;
    }
    Identify(armament);
    return true;
}

void ArmamentManager::Identify(Armament& armament) {
    // The chance is out of 100. On a failure the level and values stay as they were, but the event
    // fires all the same.
    if (Utils::Chance(ArmamentDBHelper::GetIdentifyPossibility(armament), 100)) {
        ++armament.identifyLevel;
        ArmamentRolls::RerollValues(armament);
    }
    BroadcastArmamentAttributeChange(armament.serialId);
}

bool ArmamentManager::TryWash(Armament& armament) {
    // Checked before paying, and needed because Wash erases at this index without a check of its
    // own.
    if (armament.unfixedAttributeIndex < 0 ||
        armament.unfixedAttributeIndex >= std::ssize(armament.otherAttributes)) {
        Fail("armament {} has no attribute chosen for washing", armament.serialId);
    }
    if (!TryPay(ArmamentDBHelper::GetWashCost(armament))) {
        return false;
    }
    Wash(armament);
    return true;
}

void ArmamentManager::Wash(Armament& armament) {
    // The attribute being washed is left out of the kept ones, so its own type may be drawn again.
    // If no type is left to draw, the old attribute stays.
    std::vector<AttributePair> kept = armament.otherAttributes;
    kept.erase(kept.begin() + armament.unfixedAttributeIndex);
    if (const auto drawn = ArmamentRolls::RandomEachOtherAttribute(armament, kept)) {
        armament.otherAttributes.at(armament.unfixedAttributeIndex) = *drawn;
    }
    BroadcastArmamentAttributeChange(armament.serialId);
}

bool ArmamentManager::TryRecast(const Armament& armament) {
    if (!TryPay(ArmamentDBHelper::GetRecastCost(armament))) {
        return false;
    }
    Recast(armament);
    return true;
}

void ArmamentManager::Recast(const Armament& armament) {
    // Disassembling may free the piece.
    const int blueprintId = armament.blueprintId;
    const ArmamentQualityEnum leastQuality = armament.quality;
    Disassemble(armament);
    // Goes past RollQualityWithPity, so a recast neither advances nor resets the blueprint's forge
    // counter.
    Forge(blueprintId, ArmamentRolls::RandomQuality(blueprintId, leastQuality));
}

void ArmamentManager::Disassemble(const Armament& armament) {
    const int serialId = armament.serialId;
    // The place and the reward are both taken before the erase: afterwards IndexOf would give -1,
    // and the reference may point to a freed piece.
    const int index = IndexOf(serialId);
    if (index < 0) {
        Fail("armament {} is not in the store", serialId);
    }
    const ItemDic reward = ArmamentDBHelper::GetDisassembleReward(armament);
    Saved().armaments.erase(serialId);
    BroadcastArmamentDisassemble(index);
    StoreManager::Instance().Add(reward);
}

ArmamentManager::Scrap ArmamentManager::DisassembleUpTo(ArmamentQualityEnum limit) {
    Scrap scrap;
    // A copy, since Disassemble erases from the stored map. Its shared pointers also keep each
    // piece alive for the reward lookup after it has left the stock. Going from the newest back
    // means a removal does not shift the places of the pieces still to come.
    const std::map<int, ArmamentPtr> stored = Armaments();
    for (auto entry = stored.rbegin(); entry != stored.rend(); ++entry) {
        const Armament& piece = *entry->second;
        if (piece.quality > limit || piece.locked || piece.Equiped()) {
            continue;
        }
        Disassemble(piece);
        ++scrap.pieces;
        for (const auto& [itemId, count] : ArmamentDBHelper::GetDisassembleReward(piece)) {
            scrap.reward[itemId] += count;
        }
    }
    return scrap;
}

void ArmamentManager::BroadcastBlueprintUnlock(int blueprintId) {
    EventManager::Instance().TriggerEvent(EventEnum::OnNewBlueprintUnlock, blueprintId);
}

void ArmamentManager::BroadcastNewArmamentGet(int serialId) {
    EventManager::Instance().TriggerEvent(EventEnum::OnNewArmamentGet, serialId);
}

void ArmamentManager::BroadcastArmamentDisassemble(int index) {
    EventManager::Instance().TriggerEvent(EventEnum::OnArmamentDisassemble, index);
}

void ArmamentManager::BroadcastArmamentAttributeChange(int serialId) {
    EventManager::Instance().TriggerEvent(EventEnum::OnArmamentAttributeChange, serialId);
}

void ArmamentManager::OnNewMapUnlock(int mapId) {
    for (const int blueprintId : mapConditions.Of(mapId)) {
        UnlockBlueprint(blueprintId);
    }
}

} // namespace Deepward
