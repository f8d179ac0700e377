/*
 * Plays the game by its rules, one action at a time. Touch picks the action by the kind of piece;
 * the action asks WayTo for a survivable way, walks it with Walk or Follow, and then applies its
 * effect through Lose, Gain, RemovePiece or a story block. The hero's state lives in ascent and
 * the floors' state in terrain, while goneAt_, idleTalks_ and storyChanges_ remember what has been
 * done. Story blocks call back into the same object through commands_. Restart must run before the
 * first action, because it sizes the per-piece lists.
 */
#include "route/tower50/Tower50Game.h"

#include "tower50/rules/Ashgrove_BattleRule.h"
#include "tower50/rules/Ashgrove_Growth.h"

#include <algorithm>

namespace {

using namespace Ashgrove_ItemId;
using Kind = Piece::Kind;

constexpr Spot START{1, {5, 0}};
// Comes on top of the one effort for the step, so changing floors costs 4.
constexpr int FLOOR_CHANGE_EFFORT = 3;
/// Yellow and blue. A red key is not lent: the search would never find its way back to one.
constexpr double KEY_DEBTS[] = {30, 70};
constexpr int SEAL_FLOOR = 49;
/// In "difficult" the hero is drawn onto the cell of each of these as it dies.
constexpr std::string_view SEAL_PINS[] = {"Floor49_6", "Floor49_8", "Floor49_9", "Floor49_11"};

} // namespace

// Members are initialised in the order of their declaration, and that order matters: tower needs
// mode, terrain needs tower, untouched_ copies the fresh terrain, and story_ needs commands_.
Tower50Game::Tower50Game(const std::string& modeName, const std::vector<std::string>& answers)
    : mode(ModeNamed(modeName)), tower(mode), terrain(tower), modeName_(modeName),
      untouched_(terrain), commands_(BindCommands()),
      story_(ROUTE_CONTENT "/res/Story/Tower50", commands_, answers), flightEnds_(Blueprint::TOP) {
    std::ranges::transform(Ashgrove_Growth::ALTARS, altars_.begin(), [this](int floor) {
        return tower.Get(floor, "NPC_Altar" + std::to_string(floor));
    });
    for (int floor = 0; floor < Blueprint::TOP; ++floor) {
        if (Blueprint::IsFlyable(floor)) {
            // The first spot is where a flight from below lands, the second where one from above
            // lands. Floors that are not flyable keep default spots and must not be looked up.
            flightEnds_[floor] = {terrain.SpotOf(tower.Get(floor, "StairsDown")),
                                  terrain.SpotOf(tower.Get(floor, "StairsUp"))};
        }
    }
}

void Tower50Game::Restart() {
    terrain = untouched_;
    ascent = {};
    // Cleared idle talks hold -1, which storyChanges_ cannot equal since it starts at 0 and rises,
    // so it may run on from game to game.
    goneAt_.assign(tower.PieceCount(), INT_MAX);
    idleTalks_.assign(tower.PieceCount(), {});
    story_.Restart();
    story_.variables.SetStringVariable("DIFFICULT", modeName_);
    ascent.spot = START;
    ascent.highestFloor = START.floor;
    terrain.AddEntry(START);
    AddItem(SACRED_SWORD, 1);
    AddItem(SACRED_SHIELD, 1);
    story_.Run("Start");
    // What was held during the prologue does not count as found in the game proper.
    ascent.everHeld.reset();
}

std::optional<Terrain::Way> Tower50Game::WayTo(int floor, CellSet goals, int lifeNeeded) const {
    auto way = terrain.FindWay(ascent.spot, ascent.hero.HP, floor, goals);
    // Some life must be left: with 100 life and a way that hurts 20, a need of 79 passes and a
    // need of 80 does not. A lending game takes whatever way there is.
    const bool survives = way && (lends || way->hurt + lifeNeeded < ascent.hero.HP);
    return survives ? way : std::nullopt;
}

void Tower50Game::Follow(const Way& way) {
    for (const Spot step : way.steps) {
        if (watcher != nullptr) {
            const CellSet beside = CellSet(step.cell).Beside();
            // Must come before StandOn, as the search for a calm stand beside the step starts from
            // where the hero still is.
            watcher->OnEnter(terrain.FindWay(ascent.spot, 1, step.floor, beside).value().end,
                             step.cell);
        }
        StandOn(step);
        Suffer(step);
    }
}

