/*
 * Plays the tower as numbered moves on a state made of territory_, climb_ and the story's
 * variables. Try sends a move to a piece or a shop, and after each success CollectLoose picks up
 * what has come within reach. Whatever touches a piece goes through Approach, which changes
 * floors, runs the story's entry blocks and tells the watcher. Story blocks act back on the same
 * state through commands_, and NoteStory then refreshes the values copied from the story. Restart
 * must put back all that a game changes, since a search plays many games on one object.
 */
#include "route/tower24/Tower24Puzzle.h"

#include "tower/rules/BossUpgrades.h"
#include "tower/rules/ItemId.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace {

using Kind = Piece::Kind;
using Goods = ShopOffer::Goods;
using Currency = ShopOffer::Currency;

constexpr int NONE = TowerMap::NONE;
constexpr Spot START{0, {5, 0}};
constexpr int EASY_START_POWER = 15;
constexpr int LAST_LOWER_FLOOR = 10;
constexpr int RED_BAT = 20007;
constexpr int RED_BAT_FLOOR = 8;
constexpr int DRAGON = 99999;

constexpr int FLOOR_CHANGE_EFFORT = 4;
constexpr int SHOP_VISIT_EFFORT = 4;
constexpr int TURNS_PER_EFFORT = 4;
constexpr double WIN_SCORE = 100'000;

// Gives the flag that Take sets for an item with a negative id.
std::string FlagSetBy(int itemId) {
    switch (itemId) {
    case ItemId::CROSS:
        return "GetCross";
    case ItemId::MOIL:
        return "GetMoil_Talk";
    case ItemId::FIRE_GOBLET:
        return "FireGoblet";
    case ItemId::HEART_GOBLET:
        return "HeartGoblet";
    default:
        return "";
    }
}

// An event door with another name gets no flag, and Open then gives it up.
std::string FlagOpening(const std::string& eventName) {
    if (eventName == "DaoZei_TALKED") {
        return "NPC_DaoZei_TALKED";
    }
    return eventName == "GetMoil" ? eventName : "";
}

} // namespace

// The order counts: ReadFacts and ListMoves depend on goal_, and PieceCount is the size of facts_,
// so moves can be listed only once all facts are read. The answers come from goal_ because the
// parameter has been moved from.
Tower24Puzzle::Tower24Puzzle(Goal goal)
    : goal_(std::move(goal)), map_(ROUTE_FLOORS), untouched_(map_, START), territory_(untouched_),
      commands_(map_, territory_, climb_),
      story_(ROUTE_CONTENT "/res/Story/Tower24", commands_.table, goal_.answers) {
    for (const Piece& piece : map_.Pieces()) {
        facts_.push_back(ReadFacts(piece));
    }
    ListMoves();
    Restart();
}

Tower24Puzzle::Facts Tower24Puzzle::ReadFacts(const Piece& piece) const {
    const auto number = [&piece](const char* field) { return piece.Number(field); };
    Facts facts;
    if (piece.kind == Kind::Monster) {
        facts.id = number("monsterId");
        facts.stats = {number("HP"), number("ATK"), number("DEF"), number("DROP_EXP"),
                       number("DROP_GOLD")};
        facts.powers.bloodSucking = number("BloodSuckingMonster.BloodSucking");
        facts.powers.magicAtk = number("MagicMonster.MAGIC_ATK");
        facts.runsBlocks = piece.Flag("TRIGGER_EVENT");
    } else if (piece.kind == Kind::Door) {
        facts.id = number("eventName");
        facts.isEventDoor = piece.Flag("isEvent");
        facts.flag = FlagOpening(piece.Text("eventName"));
    } else if (piece.kind == Kind::Item) {
        facts.id = number("ITEMID");
        facts.gains = {number("HP"),    number("ATK"), number("DEF"), number("SPEED"),
                       number("LEVEL"), number("EXP"), number("GOLD")};
        facts.runsBlocks = facts.id == ItemId::CROSS || facts.id == ItemId::MOIL;
        // Holy water doubles life, so it is left as a move: drunk at 400 life it gives 400, at
        // 1000 it gives 1000. Items that give levels wait if the goal shuns levels, and Touch then
        // refuses them. With savesPotions, anything that gives life or levels becomes a move as
        // well.
        facts.isTakenAtOnce = facts.id != ItemId::HOLY_WATER &&
                              (goal_.gainsLevels || facts.gains.LEVEL == 0) &&
                              !(goal_.savesPotions && facts.gains.HP + facts.gains.LEVEL > 0);
    }
    return facts;
}

