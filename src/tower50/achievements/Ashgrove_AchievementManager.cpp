/*
 * Turns events on the bus into achievements. InitListener subscribes the handlers, which pair
 * conditions with achievement ids and pass the pairs to Apply. The conditions draw on the event's
 * arguments, the hero's attributes and bag, the current floor and the records of the saved game.
 * OnGameEnd splits by outcome and mode: giving up earns nothing there, an easy game is judged by
 * JudgeEasyGame alone, and other modes are judged by attributes, score, bag and route.
 */
#include "tower50/achievements/Ashgrove_AchievementManager.h"

#include "services/EventManager.h"
#include "services/FlowVariables.h"
#include "tower/board/FloorKeeper.h"
#include "tower/board/HeroAttributes.h"
#include "tower/board/StoryBridge.h"
#include "tower50/Ashgrove_GameManager.h"
#include "tower50/achievements/Ashgrove_AchievementTable.h"
#include "tower50/rules/Ashgrove_Growth.h"
#include "tower50/rules/Ashgrove_Ids.h"
#include "tower50/save/Ashgrove_SaveLoad.h"

#include <algorithm>

using namespace Ashgrove_ItemId;
using namespace Ashgrove_MonsterId;

namespace {

constexpr int APP_ID = 1002;

/// The first releases that counted purchases by kind, and that kept the lists of names.
constexpr const char* COUNTERS_VERSION = "1.8.2";
constexpr const char* LISTS_VERSION = "1.9.5";

// Judged by what the bag holds at the end. SPENT_TREASURES are judged by whether they were ever
// gained, because a tool that is used up no longer shows in the bag. The two lists make 11
// together, the most that JudgeBag can count.
constexpr int KEPT_TREASURES[] = {LUCKY_COIN, CROSS, DRAGON_DAGGER};
constexpr int SPENT_TREASURES[] = {PICKAXE,    HOLY_WATER, BOMB,      SYMMETRIC_FLYER,
                                   DOWN_FLYER, UP_FLYER,   MAGIC_KEY, EARTHQUAKE_SCROLL};
constexpr const char* MERCHANTS[] = {
    "NPC_Floor6_30002_TALKED",  "NPC_Floor7_30002_TALKED",  "NPC_Floor12_30002_1_TALKED",
    "NPC_Floor15_30002_TALKED", "NPC_Floor31_30002_TALKED", "NPC_Floor38_30002_TALKED",
    "NPC_Floor39_30002_TALKED", "NPC_Floor45_30002_TALKED", "NPC_Floor47_30002_TALKED"};
// The floor number belongs to the key, since names repeat: "Door_6" stands for a door on floors
// 36, 18, 16, 12 and 9.
constexpr std::pair<const char*, int> SECRET_DOORS[] = {
    {"Door_6", 36},      {"Door_6 (4)", 36},     {"Door_6 (9)", 36},  {"Door_6 (10)", 36},
    {"Door_6 (14)", 36}, {"Door_6 (15)", 36},    {"Door_6 (19)", 36}, {"Door_6", 18},
    {"Door_6", 16},      {"Door_Floor16_2", 16}, {"Door_6", 12},      {"Door_6 (2)", 12},
    {"Door_6", 9}};
constexpr const char* AVOIDABLE_FOES[] = {"Floor25_BOSS", "Floor49_BOSS_2", "Floor2_1", "Floor2_2"};
constexpr const char* SEAL_GUARDS[] = {"Floor49_5", "Floor49_7", "Floor49_10", "Floor49_12"};

const HeroStats& Hero() {
    return *HeroAttributes::Instance();
}

int Floor() {
    return FloorKeeper::Instance()->curFloorNum();
}

int Held(int itemId) {
    return HeroBag::Instance()->GetItem(itemId);
}

int KeysHeld() {
    return Held(YELLOW_KEY) + Held(BLUE_KEY) + Held(RED_KEY);
}

bool EverGained(int itemId) {
    return Utils::FlowStringsContains(nullptr, "ItemsGeted", std::to_string(itemId));
}

int Counter(const std::string& name) {
    return Ashgrove_SaveLoad::GetCounter(name);
}

int PurchasesAt(int shopId) {
    return Counter("Shop_" + std::to_string(shopId));
}

// Adds up the purchases at the first `altars` entries of ALTARS, so the order of that table
// matters. OnMonsterDie asks for as many as four, which the table must hold.
int PurchasesAtFirst(int altars) {
    int purchases = 0;
    for (int i = 0; i < altars; ++i) {
        purchases += PurchasesAt(Ashgrove_Growth::ALTARS.at(i));
    }
    return purchases;
}

/// On the current floor, shown or not.
bool Exists(const std::string& path) {
    return static_cast<bool>(FloorKeeper::Instance()->Find(path));
}

bool IsShown(const std::string& path) {
    return StoryBridge::Instance()->IsActive(path);
}

/// Whether the monsters named `prefix` + 1 to `count` are all still there.
bool AllStand(const std::string& prefix, int count) {
    for (int number = 1; number <= count; ++number) {
        if (!Exists("Monsters/" + prefix + std::to_string(number))) {
            return false;
        }
    }
    return true;
}

bool IsLastGuard(const std::string& dying) {
    // The dying guard is left out of the count, so it does not matter whether its node is still on
    // the floor. With four guards, three others must be gone: when Floor49_7 dies, that means 5,
    // 10 and 12.
    const auto isGone = [&dying](const std::string& guard) {
        return guard != dying && !Exists("Monsters/" + guard);
    };
    return std::ranges::count_if(SEAL_GUARDS, isGone) == std::ssize(SEAL_GUARDS) - 1;
}

bool HasTraded(const char* merchantFlag) {
    return StoryBridge::Instance()->GetFlowChatBoolariable(merchantFlag);
}

bool WasOpened(const std::pair<const char*, int>& door) {
    return Ashgrove_SaveLoad::ContainsOpenedDoor(door.first, door.second);
}

} // namespace

