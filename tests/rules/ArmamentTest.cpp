/*
 * Follows a piece of equipment from forging through strengthening, identifying, washing and
 * recasting to disassembly, then checks what worn pieces, points and experience do for the role.
 * The tests share a fixture that unlocks map 2, pays for each piece it forges and finds the result
 * as the last entry of the forge's map. State lives in singleton managers, so a test has to leave
 * the store in a state that its own later refusals can rely on. Prices, limits and ranges are
 * mostly read through the helper, so the checks compare the managers with the tables instead of
 * with fixed numbers.
 */
#include "battle/ArmamentDBHelper.h"
#include "battle/ArmamentManager.h"
#include "battle/ArmamentRolls.h"
#include "battle/RoleManager.h"
#include "city/OutsideManager.h"
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/EntryDBManager.h"
#include "config/ItemDBManager.h"
#include "config/MainRoleDBManager.h"
#include "config/SetSlotsDBManager.h"
#include "core/Counts.h"
#include "support/rules/RulesTest.h"
#include "world/MapManager.h"

#include <set>

namespace Deepward {

namespace {

namespace Helper = ArmamentDBHelper;
using enum ArmamentQualityEnum;
using testing::ElementsAre;

constexpr int SWORD = 1;

class ArmamentTest : public RulesTest {
protected:
    // Map 2 is enough for the sword but not for blueprint 4, which the first test needs to be
    // refused.
    void SetUp() override { MapManager::Instance().UnlockMap(2); }

    // The map is keyed by serial id, so its last entry is the latest piece as long as ids only
    // grow. It must not be empty, because the iterator is dereferenced unchecked.
    ArmamentPtr Newest() const { return forge.Armaments().rbegin()->second; }

    // Adds the price of one piece and then spends it. If the forge is full, the first attempt must
    // be refused without using up that price, since the same payment covers the attempt after the
    // clearing. Pieces forged earlier may therefore be gone from the forge when this returns.
    ArmamentPtr Forge(int blueprintId = SWORD) {
        store.Add(Helper::GetForgeCost(blueprintId));
        if (forge.IsFull()) {
            EXPECT_FALSE(forge.TryForge(blueprintId, 1));
            forge.DisassembleUpTo(Ancient);
        }
        EXPECT_TRUE(forge.TryForge(blueprintId, 1));
        return Newest();
    }

    // Repeats until the draw gives an Ancient piece. Pity bounds the number of tries, and the
    // blueprint's wait counter stands at 0 on return.
    ArmamentPtr ForgeAncient(int blueprintId = SWORD) {
        while (Forge(blueprintId)->quality != Ancient) {
        }
        return Newest();
    }

    // Depends on the piece's present levels, so it can be called again after every improvement.
    static void ExpectValuesInRange(const Armament& piece) {
        std::vector<AttributePair> pairs = piece.otherAttributes;
        std::set<AttributeType> types;
        for (const AttributePair pair : pairs) {
            EXPECT_TRUE(types.insert(pair.type).second);
        }
        // Joins only after the uniqueness check, so the secondary attribute may share its type
        // with one of the others but must still lie in its range.
        pairs.push_back(piece.secondaryAttribute);
        for (const auto [type, value] : pairs) {
            const auto range =
                Helper::GetAttributeRange(type, piece.strengthenLevel, piece.identifyLevel);
            EXPECT_THAT(value, testing::AllOf(testing::Ge(range.min), testing::Le(range.max)));
        }
    }