void Tower24Puzzle::ListMoves() {
    for (int piece = 0; piece < PieceCount(); ++piece) {
        // Stairs are no moves because Approach changes floors by itself, and items taken at once
        // need none. This list serves AnyMove; Try still accepts any piece's number.
        if (!facts_[piece].isTakenAtOnce && map_.Pieces()[piece].kind != Kind::Stairs) {
            pieceMoves_.push_back(piece);
        }
    }
    for (int shop = 1; shop <= ShopRules::SHOP_COUNT; ++shop) {
        const auto& offers = ShopRules::Get(shop).offers;
        for (int offer = 0; offer < std::ssize(offers); ++offer) {
            const Goods goods = offers[offer].type;
            // Keys are left out because Open buys them through BuyKey when a door needs one.
            if (goods != Goods::Key && (goods != Goods::Level || goal_.gainsLevels) &&
                (goods != Goods::HP || goal_.buysLife)) {
                purchases_.push_back({shop, offer, true});
                purchases_.push_back({shop, offer, false});
            }
        }
    }
}

void Tower24Puzzle::Restart() {
    // Assigned in place, because commands_ holds references to territory_ and climb_. idleTalks_
    // is kept on purpose: its entries include the story's fingerprint, so they hold from one game
    // to the next.
    territory_ = untouched_;
    climb_ = {};
    story_.Restart();
    story_.variables.SetStringVariable("DIFFICULT", goal_.mode);
    keepers_.fill(NONE);
    collected_ = 0;
    if (goal_.mode == "easy") {
        climb_.hero.ATK = climb_.hero.DEF = EASY_START_POWER;
        climb_.keys = {3, 1, 0};
    }
    // Entering runs the floor's story block, which may add or remove pieces, so it comes before
    // the first collecting.
    EnterFloor(START.floor);
    CollectLoose();
}

Puzzle::Outcome Tower24Puzzle::Try(Move move) {
    // Numbers below PieceCount are pieces and the rest index purchases_: with 900 pieces, move 905
    // is purchases_[5]. NameOf, MoveCount and Suggest count the same way.
    const Outcome outcome =
        move < PieceCount() ? Touch(move) : Buy(purchases_[move - PieceCount()]);
    if (outcome == Outcome::Done) {
        CollectLoose();
    }
    return outcome;
}

Puzzle::Outcome Tower24Puzzle::Touch(int piece) {
    if (!territory_.CanTouch(piece)) {
        // A piece that is gone is given up, while one that is switched off or out of reach may
        // still become possible.
        return territory_.IsGone(piece) ? Outcome::Dropped : Outcome::NotYet;
    }
    switch (map_.Pieces()[piece].kind) {
    case Kind::Monster:
        return Fight(piece);
    case Kind::Door:
        return Open(piece);
    case Kind::Item:
        if (facts_[piece].gains.LEVEL > 0 && !goal_.gainsLevels) {
            return Outcome::Dropped;
        }
        Take(piece);
        return Outcome::Done;
    default:
        return Talk(piece);
    }
}

// Worked out afresh each time, since the two boss flags can change a monster's stats in mid-game.
MonsterStats Tower24Puzzle::StatsOf(const Facts& monster) const {
    return BossUpgrades::Apply(monster.id, monster.stats, killed16_, killed21_);
}