Ashgrove_AchievementManager::Ashgrove_AchievementManager()
    : AchievementBook({ASHGROVE_ACHIEVEMENT_TABLE, "Achievement_50", APP_ID}) {}

void Ashgrove_AchievementManager::InitListener() {
    using Self = Ashgrove_AchievementManager;
    // Drops earlier subscriptions first, so that a second call does not make the handlers run
    // twice for one event.
    Dispose();
    EventManager& bus = EventManager::Instance();
    bus.AddEventListener("OnGainItem", this, &Self::OnGainItem);
    bus.AddEventListener("OnFloorChanged", this, &Self::OnFloorChanged);
    bus.AddEventListener("OnMonsterDie", this, &Self::OnMonsterDie);
    bus.AddEventListener("OnGameEnd", this, &Self::OnGameEnd);
    bus.AddEventListener("OnSqueeze", this, &Self::OnSqueeze);
    bus.AddEventListener("OnShopBuy", this, &Self::OnShopBuy);
    bus.AddEventListener("OnUseItem", this, &Self::OnUseItem);
    bus.AddEventListener("OnPlayerAttributeChanged", this, &Self::OnPlayerAttributeChanged);
    bus.AddEventListener("OnDialogEnd", this, &Self::OnDialogEnd);
    bus.AddEventListener("OnAddATKDEFByRate", this, &Self::OnAddATKDEFByRate);
    bus.AddEventListener("OnHiddenWallOpen", this, &Self::OnHiddenWallOpen);
}

void Ashgrove_AchievementManager::Dispose() {
    EventManager::Instance().RemoveEventListeners(this);
}

