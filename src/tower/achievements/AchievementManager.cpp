/*
 * Turns game events into achievement ids. InitListener connects the handlers to the bus; each
 * handler reads the state it needs from the bag, map, hero or story counters and hands Apply a
 * list of conditions with ids. Apply calls Add for those that hold, and Add checks the difficulty
 * before Grant does the rest. Handlers need not remember what was earned, because repeats are
 * refused further down.
 */
#include "tower/achievements/AchievementManager.h"

#include "services/EventManager.h"
#include "services/FlowVariables.h"
#include "tower/BagManager.h"
#include "tower/GameManager.h"
#include "tower/MapManager.h"
#include "tower/PlayerManager.h"
#include "tower/achievements/AchievementTable.h"
#include "tower/rules/ItemId.h"

namespace {

constexpr int APP_ID = 1003;

constexpr int RED_BAT = 20007;
constexpr int WRAITH_LORD = 20008;
constexpr int RED_LORD = 20049;
constexpr int BLOOD_SHADOW = 99998;
constexpr int DRAGON = 99999;

/// The first release that kept the counters which the last two achievements read.
constexpr const char* COUNTERS_VERSION = "1.9.2";

int Counter(const std::string& name) {
    return Utils::FlowGetInteger(nullptr, name);
}

} // namespace

AchievementManager::AchievementManager()
    : AchievementBook({ACHIEVEMENT_TABLE, "Achievement", APP_ID}) {}

void AchievementManager::InitListener() {
    // Removing old listeners first makes a second call harmless; otherwise a handler could be
    // connected twice.
    Dispose();
    EventManager& bus = EventManager::Instance();
    bus.AddEventListener("GainItem", this, &AchievementManager::OnGainItem);
    bus.AddEventListener("OnFloorChanged", this, &AchievementManager::OnFloorChanged);
    bus.AddEventListener("OnMonsterDie", this, &AchievementManager::OnMonsterDie);
    bus.AddEventListener("OnGameEnd", this, &AchievementManager::OnGameEnd);
    bus.AddEventListener("OnBloodSucking", this, &AchievementManager::OnBloodSucking);
    bus.AddEventListener("OnUseCross", this, &AchievementManager::OnUseCross);
    bus.AddEventListener("OnOpenShop", this, &AchievementManager::OnOpenShop);
}

void AchievementManager::Dispose() {
    EventManager::Instance().RemoveEventListeners(this);
}

bool AchievementManager::Add(int id) {
    // Any difficulty other than these two is refused before Grant runs, so nothing is recorded or
    // shown.
    return (GameManager::DIFFICULT == "classic" || GameManager::DIFFICULT == "magic") && Grant(id);
}

void AchievementManager::OnGainItem(int itemId) {
    // The item just gained is known from itemId, so only its partner is looked up in the bag.
    // Either order works: sword then shield completes the pair at the shield, shield then sword at
    // the sword.
    const auto completesPair = [itemId](int first, int second) {
        const BagManager& bag = *BagManager::Instance();
        return (itemId == first && bag.GetItem(second) > 0) ||
               (itemId == second && bag.GetItem(first) > 0);
    };
    Apply({
        {itemId == ItemId::FIRST_SWORD, 1},
        {itemId == ItemId::HANDBOOK, 2},
        {itemId == ItemId::FIRST_SHIELD, 3},
        {itemId == ItemId::NINTH_FLOOR_SWORD, 6},
        {itemId == ItemId::ELEVENTH_FLOOR_SHIELD, 10},
        {itemId == ItemId::FLIGHT_TOOL, 9},
        {completesPair(ItemId::RESCUE_SWORD, ItemId::RESCUE_SHIELD), 8},
        {completesPair(ItemId::TRADED_SWORD, ItemId::TRADED_SHIELD), 12},
    });
}

void AchievementManager::OnFloorChanged() {
    const int floor = MapManager::Instance()->curFloorNum();
    Apply({{floor == 7, 4}, {floor == 9, 5}, {floor == 22, 18}});
}