    StoreManager& store = StoreManager::Instance();
    ArmamentManager& forge = ArmamentManager::Instance();
    RoleManager& role = RoleManager::Instance();
};

TEST_F(ArmamentTest, ForgingNeedsTheBlueprintAndTheWholeCost) {
    constexpr int LATER_BLUEPRINT = 4;
    store.Add(Helper::GetForgeCost(SWORD));
    // One price is in the store and two are needed. The refusal must take nothing, because the
    // second price added below has to complete the sum for two pieces and leave exactly 0.
    EXPECT_FALSE(forge.TryForge(SWORD, 2));
    store.Add(Helper::GetForgeCost(SWORD));
    EXPECT_TRUE(forge.TryForge(SWORD, 2));
    EXPECT_EQ(forge.ArmamentCountInfo().count, 2);
    EXPECT_EQ(Counts::Sum(store.Items()), 0);
    // The full price is present this time, so it is the blueprint that stands in the way.
    store.Add(Helper::GetForgeCost(LATER_BLUEPRINT));
    EXPECT_FALSE(forge.TryForge(LATER_BLUEPRINT, 1));
}

TEST_F(ArmamentTest, QualitiesFollowTheirWeightsAndPityBoundsTheWait) {
    constexpr int DRAWS = 20'000;
    std::map<ArmamentQualityEnum, int> drawn;
    for (int i = 0; i < DRAWS; ++i) {
        // Draws without forging, so the pity counter does not distort the shares.
        ++drawn[ArmamentRolls::RandomQuality(SWORD, Normal)];
    }
    int totalWeight = 0;
    for (const auto& [quality, weight] : Helper::GetQualityChanceDic(SWORD)) {
        totalWeight += weight;
    }
    for (const auto& [quality, weight] : Helper::GetQualityChanceDic(SWORD)) {
        // A share measured over 20,000 draws has a standard deviation of at most about 0.0035, so
        // 0.01 leaves nearly three of them. Fewer draws would need a wider tolerance.
        EXPECT_NEAR(1.0 * drawn[quality] / DRAWS, 1.0 * weight / totalWeight, 0.01);
    }

    int wait = 0;
    int longestWait = 0;
    for (int i = 0; i < 500; ++i) {
        // Counts the current try before looking at its result: an Ancient piece on the fifth try
        // records a wait of 5 and only then resets to 0. The manager's own counter must agree
        // after each forging.
        longestWait = std::max(longestWait, ++wait);
        wait = Forge()->quality == Ancient ? 0 : wait;
        ASSERT_EQ(forge.Blueprints().at(SWORD), wait);
    }
    // Asks for equality, so the 500 forgings must contain at least one wait that runs to the full
    // guarantee.
    EXPECT_EQ(longestWait, Helper::GetGuarantee(SWORD));
}

TEST_F(ArmamentTest, EveryBlueprintCanBeImprovedToItsLimits) {
    for (const auto& blueprint : DB().SetSlotsDB->GetAll()) {
        MapManager::Instance().UnlockMap(blueprint.unlock_map());
        // The reference stays valid after the returned pointer is gone because the forge still
        // holds the piece, and nothing in this loop body disassembles it.
        Armament& piece = *ForgeAncient(blueprint.id());
        EXPECT_EQ(std::ssize(piece.otherAttributes),
                  Helper::GetOtherAttributeCount(blueprint.id(), Ancient));
        const float forgedScore = Helper::GetArmamentScore(piece);
        while (piece.strengthenLevel < Helper::GetArmamentStrengthenLevelLimit(piece)) {
            // The price depends on the level reached, so it is read again for each step.
            store.Add(Helper::GetStrengthenCost(piece.strengthenLevel));
            ASSERT_TRUE(forge.TryStrenthen(piece));
            ExpectValuesInRange(piece);
        }
        while (piece.identifyLevel < Helper::GetArmamentIdentifyLevelLimit(piece)) {
            // Holds only while the store cannot cover the price, so nothing may be left over from
            // earlier steps.
            ASSERT_FALSE(forge.TryIdentify(piece));
            store.Add(Helper::GetIdentifyCost(piece));
            ASSERT_TRUE(forge.TryIdentify(piece));
            ExpectValuesInRange(piece);
        }
        // At the limit even a paid attempt is refused. The price is taken out again afterwards, or
        // it could pay for the next blueprint's first identification, which is expected to fail.
        store.Add(Helper::GetIdentifyCost(piece));
        EXPECT_FALSE(forge.TryIdentify(piece));
        store.Sub(Helper::GetIdentifyCost(piece));
        EXPECT_FALSE(forge.TryStrenthen(piece));
        EXPECT_GT(Helper::GetArmamentScore(piece), forgedScore);
        EXPECT_NE(Helper::GetIdentifyName(piece), "");
    }
}

TEST_F(ArmamentTest, WashingChangesOnlyTheChosenAttribute) {
    Armament& piece = *ForgeAncient();
    // Selects the attribute that washing redraws. It is set before the copy is taken, so the index
    // is part of the final comparison too.
    piece.unfixedAttributeIndex = 1;
    const Armament before = piece;
    EXPECT_FALSE(forge.TryWash(piece));
    std::set<AttributeType> seen;
    for (int i = 0; i < 50; ++i) {
        store.Add(Helper::GetWashCost(piece));
        ASSERT_TRUE(forge.TryWash(piece));
        ExpectValuesInRange(piece);
        // Fifty washes give the type ample chance to change; a redraw of the value alone would
        // leave one entry in the set.
        seen.insert(piece.otherAttributes[1].type);
    }
    EXPECT_GT(seen.size(), 1U);
    // With the old attribute put back, the piece must equal the copy, so a change to anything else
    // would show.
    piece.otherAttributes[1] = before.otherAttributes[1];
    EXPECT_EQ(piece, before);

    const auto types = Helper::GetSelectableOtherAttributes(SWORD, Ancient);
    EXPECT_EQ(ArmamentRolls::RandomOtherAttributes(piece, 99).size(), types.size())
        << "the draw ends when no type is left";
}

TEST_F(ArmamentTest, RecastingKeepsTheQualitySkipsPityAndPaysForTheOldPiece) {
    // A copy, since recasting removes the piece while its id, price and reward are still needed.
    const Armament old = *ForgeAncient();
    // The event reports a position in the list and not a serial id. The old piece is the last one
    // now, and again once the extra piece below has been disassembled.
    const int position = forge.ArmamentCountInfo().count - 1;
    // Uses up one serial id, which is why the recast piece ends up at the old id plus 2, and gives
    // the pity counter a chance to leave 0.
    forge.Disassemble(*Forge());
    const int pity = forge.Blueprints().at(SWORD);
    const auto [scrap, scrapCount] = Helper::GetDisassembleReward(old).front();
    const int scrapBefore = store.GetItem(scrap);
    // Listens from this point on, so the disassembly above is not among the values.
    Heard<int> removed(EventEnum::OnArmamentDisassemble);

    EXPECT_FALSE(forge.TryRecast(*forge.Armaments().at(old.serialId)));
    store.Add(Helper::GetRecastCost(old));
    EXPECT_TRUE(forge.TryRecast(*forge.Armaments().at(old.serialId)));
    EXPECT_THAT(removed.Values(), ElementsAre(position));
    EXPECT_EQ(Newest()->serialId, old.serialId + 2);
    EXPECT_EQ(Newest()->quality, Ancient);
    EXPECT_EQ(forge.Blueprints().at(SWORD), pity);
    EXPECT_EQ(store.GetItem(scrap), scrapBefore + scrapCount);
    EXPECT_THROW(forge.Disassemble(old), std::runtime_error);
}

TEST_F(ArmamentTest, TotalsAddPiecesPointsAndLevelOnlyWhenRecomputed) {
    using enum AttributeType;
    const ArmamentPtr sword = Forge();
    // Replaces the rolled values with known ones, so the totals below can be worked out by hand.
    sword->secondaryAttribute = {Strength, 5};
    sword->otherAttributes = {{All, 1}, {sword->PrimaryAttribute().type, 4}};
    const int unit = DB().MainRoleDB->GetRow(Strength).addtion_num();
    const int base = Helper::GetRoleLevelAttributeValue(1, Strength);
    role.SetEquipArmament(sword, ArmamentType::Weapon, true);
    role.Allocate(Strength);
    // Wearing the sword and spending a point have changed nothing yet; only the base of level 1
    // counts.
    EXPECT_EQ(role.GetRoleAttributeValue(Strength), unit * base);

    role.UpdateRoleAttributeBeforeBattle();
    // The sum is 5 from the secondary attribute, 1 from All, 1 from the allocated point and the
    // level's base. All is spread over the other attributes and keeps no total of its own.
    EXPECT_EQ(role.GetRoleAttributeValue(Strength), unit * (5 + 1 + 1 + base));
    EXPECT_EQ(role.GetRoleAttributeValue(All), 0);
    EXPECT_EQ(role.GetRoleAttributeValue(sword->PrimaryAttribute().type),
              sword->PrimaryAttribute().value + 4);
    EXPECT_EQ(role.GetAllocationPointInfo(), (CountInfo{1, 10}));
    EXPECT_EQ(Helper::GetDisplayAllocatableAttributeValueStr(Strength, 15 - base, 1), "1.5%");
    role.ResetAllocatablePoints();
    EXPECT_EQ(role.GetAllocationPointInfo().count, 0);
}

TEST_F(ArmamentTest, TheSecondWeaponFightsOnlyFromMapThirteen) {
    using enum AttributeType;
    auto& world = MapManager::Instance();
    const int carryLimit = OutsideManager::Instance().GetCarryLimit();
    const ArmamentPtr sword = Forge();
    sword->secondaryAttribute = {SpeedAddend, 7};
    // The stored value is in units of count_time, so twice that amount lets the party carry 2
    // more.
    sword->otherAttributes = {
        {CarryLimitAddend, 2 * DB().EntryDB->GetRow(CarryLimitAddend, 0, 1).count_time()}};
    role.SetEquipArmament(sword, ArmamentType::Weapon, false);
    EXPECT_FALSE(sword->Equiped());

    // Map 13 comes first, so the later rows show the speed falling back to 0 while the equipped
    // mark and the carry bonus stay. Map 97 shows that a higher number alone does not let the
    // second weapon fight.
    for (const auto& [mapId, speed] : {std::pair{13, 7}, {12, 0}, {97, 0}}) {
        world.SetMap(mapId, true, true);
        role.UpdateRoleAttributeBeforeBattle();
        EXPECT_TRUE(sword->Equiped());
        EXPECT_EQ(role.GetRoleAttributeValue(SpeedAddend), speed);
        EXPECT_EQ(OutsideManager::Instance().GetCarryLimit(), carryLimit + 2);
    }
}

TEST_F(ArmamentTest, SuitsSurviveARestartLessWhatWasDisassembled) {
    // Ids are kept instead of pointers, so the pieces can be looked up again after each restart.
    const int sword = Forge()->serialId;
    const int armor = Forge(2)->serialId;
    role.SetEquipArmament(forge.Find(sword), ArmamentType::Weapon, true);
    role.SetEquipArmament(forge.Find(armor), ArmamentType::Armor, true);
    Restart();
    EXPECT_TRUE(forge.Find(sword)->Equiped());

    role.SwitchSuit(1);
    EXPECT_EQ(role.GetEquipedArmament(ArmamentType::Weapon), nullptr);
    // The armor belongs to suit 0 while suit 1 is worn, so its removal has to reach a suit that is
    // not in use. The sword in the same suit must remain.
    forge.Disassemble(*forge.Find(armor));
    Restart();
    role.SwitchSuit(0);
    EXPECT_TRUE(forge.Find(sword)->Equiped());
    EXPECT_EQ(role.GetEquipedArmament(ArmamentType::Armor), nullptr);
}

TEST_F(ArmamentTest, ExperienceCarriesOverLevelsAndStopsAtTheTop) {
    Heard<> levelUps(EventEnum::OnRoleLevelUp);
    Heard<> changes(EventEnum::OnRoleExperienceChange);
    // Pays for levels 1 and 2 in one call, and the 7 left over must count towards level 3.
    role.AddExperience(Helper::GetExperienceRequired(1) + Helper::GetExperienceRequired(2) + 7);
    EXPECT_EQ(levelUps.Count(), 2);
    EXPECT_EQ(role.ExperienceInfo(), (CountInfo{7, Helper::GetExperienceRequired(3)}));
    role.AddExperience(100'000'000);
    // At the top level this adds nothing and raises no event, so only the two earlier calls are
    // heard. The progress then reads 100 of 100.
    role.AddExperience(1);
    EXPECT_EQ(role.Level(), 10);
    EXPECT_EQ(role.ExperienceInfo(), (CountInfo{100, 100}));
    EXPECT_EQ(changes.Count(), 2);
}

} // namespace

} // namespace Deepward