bool Ashgrove_AchievementManager::Add(int id, bool includeEasyMode) {
    // The mode is tested before Grant, so a refused call in an easy game never reaches the book.
    return (includeEasyMode || Ashgrove_GameManager::Mode() != Ashgrove_Mode::Easy) && Grant(id);
}

bool Ashgrove_AchievementManager::Remove(int id) {
    // Saves only when the base class did remove something; a failed save gives false as well.
    return AchievementBook::Remove(id) && SaveAchievement();
}

void Ashgrove_AchievementManager::OnGainItem(int itemId) {
    const int floor = Floor();
    // The knight's shield counts only while this wall is on the floor but not shown. In the same
    // way, the rules for 77 and 16 want the floor's trigger to be still there when the item is
    // taken. The sacred sword and shield count from floor 10 upwards, so taking them lower down
    // earns nothing.
    const std::string iceWall = "HiddenWall/Floor38_HW_1";
    Apply({
        {itemId == IRON_SWORD, 1},
        {itemId == IRON_SHIELD, 2},
        {itemId == SILVER_SWORD, 4},
        {itemId == CROSS, 6},
        {itemId == KNIGHT_SWORD && floor == 33 && Exists("GridTrigger/Floor33_GridTrigger"), 77},
        {itemId == KNIGHT_SHIELD && floor == 38 && Exists(iceWall) && !IsShown(iceWall), 10},
        {itemId == SYMMETRIC_FLYER, 11},
        {itemId == PICKAXE, 13},
        {itemId == EARTHQUAKE_SCROLL, 14},
        {itemId == SACRED_SHIELD && floor >= 10, 15},
        {itemId == HOLY_SHIELD && floor == 43 && Exists("GridTrigger/Floor43_GridTrigger"), 16},
        {itemId == DOWN_FLYER, 17},
        {itemId == LUCKY_COIN, 18},
        {itemId == HOLY_WATER, 19},
        {itemId == DRAGON_DAGGER, 21},
        {itemId == ICE_BADGE, 22},
        {itemId == SACRED_SWORD && floor >= 10, 23},
    });
}

void Ashgrove_AchievementManager::OnFloorChanged() {
    // LoadMap sends the event after replacing the floor, so this is the floor just entered.
    Apply({{Floor() == 36, 9}});
}

void Ashgrove_AchievementManager::OnMonsterDie(int monsterId, const std::string& name,
                                               int /*playerHurt*/) {
    // Ties a monster's id to one floor, so the same kind killed elsewhere does not count.
    const auto slain = [monsterId](int id, int floor) {
        return monsterId == id && Floor() == floor;
    };
    const bool vampire = slain(VAMPIRE, 20);
    const bool captain = slain(KNIGHT_CAPTAIN, 40);
    const bool firstBoss = slain(FIRST_BOSS, 10);
    const bool hard = slain(HARD_LORD, 50);
    const bool ultimate = slain(ULTIMATE_LORD, 50);
    // Limits on purchases include one another: a vampire slain after 2 purchases at the first two
    // altars satisfies 30, 32 and 72 together, after 4 only 30. The last two rules look at no id,
    // and so are tested at the death of any monster.
    Apply({
        {vampire, 7},
        {vampire && PurchasesAtFirst(2) <= 4, 30},
        {vampire && PurchasesAtFirst(2) <= 3, 32},
        {vampire && PurchasesAtFirst(2) <= 2, 72},
        {captain, 12},
        {captain && AllStand("Floor40_", 12), 33},
        {captain && PurchasesAtFirst(3) <= 6, 73},
        {firstBoss, 3},
        {firstBoss && PurchasesAtFirst(1) <= 1, 29},
        {firstBoss && PurchasesAtFirst(1) == 0, 31},
        {slain(MAGIC_GUARD, 49) && IsShown("Monsters/Floor49_BOSS_2") && IsLastGuard(name), 37},
        {slain(FINAL_LORD, 50) || hard || ultimate, 25},
        {ultimate, 41},
        {ultimate && Hero().HP >= 4000, 87},
        {ultimate && Counter("ShopBuyDEF") == 0, 88},
        {hard, 40},
        {slain(SEALED_LORD, 49), 20},
        {vampire && Held(CROSS) == 0, 42},
        {slain(DRAGON, 35) && Held(DRAGON_DAGGER) == 0, 43},
        {(hard || ultimate) && Hero().ATK >= 550, 84},
        {(hard || ultimate) && Hero().DEF >= 720, 85},
        {(hard || ultimate) && PurchasesAtFirst(4) > 20, 86},
        {Floor() != 1 && Counter("NoHurtMonster") > 0, 28},
        {Hero().HP <= 4, 35},
    });
}