void Tower50Game::Walk(const Way& way, Cell target, bool entersTarget) {
    Follow(way);
    if (watcher != nullptr) {
        watcher->OnEnter(way.end, target);
    }
    // For a door, a fight or a talk the hero stops beside the target, though the watcher is told
    // that he moves into it.
    StandOn({way.end.floor, entersTarget ? target : way.end.cell});
}

void Tower50Game::StandOn(Spot spot) {
    ascent.effort += spot.floor == ascent.spot.floor ? 1 : 1 + FLOOR_CHANGE_EFFORT;
    ascent.spot = spot;
    // Goes through each floor newly reached, even if several were skipped. Reaching flyable floor
    // 7 opens its lower stairs to flights from below, and the upper stairs of 6 to flights from
    // above, or those of 5 if 6 is not flyable.
    while (ascent.highestFloor < spot.floor) {
        const int floor = ++ascent.highestFloor;
        if (Blueprint::IsFlyable(floor)) {
            const int below = Blueprint::IsFlyable(floor - 1) ? floor - 1 : floor - 2;
            terrain.AddEntry(flightEnds_[floor].first);
            terrain.AddEntry(flightEnds_[below].second);
        }
    }
}

void Tower50Game::Suffer(Spot step) {
    if (!terrain[step.floor].painful.Has(step.cell)) {
        return;
    }
    if (terrain.MagicAt(step) == 0) {
        // Taken before the loss, so it is the life with which he entered the cell.
        ascent.leastLifeSqueezed = std::min(ascent.leastLifeSqueezed, ascent.hero.HP);
    }
    Lose(terrain.HurtAt(step, ascent.hero.HP));
}

void Tower50Game::Lose(int life) {
    HeroStats& hero = ascent.hero;
    hero.HP -= life;
    if (hero.HP <= 0 && lends) {
        // The loan brings him back to 1 life and is counted in percent of attack plus defence.
        // With 30 life, a loss of 100 and a sum of 100, he stands at -70, borrows 71 and owes 71
        // more.
        ascent.debt += 100.0 * (1 - hero.HP) / (hero.ATK + hero.DEF);
        hero.HP = 1;
    }
    ascent.isDead = hero.HP <= 0;
}

bool Tower50Game::Touch(int piece) {
    if (!terrain.IsActive(piece)) {
        return false;
    }
    switch (tower.FactsOf(piece).kind) {
    case Kind::Monster:
        return Fight(piece);
    case Kind::Door:
        return Open(piece);
    case Kind::Npc:
        return Talk(piece, tower.NameOf(piece));
    case Kind::HiddenWall:
        return Bump(piece);
    case Kind::Stairs:
        return Climb(piece);
    default:
        return StepOn(terrain.SpotOf(piece));
    }
}

bool Tower50Game::StepOn(Spot spot) {
    const Terrain::Floor& floor = terrain[spot.floor];
    // Triggers, pain and startling cells count just where nothing stands on them; items are added
    // in the next test.
    const CellSet eventful = floor.Empty() & (floor.triggers | floor.painful | floor.startling);
    if (!(eventful | floor.items).Has(spot.cell)) {
        return false;
    }
    const auto way = WayTo(spot.floor, CellSet(spot.cell).Beside(), terrain.MagicAt(spot));
    if (!way) {
        return false;
    }
    Walk(*way, spot.cell, true);
    const int piece = terrain.PieceAt(spot);
    if (floor.items.Has(spot.cell)) {
        const Blueprint::Facts& item = tower.FactsOf(piece);
        // The item is taken before the cell hurts, so its life already helps, though WayTo judged
        // the step without it.
        Gain(item.gains);
        if (item.id > 0) {
            AddItem(item.id, 1);
        }
        RemovePiece(piece);
    }
    Suffer(spot);
    if (floor.startling.Has(spot.cell)) {
        terrain.Startle(spot);
    }
    if (floor.triggers.Has(spot.cell)) {
        story_.Run(tower.NameOf(piece));
    }
    return true;
}

