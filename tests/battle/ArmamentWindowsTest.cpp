/*
 * Plays the forge, armament and role windows by pressing their buttons, and checks the result both
 * in the texts on screen and in the managers behind them. Pieces, materials and unlocked maps are
 * mostly set up directly through the managers, so that a case presses only what it is about.
 * Operations with a price go through one helper that is first refused and then pays. Windows read
 * the shared armoury and role, so a piece is normally made before the window that shows it is
 * opened.
 */
#include "battle/ArmamentDBHelper.h"
#include "battle/ArmamentManager.h"
#include "battle/RoleManager.h"
#include "battle/windows/UIArmament.h"
#include "battle/windows/UIRole.h"
#include "core/RcrsSetting.h"
#include "support/game/ArmouryTest.h"
#include "ui/bindings/City/FUIRoleAttributeUnitCom.h"

namespace Deepward {
namespace {

using namespace ArmamentDBHelper;
using enum ArmamentQualityEnum;

constexpr int SWORD = 1;
constexpr int ARMOR = 2;
// The number also appears in the lock texts that the second weapon's case waits for.
constexpr int SECOND_WEAPON_MAP = 13;
constexpr char TO_THE_HILL[] = "drag 600 340 200 340 0.2\nwait 0.5";
// Has no line break at its end, so it can be played alone or joined to other steps with one.
constexpr char CONFIRM[] = "press confirmCom/posBtn";

class ArmamentWindows : public ArmouryTest {
protected:
    void SetUp() override {
        ArmouryTest::SetUp();
        Maps().UnlockMap(2);
        Play(TO_THE_HILL);
    }

    static ArmamentManager& Armoury() { return ArmamentManager::Instance(); }
    static RoleManager& Role() { return RoleManager::Instance(); }
    // Takes the entry with the highest key, so it relies on later pieces having higher keys. The
    // armoury must not be empty.
    static ArmamentPtr Newest() { return Armoury().Armaments().rbegin()->second; }

    // Pays exactly the cost and forges one piece. It needs a free place in the armoury: were the
    // forging refused, the piece returned would be an earlier one.
    static ArmamentPtr Forge(int blueprintId = SWORD) {
        Store().Add(GetForgeCost(blueprintId));
        Armoury().TryForge(blueprintId, 1);
        return Newest();
    }

    /// Forges until a piece has that quality, and scraps the others.
    static ArmamentPtr Forge(ArmamentQualityEnum quality, int blueprintId = SWORD) {
        // The int argument selects the overload above, so this is no recursion. Only the newest
        // piece is scrapped, which leaves those forged earlier in place.
        while (Forge(blueprintId)->quality != quality) {
            Armoury().Disassemble(*Newest());
        }
        return Newest();
    }

    /// The greyed look of each attribute's "+" button on the open role panel.
    static std::vector<bool> AllocationGreyed() {
        // The role panel has to be open, since its view is used without a check.
        const auto& list = *UIManager::Instance().TryGetView<UIRole>()->roleCom->alloctationList;
        std::vector<bool> greyed;
        for (int index = 0; index < list.ChildCount(); ++index) {
            const auto& row = FUI::Of<FGUI::City::FUIRoleAttributeUnitCom>(list.ChildAt(index));
            greyed.push_back(row.allocationBtn->IsGrayed());
        }
        return greyed;
    }
    static bool AnyAllocationGreyed() {
        return std::ranges::any_of(AllocationGreyed(), std::identity{});
    }
    // An empty list would pass as well, whereas AnyAllocationGreyed() is false for one.
    static bool AllAllocationsGreyed() {
        return std::ranges::all_of(AllocationGreyed(), std::identity{});
    }

    // Pieces are found by serial number: number 3 is pressed as "armament3".
    void Press(const ArmamentPtr& piece) { Play(fmt::format("press armament{}", piece->serialId)); }