void Ashgrove_AchievementManager::OnSqueeze(int hpBefore, int /*damage*/) {
    // The hero must have had less than 100 and survived: 90 before with 1 left counts, while 100
    // before or 0 left does not.
    Apply({{hpBefore < 100 && Hero().HP > 0 && Held(SACRED_SHIELD) == 0, 36}});
}

void Ashgrove_AchievementManager::OnShopBuy(int /*shopId*/, int purchases) {
    // The 20th purchase satisfies the first rule, the 21st both.
    Apply({{purchases >= 20, 47}, {purchases >= 21, 56}});
}

void Ashgrove_AchievementManager::OnUseItem(int itemId, int value) {
    // For holy water the value is the amount healed, as DrinkHolyWater sends it: 7200 counts, 7199
    // does not.
    Apply({{itemId == HOLY_WATER && value >= 7200, 39}});
}

void Ashgrove_AchievementManager::OnPlayerAttributeChanged() {
    // Holds again at each later change while the gold stays this high; an achievement already
    // earned is refused, so it is granted once.
    Apply({{Hero().GOLD >= 10000, 38}});
}

void Ashgrove_AchievementManager::OnDialogEnd(const std::string& dialogId) {
    // Id 26 also needs the nine monsters Floor36_1 to Floor36_9 to be there still when the dialog
    // ends.
    Apply({
        {dialogId == "NPC_Floor26_PRINCESS", 24},
        {dialogId == "Floor36_GridTrigger" && AllStand("Floor36_", 9), 26},
        {dialogId == "Floor48_2_AFTER_DIE", 27},
        {dialogId == "Floor40_GridTrigger_Win", 34},
    });
}

void Ashgrove_AchievementManager::OnAddATKDEFByRate(int attack, int defence) {
    // The two gains are judged by their sum, so 18 and 12 are enough.
    Apply({{attack + defence >= 30, 63}});
}

void Ashgrove_AchievementManager::OnHiddenWallOpen() {
    // The counter has to reach 43.
    Apply({{Counter("Floor23_HiddenWall_Count") > 42, 8}});
}

void Ashgrove_AchievementManager::OnGameEnd(int score) {
    if (Ashgrove_GameManager::Instance()->GameWinType == Ashgrove_GameManager::GAVE_UP) {
        return;
    }
    const Ashgrove_Mode mode = Ashgrove_GameManager::Mode();
    if (mode == Ashgrove_Mode::Easy) {
        JudgeEasyGame();
        return;
    }
    JudgeAttributes();
    // Scores count in the ancient mode alone: 12500 satisfies 54 and 55 but not 70. A difficult
    // game gets 76 whatever its score.
    const bool isScored = mode == Ashgrove_Mode::Ancient;
    Apply({
        {isScored && score >= 11000, 54},
        {isScored && score >= 12000, 55},
        {isScored && score >= 12800, 70},
        {mode == Ashgrove_Mode::Difficult, 76},
    });
    JudgeBag();
    JudgeRoute();
}