HeroStats Tower50Game::Against(int monster) const {
    HeroStats hero = ascent.hero;
    const int bane = Ashgrove_BattleRule::BaneOf(tower.FactsOf(monster).id);
    // Holding the item that is the monster's bane doubles the attack for this fight alone; the
    // hero's own stats are untouched.
    hero.ATK *= bane != 0 && ascent.Count(bane) > 0 ? 2 : 1;
    return hero;
}

int Tower50Game::CostOf(int monster) const {
    return Ashgrove_BattleRule::Predict(Against(monster), tower.FactsOf(monster).stats, mode, true)
        .cost;
}

bool Tower50Game::Fight(int monster) {
    const std::string& blocks = tower.FactsOf(monster).blocks;
    if (!blocks.empty() && story_.Has(blocks + "_BEFORE")) {
        // While the story has such a block, touching the monster starts a talk and no fight.
        return Talk(monster, blocks + "_BEFORE");
    }
    const int cost = CostOf(monster);
    const CellSet body = terrain.CellsOf(monster);
    const auto way =
        cost < 0 ? std::nullopt : WayTo(terrain.SpotOf(monster).floor, body.Beside(), cost);
    if (!way) {
        return false;
    }
    // A body may cover several cells, so the target is one of them that lies beside where he
    // stops.
    Walk(*way, *(CellSet(way->end.cell).Beside() & body), false);
    Lose(cost);
    Defeat(monster, false);
    return true;
}

void Tower50Game::Defeat(int monster, bool byBomb) {
    const Blueprint::Facts& facts = tower.FactsOf(monster);
    // A bomb earns the plain gold even with the coin in the bag.
    const bool isLucky = !byBomb && ascent.Count(LUCKY_COIN) > 0;
    Gain({.EXP = facts.stats.DROP_EXP, .GOLD = facts.stats.DROP_GOLD * (isLucky ? 2 : 1)});
    ascent.leastLifeAfterFight = std::min(ascent.leastLifeAfterFight, ascent.hero.HP);
    // The piece goes before its block runs, so the block's checks already find it inactive.
    RemovePiece(monster);
    if (!facts.blocks.empty()) {
        story_.Run(facts.blocks + "_AFTER_DIE");
    }
    const Spot spot = terrain.SpotOf(monster);
    if (!byBomb && mode == Ashgrove_Mode::Difficult && spot.floor == SEAL_FLOOR &&
        std::ranges::count(SEAL_PINS, tower.NameOf(monster)) > 0) {
        StandOn(spot);
        Suffer(spot);
    }
}

void Tower50Game::Gain(const ItemGains& gains) {
    ascent.hero.Take(gains);
    // Spending in SubGold and Buy lowers the gold, so the peak needs no update there.
    ascent.mostGold = std::max(ascent.mostGold, ascent.hero.GOLD);
}

void Tower50Game::RemovePiece(int piece) {
    terrain.Remove(piece);
    goneAt_[piece] = ascent.effort;
    ++storyChanges_;
}

bool Tower50Game::Open(int door) {
    const Blueprint::Facts& facts = tower.FactsOf(door);
    const bool lacksKey = facts.id > 0 && ascent.Count(facts.id) == 0;
    const auto isDead = [this](int keeper) { return terrain.IsGone(keeper); };
    // Leaving out the red key also keeps the index into KEY_DEBTS within its two entries.
    const bool isLent = lends && facts.id != RED_KEY;
    if (facts.neverOpens || (lacksKey && !isLent) || !std::ranges::all_of(facts.keepers, isDead)) {
        return false;
    }
    const Spot spot = terrain.SpotOf(door);
    const auto way = WayTo(spot.floor, CellSet(spot.cell).Beside());
    if (!way) {
        return false;
    }
    Walk(*way, spot.cell, false);
    if (lacksKey) {
        ascent.debt += KEY_DEBTS[facts.id - YELLOW_KEY];
    } else if (facts.id > 0) {
        SubItem(facts.id, 1);
    }
    RemovePiece(door);
    return true;
}

bool Tower50Game::IsIdle(int piece) const {
    const IdleTalk& idle = idleTalks_[piece];
    // After a refusal at price 50 the person is idle with 49 gold and not with 50. Otherwise he is
    // idle until something in the story changes.
    return idle.price > 0 ? ascent.hero.GOLD < idle.price : idle.storyChanges == storyChanges_;
}