int Tower24Puzzle::CostOf(int piece) const {
    const MonsterStats stats = StatsOf(facts_[piece]);
    MonsterPowers powers = facts_[piece].powers;
    // Depends on the hero's defence and the upgraded attack, so it can't be stored with the facts.
    // A rate of 0 means no magic.
    powers.magicStrikes =
        goal_.magicRate > 0 && BattleRule::TurnsMagic(stats.ATK, goal_.magicRate, climb_.hero.DEF);
    const int cost = BattleRule::Predict(climb_.hero, stats, powers, false).cost;
    // Monsters that drain or use magic are exempt. For an ordinary one on floor 11 a cost of 1
    // already rules the fight out, while on floor 10 it is allowed.
    const bool mustBeHarmless = !goal_.bleedsUpstairs &&
                                powers.bloodSucking + powers.magicAtk == 0 &&
                                map_.Pieces()[piece].spot.floor > LAST_LOWER_FLOOR;
    return mustBeHarmless && cost > 0 ? Forecast::UNWINNABLE : cost;
}

Puzzle::Outcome Tower24Puzzle::Fight(int piece) {
    const int cost = CostOf(piece);
    if (cost < 0) {
        return Outcome::NotYet;
    }
    if (!Approach(piece)) {
        // Arriving removed the monster, so there is no fight, but the hero has changed floors and
        // the move counts as done.
        return Outcome::Done;
    }
    const Facts& monster = facts_[piece];
    if (monster.powers.bloodSucking > 0) {
        // Must come before the cost is taken off, since the drain depends on the life the hero
        // brings to the fight.
        const int drain = BattleRule::SpecialCost(monster.powers, climb_.hero.HP);
        climb_.greatestDrain = std::max(climb_.greatestDrain, drain);
        climb_.leastDrain = std::min(climb_.leastDrain, drain);
    }
    climb_.harmlessKills += cost == 0 ? 1 : 0;
    climb_.batHarmless |= cost == 0 && monster.id == RED_BAT && climb_.floor == RED_BAT_FLOOR;
    climb_.dragonSlain |= monster.id == DRAGON;

    const MonsterStats stats = StatsOf(monster);
    // Both divisions round down: 1000 life against strikes of 60 is 16 turns, which makes 4
    // effort.
    climb_.effort += stats.HP / BattleRule::HeroStrike(climb_.hero, stats) / TURNS_PER_EFFORT;
    climb_.hero.HP -= cost;
    climb_.hero.Take({.EXP = stats.DROP_EXP, .GOLD = stats.DROP_GOLD});
    // Removed before its block runs, so the story finds the monster already gone.
    territory_.Remove(piece);
    if (monster.runsBlocks) {
        RunBlock(map_.Pieces()[piece].name + "_AFTER_DIE");
    }
    return Outcome::Done;
}

Puzzle::Outcome Tower24Puzzle::Open(int piece) {
    const Facts& door = facts_[piece];
    // An event door without a flag, or a door with a negative id, can't be opened by a move. A key
    // door with id 0 opens without a key.
    if (door.isEventDoor ? door.flag.empty() : door.id < 0) {
        return Outcome::Dropped;
    }
    if (door.isEventDoor && !story_.variables.GetBooleanVariable(door.flag)) {
        return Outcome::NotYet;
    }
    // Buying is tried only when no such key is held. It needs the key shop's keeper to have been
    // met and enough to pay with.
    if (door.id > 0 && commands_.GetItem(door.id) == 0 && !BuyKey(door.id)) {
        return Outcome::NotYet;
    }
    // The key is spent only if the door is still there on arrival; otherwise it stays in the bag.
    if (Approach(piece)) {
        if (door.id > 0) {
            commands_.AddItem(door.id, -1);
        }
        territory_.Remove(piece);
    }
    return Outcome::Done;
}