void Ashgrove_AchievementManager::JudgeAttributes() {
    const HeroStats& hero = Hero();
    // Higher marks include the lower ones, so 23000 HP satisfies 48 and 49. The last two rules
    // take the weaker attribute: 500 attack with 490 defence gives 490, enough for 90 but not for
    // 95.
    Apply({
        {hero.HP >= 20000, 48},
        {hero.HP >= 22000, 49},
        {hero.HP >= 24000, 69},
        {hero.ATK >= 530, 50},
        {hero.ATK >= 550, 51},
        {hero.ATK >= 560, 66},
        {hero.DEF >= 680, 52},
        {hero.DEF >= 720, 53},
        {hero.DEF >= 740, 67},
        {std::min(hero.ATK, hero.DEF) >= 485, 90},
        {std::min(hero.ATK, hero.DEF) >= 495, 95},
    });
}

void Ashgrove_AchievementManager::JudgeEasyGame() {
    const Rule rules[] = {{Hero().ATK >= 600, 91},
                          {Hero().DEF >= 830, 92},
                          {Hero().HP >= 33333, 93},
                          {KeysHeld() >= 60, 94}};
    // Calls Add directly, because only its second argument lets a grant through in an easy game.
    for (const Rule& rule : rules) {
        if (rule.holds) {
            Add(rule.id, true);
        }
    }
}

void Ashgrove_AchievementManager::JudgeBag() {
    // Held serves as a yes or no here, so several pieces of one kept treasure count once.
    const auto treasures = std::ranges::count_if(KEPT_TREASURES, Held) +
                           std::ranges::count_if(SPENT_TREASURES, EverGained);
    // Fewer treasures satisfy more rules: 7 gives 44 alone, 5 gives 44, 45 and 68.
    Apply({
        {Held(YELLOW_KEY) >= 30, 64},
        {Held(BLUE_KEY) >= 12, 65},
        {Held(RED_KEY) >= 3, 61},
        {KeysHeld() >= 40, 71},
        {treasures <= 7, 44},
        {treasures <= 6, 45},
        {treasures <= 5, 68},
        {Held(SACRED_SWORD) == 0, 74},
        {Held(SACRED_SHIELD) == 0, 75},
        {!EverGained(SYMMETRIC_FLYER) && !EverGained(DOWN_FLYER) && !EverGained(UP_FLYER), 96},
        {EverGained(EARTHQUAKE_SCROLL) && Counter("SHOP_COUNT") > 20, 97},
    });
}

void Ashgrove_AchievementManager::JudgeRoute() {
    using std::ranges::none_of;
    // In a game begun before these records existed, an empty record proves nothing. The two flags
    // keep such a game from earning what rests on the absence of an entry.
    const bool hasCounters = GameStartedSince(COUNTERS_VERSION);
    const bool hasLists = GameStartedSince(LISTS_VERSION);
    const bool hasGreatShield = Held(HOLY_SHIELD) > 0 || Held(SACRED_SHIELD) > 0;
    // Rule 79 counts the altars that were used at all, so 30 purchases at one altar count as 1.
    // Rule 81 adds up the purchases themselves at the first three. Rule 59 needs the floor 12
    // merchant's own counter at zero besides the flags.
    Apply({
        {std::ranges::all_of(MERCHANTS, HasTraded), 60},
        {none_of(MERCHANTS, HasTraded) && Counter("NPC_Floor12_30002_Times") == 0, 59},
        {hasCounters && Counter("ShopBuyHP") == 0 && Counter("ShopBuyATK") == 0, 62},
        {hasCounters && !hasGreatShield && Counter("ShopBuyDEF") == 0, 82},
        {hasLists && none_of(AVOIDABLE_FOES, Ashgrove_SaveLoad::ContainsDieMonster), 83},
        {hasLists && none_of(SECRET_DOORS, WasOpened), 80},
        {PurchasesAt(12) == 0, 78},
        {std::ranges::count_if(Ashgrove_Growth::ALTARS, PurchasesAt) <= 2, 79},
        {PurchasesAtFirst(3) <= 4, 81},
    });
}