    /// Asks for an operation, is refused for want of the cost, and gets it once that is held.
    void RefuseThenPay(const std::string& button, const ItemDic& cost) {
        for (const auto& [itemId, count] : cost) {
            // Brings each needed item to zero by taking away what is held: with 7 in store, the
            // change is -7.
            Store().Change(itemId, -Store().GetItem(itemId));
        }
        Play("press " + button + "\n" + CONFIRM + "\nuntil 所需材料不足");
        Store().Add(cost);
        // The refusal leaves the dialog open, so confirming again is enough. It closes only when
        // the operation succeeds.
        Play(CONFIRM);
        EXPECT_FALSE(Shows("confirmCom/posBtn"));
        // The store held exactly the cost, so if it no longer has enough, the operation has taken
        // its payment.
        EXPECT_FALSE(Store().HasEnough(cost));
    }
};

TEST_F(ArmamentWindows, APieceIsForgedRevealedWornAndStillWornAfterARestart) {
    Play("press forgeBtn\nwait 0.3");
    EXPECT_FALSE(Shows("forgeCom/forgeBtn"));
    Play("press blueprintList/1\npress forgeCom/forgeBtn\nuntil 所需材料不足");
    Store().Add(GetForgeCost(SWORD));
    Play("press forgeCom/forgeBtn\nwait 1.8");
    // After 1.8 seconds the piece is not in the armoury yet. It is there once the reveal has come,
    // 0.4 seconds later.
    EXPECT_TRUE(Armoury().Armaments().empty());
    Play("wait 0.4\ntap 360 1100");
    EXPECT_TRUE(Sees("锻造成功")) << "the reveal takes no tap while it shines";
    EXPECT_TRUE(Sees("容量：1/100"));

    Play("press unitList/ArmamentBtn\npress 穿戴");
    // Putting a piece on does not change the role's values at once. They follow after the window
    // is closed, so the check comes on both sides of Escape.
    EXPECT_EQ(Role().GetRoleAttributeValue(AttributeType::AttackAdded), 0);
    Play("key Escape\nwait 1.1");
    EXPECT_GT(Role().GetRoleAttributeValue(AttributeType::AttackAdded), 0);

    RestartMainGame();
    // Asks the armoury again instead of keeping a pointer from before the restart, so the worn
    // state comes from the save.
    EXPECT_TRUE(Newest()->Equiped());
}

TEST_F(ArmamentWindows, FiveAtOnceNeedFivePlacesAndFiveTimesTheCost) {
    // With 100 places, 96 pieces leave four, one too few for five at once. Scrapping one below
    // makes it 95, and five more fill the armoury exactly.
    for (int piece = 0; piece < 96; ++piece) {
        Forge();
    }
    for (int piece = 0; piece < 5; ++piece) {
        Store().Add(GetForgeCost(SWORD));
    }
    const int needed = GetForgeCost(SWORD).front().second;
    Play("press forgeBtn\npress blueprintList/1\npress skipBtn\npress combatBtn");
    // Held and needed are the same number here: with a cost of 3 the text would be "15/15".
    EXPECT_EQ(TextOf("item1Text"), fmt::format("{0}/{0}", 5 * needed));
    Play("press forgeCom/forgeBtn\nuntil 军械库没有足够剩余空间");
    Armoury().Disassemble(*Newest());
    Play("press forgeCom/forgeBtn");
    EXPECT_TRUE(Sees("容量：100/100"));
    // A full armoury has a message of its own, different from the one for too few places.
    Play("wait 1\ntap 360 1100\npress combatBtn\npress forgeCom/forgeBtn\nuntil 军械库已满");
}

TEST_F(ArmamentWindows, APieceIsStrengthenedAndIdentifiedUpToItsLimits) {
    const ArmamentPtr piece = Forge(Normal);
    Play("press forgeBtn");
    Press(piece);
    EXPECT_FALSE(Shows("washBtn"));
    // Ends because each paid round raises the level, and the cost is taken anew for the level
    // reached. The identify loop below works the same way.
    while (piece->strengthenLevel < GetArmamentStrengthenLevelLimit(*piece)) {
        RefuseThenPay("infoCom/operateList/strengthenBtn",
                      GetStrengthenCost(piece->strengthenLevel));
    }
    while (piece->identifyLevel < GetArmamentIdentifyLevelLimit(*piece)) {
        RefuseThenPay("identifyBtn", GetIdentifyCost(*piece));
    }
    Play("until 鉴定成功");
    EXPECT_EQ(TextOf("strengthenLevelText"), fmt::format("{0} / {0}", piece->strengthenLevel));
    for (const char* capped : {"强化等级已升至最高级", "鉴定等级已升至最高级"}) {
        EXPECT_TRUE(Sees(capped));
        // At the limit the text is visible but cannot be pressed, and the driver throws when it is
        // asked to.
        EXPECT_ANY_THROW(driver.Press(capped));
    }
}

TEST_F(ArmamentWindows, TheIdentifyNameTurnsBlueOneLevelBeforeItsLimit) {
    const ArmamentPtr piece = Forge(Epic);
    ASSERT_EQ(GetArmamentIdentifyLevelLimit(*piece), 3);
    Play("press forgeBtn");
    for (const int level : {1, 2}) {
        // The level is set behind the window's back, so the piece is pressed again in each round
        // and closed after it to have the text drawn anew.
        piece->identifyLevel = level;
        Press(piece);
        const auto& info = *UIManager::Instance().TryGetView<UIArmament>()->armamentCom->infoCom;
        // Checks both directions: with a limit of 3 the name is blue at level 2 and must not be at
        // level 1.
        EXPECT_EQ(info.identifyLevelText->Text().starts_with("[color=#1862F6]"), level == 2);
        Play("key Escape");
    }
}

TEST_F(ArmamentWindows, ConfirmingAWashFixesTheAttributeEvenUnpaid) {
    const ArmamentPtr piece = Forge(Epic);
    // A copy of the piece itself, not of the pointer, so it keeps the old attributes while the
    // washes change the original.
    const Armament before = *piece;
    Play("press forgeBtn");
    Press(piece);
    // Without a chosen attribute the button does not even ask for confirmation.
    Play("press washBtn\npress washCom/posBtn\nwait 0.3");
    EXPECT_FALSE(Shows("confirmCom/posBtn"));
    // The second choice replaces the first, so index 1 is the one that gets fixed.
    Play("press attribute0\npress attribute1\npress washCom/posBtn");
    Play(CONFIRM);
    // Confirmed but not paid, then cancelled: the attributes stay as they were, yet the choice of
    // index 1 remains.
    Play("press confirmCom/negBtn");
    EXPECT_EQ(piece->otherAttributes, before.otherAttributes);
    EXPECT_EQ(piece->unfixedAttributeIndex, 1);
    EXPECT_EQ(TextOf("modeText"), "已选定属性");

    for (int wash = 0; wash < 3; ++wash) {
        RefuseThenPay("washCom/posBtn", GetWashCost(*piece));
    }
    // Index 0 comes through three paid washes unchanged, as only the fixed index may be rolled
    // again.
    EXPECT_EQ(piece->otherAttributes[0], before.otherAttributes[0]);
    EXPECT_NE(piece->otherAttributes[1], before.otherAttributes[1]);
}

TEST_F(ArmamentWindows, APieceRecastAndScrappedFromTheRoleLeavesTheForgeWhole) {
    const ArmamentPtr armor = Forge(ARMOR);
    const ArmamentPtr sword = Forge(Rare);
    Role().PutOnOrTakeOff(sword);
    // A worn piece cannot be recast and a locked one cannot be scrapped, so the sword is taken off
    // and unlocked before the recast that succeeds.
    Play("press armamentBtn\npress weaponBtn\npress recastBtn\nuntil 该装备正被穿戴");
    Play("press 卸下\npress 锁定\npress disassembleBtn\nuntil 该装备已被锁定\npress 解锁");
    RefuseThenPay("recastBtn", GetRecastCost(*sword));
    // Recasting does not alter the sword but puts a new piece with another serial number in its
    // place, of at least the same quality.
    EXPECT_EQ(Armoury().Find(sword->serialId), nullptr);
    EXPECT_GE(Newest()->quality, Rare);

    Play("press unitList/ArmamentBtn\npress disassembleBtn");
    Play(CONFIRM);
    // The recast piece is scrapped from the role's side, so the forge window must list the armour
    // alone and still open it.
    Play("press roleCom/closeBtn\npress forgeBtn\nuntil 容量：1/100");
    Press(armor);
    EXPECT_EQ(TextOf("infoCom/nameText"), GetArmamentName(*armor));
}

TEST_F(ArmamentWindows, AnEmptySlotListsItsKindAndComparesWithTheWornPiece) {
    const ArmamentPtr armor = Forge(ARMOR);
    const ArmamentPtr poor = Forge(Normal);
    const ArmamentPtr fine = Forge(Legend);
    Play("press armamentBtn\npress cloakBtn\nuntil 还没有这类军械\npress armamentCom/closeBtn");
    Play("press weaponBtn\nwait 0.3");
    EXPECT_FALSE(Shows(fmt::format("armament{}", armor->serialId)));
    // Scrapped while the weapon list is open, which must cope with a piece that it does not show.
    Armoury().Disassemble(*armor);
    Press(poor);
    // No weapon is worn yet, so there is nothing to compare with. Once `poor` is on, its quality
    // appears beside `fine`.
    EXPECT_FALSE(Shows("compareCom/nameText"));
    Play("press 穿戴\nkey Escape");
    Press(fine);
    EXPECT_EQ(TextOf("compareCom/qualityText"), "普通");
    const auto& info = *UIManager::Instance().TryGetView<UIArmament>()->armamentCom->infoCom;
    EXPECT_EQ(info.levelCompareLoader->Url(), RcrsSetting::COMPARE_UP_ICON);
    EXPECT_EQ(info.primaryCompareLoader->Url(), "");

    Play("key Escape\npress armamentCom/closeBtn");
    const std::string score = TextOf("scoreText");
    // The other suit is empty and scores 0. Switching back must bring the same score, with `poor`
    // still worn.
    Play("press suit1");
    EXPECT_EQ(TextOf("scoreText"), "军械强度：0");
    Play("press suit0");
    EXPECT_EQ(TextOf("scoreText"), score);
    EXPECT_TRUE(poor->Equiped());
}

TEST_F(ArmamentWindows, TheSecondWeaponIsLockedThenIdleAwayFromItsMap) {
    Play("press armamentBtn\npress secondaryWeaponBtn\nuntil （图13）后解锁");
    Maps().UnlockMap(SECOND_WEAPON_MAP);
    // The braces evaluate from left to right, so the pieces stand in the order in which they were
    // forged.
    const std::vector pieces = {Forge(), Forge(), Forge()};
    for (const ArmamentPtr& piece : pieces) {
        Role().PutOnOrTakeOff(piece);
    }
    // The last piece put on holds the main slot and the one before it the second. With two slots
    // for three weapons, pieces[0] is in neither.
    EXPECT_EQ(Role().GetEquipedArmament(ArmamentType::Weapon), pieces[2]);
    EXPECT_EQ(Role().GetSecondaryEquipedArmament(ArmamentType::Weapon), pieces[1]);
    Play("press secondaryWeaponBtn\nuntil 卸下\nkey Escape");

    // The slot stays unlocked, but its text now speaks of activation instead of unlocking.
    UIManager::Instance().TryGetView<UIRole>()->SetCitin(false);
    Play("press secondaryWeaponBtn\nuntil （图13）后激活");
}

TEST_F(ArmamentWindows, PointsAreAllocatedWhileAnyAreFree) {
    Play("press armamentBtn\nuntil 可分配属性点：10");
    EXPECT_EQ(TextOf("roleCom/nameText"), "无名");
    EXPECT_FALSE(AnyAllocationGreyed());
    for (int point = 0; point < 10; ++point) {
        Play("press attribute1/allocationBtn");
    }
    EXPECT_TRUE(AllAllocationsGreyed());
    // A greyed button still takes the press and explains itself, unlike the capped ones in the
    // strengthening case.
    Play("press attribute1/allocationBtn\nuntil 没有剩余属性点可供分配");
    EXPECT_EQ(TextOf("attribute1/baseText"), "力量：12");
    EXPECT_THAT(TextOf("attribute1/displayText"), testing::EndsWith(" +1.2%"));
    // Exactly the experience that level 1 requires is enough for level 2, which brings ten new
    // points and frees the buttons again.
    Role().AddExperience(GetExperienceRequired(1));
    EXPECT_EQ(TextOf("levelText"), "等级：2");
    EXPECT_TRUE(Sees("可分配属性点：10"));
    EXPECT_FALSE(AnyAllocationGreyed());

    // Nothing is typed, so the new name is the one the dialog already offers.
    Play("press changeNameBtn\npress renameCom/posBtn\nwait 0.5");
    EXPECT_EQ(TextOf("roleCom/nameText"), "旅人");
}

TEST_F(ArmamentWindows, ABatchSparesBetterLockedAndWornPieces) {
    Forge(Normal);
    Forge(Rare);
    Forge(Rare)->locked = true;
    Forge(Epic);
    // The fifth piece is worn. Of the five, only the first Normal and the unlocked Rare may go:
    // Epic is too good, and the other two are locked or worn, so three stay.
    Role().PutOnOrTakeOff(Forge(Normal));
    Play("press forgeBtn");
    // The second round finds nothing left to scrap and must not touch the three that were spared.
    for (const std::string tip : {"共拆解2件军械", "没有符合条件的军械"}) {
        Play("press batchBtn\npress 稀有及以下品质");
        Play(CONFIRM);
        Play("until " + tip);
        EXPECT_TRUE(Sees("容量：3/100"));
    }
}

} // namespace
} // namespace Deepward