Puzzle::Outcome Tower24Puzzle::Talk(int piece) {
    // The story can ask whether the hero has enough gold or experience, and neither shows in the
    // fingerprint. Two bits record the answers, so a talk that was idle at 499 gold is tried again
    // at 500.
    const std::size_t circumstances =
        (commands_.IsEnoughGold() ? 1 : 0) + (commands_.IsEnoughExp() ? 2 : 0);
    // Packs three values into one number: with fingerprint 7, 10 pieces, piece 3 and circumstances
    // 1 it is (70 + 3) * 4 + 1 = 293. Large fingerprints wrap around, so it acts as a hash.
    const std::size_t talk = (storyFingerprint_ * facts_.size() + piece) * 4 + circumstances;
    if (idleTalks_.contains(talk)) {
        return Outcome::NotYet;
    }
    const int floorBefore = climb_.floor;
    const int effortBefore = climb_.effort;
    // Taken before Approach, so that a change to the story made by entering the floor also counts
    // as progress.
    const std::size_t storyBefore = storyFingerprint_;
    if (!Approach(piece)) {
        return Outcome::Done;
    }
    commands_.changed = false;
    commands_.openedShop = 0;
    RunBlock(map_.Pieces()[piece].name);
    if (commands_.openedShop != 0) {
        // From now on Affordable lets this shop sell. Shop ids start at 1, and at() throws for one
        // beyond the array.
        keepers_.at(commands_.openedShop) = piece;
        SetFlag(fmt::format("Shop{}", commands_.openedShop));
    }
    if (commands_.changed || storyFingerprint_ != storyBefore) {
        return Outcome::Done;
    }
    // An idle talk is made free: a trip to another floor added 4 + 1 effort, which is taken back
    // along with the change of floor.
    climb_.floor = floorBefore;
    climb_.effort = effortBefore;
    idleTalks_.insert(talk);
    return Outcome::NotYet;
}

void Tower24Puzzle::Take(int piece) {
    if (!Approach(piece)) {
        return;
    }
    const Facts& item = facts_[piece];
    // The piece goes before any block runs. Item ids then decide: holy water and the key bundle
    // are special, negative ids belong to the story, 0 only gives its gains and positive ids also
    // go into the bag.
    territory_.Remove(piece);
    if (item.id == ItemId::HOLY_WATER) {
        climb_.hero.HP *= 2;
    } else if (item.id == ItemId::KEY_BUNDLE) {
        for (const int key : ItemId::KEYS) {
            commands_.AddItem(key, 1);
        }
    } else if (item.id < 0) {
        if (item.runsBlocks) {
            // Runs before the flag is set, so the block still sees the item's flag as it was.
            RunBlock(map_.Pieces()[piece].name);
        }
        SetFlag(FlagSetBy(item.id));
    } else {
        climb_.hero.Take(item.gains);
        if (item.id > 0) {
            commands_.AddItem(item.id, 1);
        }
    }
}

// Tells how many times the offer can be taken, 0 until the shop's keeper has been met. With 1250
// gold and a price of 500 it is 2, or 1 for a single purchase. Prices in gold or experience must
// not be 0.
int Tower24Puzzle::Affordable(const Purchase& purchase) const {
    if (keepers_[purchase.shop] == NONE) {
        return 0;
    }
    const ShopOffer& offer = purchase.Offer();
    const int balance = offer.costType == Currency::Gold ? climb_.hero.GOLD : climb_.hero.EXP;
    // For an offer paid in keys, cost is the id of the key and each trade takes one.
    const int count =
        offer.costType == Currency::Key ? commands_.GetItem(offer.cost) : balance / offer.cost;
    return purchase.spendsAll ? count : std::min(count, 1);
}

Puzzle::Outcome Tower24Puzzle::Buy(const Purchase& purchase) {
    const int count = Affordable(purchase);
    if (count == 0) {
        return Outcome::Dropped;
    }
    if (watcher_ != nullptr) {
        // Told before the trade, so the watcher still sees the hero as he was.
        watcher_->OnBuy(purchase.shop, keepers_[purchase.shop], purchase.offer, count);
    }
    const ShopOffer& offer = purchase.Offer();
    for (int bought = 0; bought < count; ++bought) {
        ShopRules::Trade(offer, climb_.hero);
    }
    // Keys live in Climb and not in HeroStats, so they are booked here, outside Trade.
    if (offer.costType == Currency::Key) {
        commands_.AddItem(offer.cost, -count);
    } else if (offer.type == Goods::Key) {
        commands_.AddItem(offer.num, count);
    }
    // Charged per visit: three purchases in one visit cost 4 effort, three separate visits 12.
    climb_.effort += SHOP_VISIT_EFFORT;
    return Outcome::Done;
}