bool Tower50Game::Talk(int piece, const std::string& block) {
    const Spot spot = terrain.SpotOf(piece);
    const auto way = IsIdle(piece) ? std::nullopt : WayTo(spot.floor, CellSet(spot.cell).Beside());
    if (!way) {
        return false;
    }
    const Ascent before = ascent;
    const int changesBefore = storyChanges_;
    const std::size_t variablesBefore = story_.Fingerprint();
    Walk(*way, spot.cell, false);
    // Cleared so that a refusal from an earlier talk is not taken for this one's.
    refusedPrice_ = 0;
    story_.Run(block);
    // A block may change nothing but story variables, and that counts as a change too.
    storyChanges_ += story_.Fingerprint() != variablesBefore ? 1 : 0;
    if (storyChanges_ == changesBefore) {
        // A talk without effect is undone, walk and effort included, and remembered so that it is
        // not tried again in vain.
        ascent = before;
        idleTalks_[piece] = {storyChanges_, refusedPrice_};
    }
    return storyChanges_ != changesBefore;
}

bool Tower50Game::Bump(int hiddenWall) {
    const Spot spot = terrain.SpotOf(hiddenWall);
    const std::string& counter = tower.FactsOf(hiddenWall).counter;
    const auto way = WayTo(spot.floor, CellSet(spot.cell).Beside());
    if (!way || counter.empty() || WasBumped(hiddenWall)) {
        return false;
    }
    Walk(*way, spot.cell, false);
    // The wall stays in the terrain; the entry just marks it as bumped, so that each wall raises
    // its counter once.
    goneAt_[hiddenWall] = ascent.effort;
    story_.variables.SetIntegerVariable(counter, story_.variables.GetIntegerVariable(counter) + 1);
    ++storyChanges_;
    return true;
}

bool Tower50Game::Climb(int stairs) {
    const Spot spot = terrain.SpotOf(stairs);
    const Spot landing = tower.FactsOf(stairs).landing;
    if (terrain.IsAtLarge(landing)) {
        return false;
    }
    const CellSet beside = CellSet(spot.cell).Beside();
    const auto way = WayTo(spot.floor, beside);
    const bool canComeAgain = static_cast<bool>(terrain[spot.floor].reach & beside);
    // If he could not come back to these stairs, he takes them upwards only: from floor 3 to 4,
    // but not to 2, nor from below ground to 0.
    if (!way || !(canComeAgain || landing.floor > std::max(spot.floor, 0))) {
        return false;
    }
    Walk(*way, spot.cell, true);
    StandOn(landing);
    if (canComeAgain) {
        // A landing reached by a one-way trip is not added as an entry.
        terrain.AddEntry(landing);
    }
    return true;
}

int Tower50Game::AltarPrice() const {
    return Ashgrove_Growth::AltarPrice(ascent.Purchases(), mode);
}

bool Tower50Game::Buy(int altar, int offer) {
    if (ascent.hero.GOLD < AltarPrice() || (offer == BOTH && mode != Ashgrove_Mode::Difficult)) {
        return false;
    }
    const Spot spot = terrain.SpotOf(altars_[altar]);
    const auto way = WayTo(spot.floor, CellSet(spot.cell).Beside());
    if (!way) {
        return false;
    }
    // Follow and not Walk, because the watcher hears of a purchase through OnBuy.
    Follow(*way);
    if (watcher != nullptr) {
        watcher->OnBuy(way->end, spot.cell, offer);
    }
    StandOn(way->end);
    const int attack = Ashgrove_Growth::AltarAtk(spot.floor);
    const int defence = Ashgrove_Growth::AltarDef(spot.floor);
    // In the order of Offer, which serves as the index. BOTH gives half of each, rounded down: 5
    // becomes 2.
    const ItemGains offers[] = {{.HP = Ashgrove_Growth::AltarHp(ascent.Purchases())},
                                {.ATK = attack},
                                {.DEF = defence},
                                {.ATK = attack / 2, .DEF = defence / 2}};
    // The price depends on the number of purchases, so it is paid before that number goes up.
    ascent.hero.GOLD -= AltarPrice();
    Gain(offers[offer]);
    ++ascent.purchases[altar];
    return true;
}