void AchievementManager::OnOpenShop(int shopId) {
    Apply({{shopId == 2, 7}});
}

void AchievementManager::OnUseCross() {
    const PlayerManager& hero = *PlayerManager::Instance();
    // Using the cross is enough for 16, while 24 also needs both values: ATK 2250 with DEF 2549
    // earns only 16.
    Apply({{true, 16}, {hero.ATK >= 2250 && hero.DEF >= 2550, 24}});
}

void AchievementManager::OnBloodSucking(int amount) {
    // Exactly 0 earns 26 and 10000 or more earns 25; amounts between them earn nothing.
    Apply({{amount >= 10000, 25}, {amount == 0, 26}});
}

void AchievementManager::OnMonsterDie(int monsterId, const std::string& /*monsterName*/,
                                      int playerHurt) {
    const int floor = MapManager::Instance()->curFloorNum();
    // Read once, so the three thresholds below judge the same value. At 50 the rules for 21 and 22
    // both hold, and 21 is simply refused if it was earned at 20.
    const int harmless = Counter("NoHurtMonster");
    // The floor is part of the condition because one monster can count twice: WRAITH_LORD gives 15
    // on floor 19 and 17 on floor 21.
    Apply({
        {monsterId == RED_LORD && floor == 16, 13},
        {monsterId == WRAITH_LORD && floor == 19, 15},
        {monsterId == WRAITH_LORD && floor == 21, 17},
        {monsterId == BLOOD_SHADOW && floor == MapManager::BASEMENT, 20},
        {monsterId == DRAGON && floor == MapManager::BASEMENT, 37},
        {harmless >= 20, 21},
        {harmless >= 50, 22},
        {harmless >= 100, 23},
        {playerHurt <= 0 && monsterId == RED_BAT && floor == 8, 50},
    });
}

void AchievementManager::OnGameEnd(int /*score*/) {
    // A game that never reached the basement earns nothing at its end, however strong the hero is.
    if (MapManager::Instance()->maxFloorNum < MapManager::BASEMENT) {
        return;
    }
    const PlayerManager& hero = *PlayerManager::Instance();
    const int power = hero.ATK + hero.DEF;
    // Outside "magic" the rate is 0, which matches none of the rate rules, so a rate left in the
    // manager has no effect.
    const int rate = GameManager::DIFFICULT == "magic" ? GameManager::Instance()->magicModeRate : 0;
    // Two rules below reward a counter that is still zero. In a game begun before the counters
    // were kept, zero proves nothing, so those rules also need this flag.
    const bool counted = GameStartedSince(COUNTERS_VERSION);
    const bool boughtLife = Counter("ShopBuyHP") != 0 || Counter("ShopBuyLevel") != 0;
    // Thresholds are cumulative, not exclusive. A power of 10050 earns 27 and 28 but not 29; a
    // power of 6900 earns 33, 34 and 51; a magic rate of 50 earns 45, 46 and 47, while 100 earns
    // only 45.
    Apply({
        {hero.LEVEL >= 195, 30},
        {hero.LEVEL >= 200, 31},
        {hero.LEVEL >= 200 && power >= 9340, 32},
        {hero.LEVEL == 1, 38},
        {power >= 9800, 27},
        {power >= 10000, 28},
        {power >= 10080, 29},
        {power <= 8800, 33},
        {power <= 8000, 34},
        {power <= 7000, 51},
        {hero.HP >= 150000, 39},
        {hero.HP >= 200000, 43},
        {hero.HP >= 240000, 44},
        {hero.ATK >= 6000, 40},
        {hero.ATK >= 6500, 41},
        {hero.ATK >= 7000, 42},
        {rate == 100 || rate == 70 || rate == 50, 45},
        {rate == 70 || rate == 50, 46},
        {rate == 50, 47},
        {counted && Counter("HurtMonsterAfter11Floor") == 0, 48},
        {counted && hero.HP >= 36000 && !boughtLife, 49},
    });
}