bool Tower24Puzzle::BuyKey(int key) {
    // Relies on the key shop listing its offers in the order of the key ids, yellow first.
    return Buy({KEY_SHOP, key - ItemId::YELLOW_KEY, false}) == Outcome::Done;
}

void Tower24Puzzle::CollectLoose() {
    // Taking an item can open up more pieces, so Met may grow during the loop; hence the index and
    // the size read anew each time. collected_ carries on from the last call, so pieces already
    // looked through aren't examined again.
    for (territory_.Grow(); collected_ < territory_.Met().size() && !climb_.won; ++collected_) {
        const int piece = territory_.Met()[collected_];
        if (facts_[piece].isTakenAtOnce && territory_.CanTouch(piece)) {
            Take(piece);
            territory_.Grow();
        }
    }
}

bool Tower24Puzzle::Approach(int piece) {
    const int floor = map_.Pieces()[piece].spot.floor;
    // The watcher hears of the visit before the floor changes, and of the touch only once the
    // piece is known to be still active.
    if (watcher_ != nullptr) {
        watcher_->OnVisit(piece);
    }
    if (floor != climb_.floor) {
        climb_.effort += FLOOR_CHANGE_EFFORT;
        EnterFloor(floor);
    }
    if (!territory_.IsActive(piece)) {
        return false;
    }
    ++climb_.effort;
    if (watcher_ != nullptr) {
        watcher_->OnTouch(piece);
    }
    return true;
}

void Tower24Puzzle::EnterFloor(int floor) {
    // Set before the blocks run, since their commands look pieces up on this floor.
    climb_.floor = floor;
    climb_.highestFloor = std::max(climb_.highestFloor, floor);
    if (floor == CELLAR) {
        RunBlock("BossChoose_Trigger");
    }
    RunBlock("Floor" + std::to_string(floor) + "_Enter");
}

void Tower24Puzzle::RunBlock(const std::string& name) {
    if (story_.Run(name)) {
        NoteStory();
    }
}

// Flags are set through here, so that NoteStory runs after the change.
void Tower24Puzzle::SetFlag(const std::string& name) {
    story_.variables.SetBooleanVariable(name, true);
    NoteStory();
}

void Tower24Puzzle::NoteStory() {
    killed16_ = story_.variables.GetBooleanVariable("IsKill_16_Boss");
    killed21_ = story_.variables.GetBooleanVariable("IsKill_21_Boss");
    storyFingerprint_ = story_.Fingerprint();
    // The story can ask for tools, so they belong to its state. The set is ordered, so the same
    // tools give the same number whichever was found first.
    for (const int tool : climb_.tools) {
        storyFingerprint_ = storyFingerprint_ * INT_MAX + static_cast<std::size_t>(tool);
    }
}

bool Tower24Puzzle::IsGoalMet() const {
    // A win counts only with the right ending: with a highest floor of 21 it suits "easy", while
    // the other goals need the cellar.
    return climb_.won && (climb_.highestFloor == CELLAR) == goal_.endsInCellar;
}

double Tower24Puzzle::Score() const {
    // Without a win, wealth guides the search: even a wealth of a million scores about 13,816, far
    // below the base for a win.
    return IsGoalMet() ? WIN_SCORE + goal_.merit(climb_) : 1000 * std::log(climb_.Wealth());
}

std::string Tower24Puzzle::NameOf(Move move) const {
    if (move < PieceCount()) {
        const Piece& piece = map_.Pieces()[move];
        return fmt::format("{} {}", piece.spot.floor, piece.name);
    }
    const Purchase& purchase = purchases_[move - PieceCount()];
    return fmt::format("shop {} offer {} {}", purchase.shop, purchase.offer,
                       purchase.spendsAll ? "all" : "once");
}
