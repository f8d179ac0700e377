/*
 * Lists the ways of winning that can be looked for, each with its choices, limits and demands. The
 * functions at the top build the demands, pairing a function that reads one figure from a game
 * with the least value that will do. The three tables below combine them, and a field that an
 * entry leaves out keeps its default from the struct, such as classic mode or ending 1. All()
 * joins the tables on its first call, and Named() looks in that joined list.
 */
#include "route/tower50/Ambition.h"

#include "route/Goals.h"
#include "tower50/rules/Ashgrove_Score.h"

#include <algorithm>
#include <numeric>

namespace {

using namespace Ashgrove_ItemId;
using enum Tower50Game::Offer;
using Demand = Ambition::Demand;
using Game = const Tower50Game&;

Demand Life(int least) {
    return {"life", [](Game game) { return game.ascent.hero.HP; }, least};
}

Demand Attack(int least) {
    return {"attack", [](Game game) { return game.ascent.hero.ATK; }, least};
}

Demand Defence(int least) {
    return {"defence", [](Game game) { return game.ascent.hero.DEF; }, least};
}

// The item must lie between YELLOW_KEY and FLOOR_FLYER, since Count() uses its distance from
// YELLOW_KEY as an index into the bag.
Demand Holds(int item, int least) {
    return {fmt::format("item {}", item), [=](Game game) { return game.ascent.Count(item); },
            least};
}

// Adds up the three kinds that Ascent::Keys() gives, so a demand for 60 is met by any mix, such as
// 40, 15 and 5. Holds() is for one kind alone.
Demand Keys(int least) {
    const auto keys = [](Game game) {
        const auto held = game.ascent.Keys();
        return std::accumulate(held.begin(), held.end(), 0);
    };
    return {"keys", keys, least};
}

Demand Score(int least) {
    const auto score = [](Game game) {
        return Ashgrove_Score::Of(game.ascent.hero, game.ascent.Keys(), game.ascent.ending).Total();
    };
    return {"score", score, least};
}

Demand Purchases(int least) {
    return {"purchases", [](Game game) { return game.ascent.Purchases(); }, least};
}

// The member pointer lets one function serve every int record of Ascent. It is captured by value
// because the figure is read long after this call has returned.
Demand Reaches(const std::string& what, int Ascent::*record, int least) {
    return {what, [=](Game game) { return game.ascent.*record; }, least};
}

/// In percent, so that the search can tell how near it is.
Demand FallsTo(const std::string& what, int Ascent::*record, int most) {
    // With a `most` of 4, a record of 8 gives 400 / 8 = 50, and 4 gives 100. The max() keeps a
    // record of 3 at 100 too and rules out a division by zero, while a record still at INT_MAX
    // gives 0.
    return {what, [=](Game game) { return 100 * most / std::max(game.ascent.*record, most); }, 100};
}

// A bitset has one bit per kind, so a second item of the same kind adds nothing.
Demand FindsEveryItem() {
    constexpr int ITEM_KINDS = 28;
    return {"kinds of item", [](Game game) { return int(game.ascent.everHeld.count()); },
            ITEM_KINDS};
}

Demand HearsNotes(int least) {
    return {"notes", [](Game game) { return int(game.ascent.notes.count()); }, least};
}

// The figure is 0 or 1, which the default `least` of 1 turns into a yes or no. A piece that is
// only hidden is not gone, and a name that the floor lacks throws.
Demand Removes(int floor, const std::string& name) {
    return {name, [=](Game game) { return game.terrain.IsGone(game.tower.Get(floor, name)); }};
}

// Counts the story variables whose names end in _TALKED and that are true. Each of them must hold
// a bool, or std::get throws.
Demand BuysFromEveryPedlar() {
    constexpr int PEDLARS = 9;
    const auto bought = [](Game game) {
        return int(std::ranges::count_if(game.Variables().AllVariables(), [](const auto& entry) {
            return entry.first.ends_with("_TALKED") && std::get<bool>(entry.second.value);
        }));
    };
    return {"pedlars", bought, PEDLARS};
}

Demand ClearsTheFog() {
    const std::string counter = "Floor23_HiddenWall_Count";
    return {"fog", [=](Game game) { return game.Variables().GetIntegerVariable(counter); }, 43};
}

// The figure is how many of the four guards went strictly before the deputy, so three out of four
// still shows the search that it is near.
Demand KillsTheGuardsBeforeTheDeputy() {
    const auto killed = [](Game game) {
        const auto goneAt = [&](auto name) { return game.GoneAt(game.tower.Get(49, name)); };
        return int(std::ranges::count_if(
            std::array{"Floor49_5", "Floor49_7", "Floor49_10", "Floor49_12"},
            [&](auto guard) { return goneAt(guard) < goneAt("Floor49_BOSS_2"); }));
    };
    return {"guards", killed, 4};
}

// Demands and shunned pieces must not contradict each other: "ancient" shuns Floor48_1, 3 and 4
// but leaves out Floor48_2, which it demands gone.
std::vector<Ambition> Playthroughs() {
    return {
        {.name = "classic",
         .ending = 2,
         .shuns = "Floor(33|38|43)_GridTrigger|Floor40_\\d+",
         .demands = {Life(24'000), FindsEveryItem(), HearsNotes(20), ClearsTheFog(),
                     BuysFromEveryPedlar(), KillsTheGuardsBeforeTheDeputy(),
                     Reaches("holy water", &Ascent::holyWaterLife, 7200),
                     Reaches("appraisal", &Ascent::appraisal, 30)}},
        {.name = "easy",
         .mode = "easy",
         .demands = {Life(33'333), Removes(33, "Floor33_GridTrigger"),
                     Removes(38, "Floor38_GridTrigger"), Removes(43, "Floor43_GridTrigger"),
                     Removes(35, "Floor35_Dragon")}},
        {.name = "ancient",
         .mode = "ancient",
         .ending = 3,
         .shuns = "Floor36_\\d|Floor48_[134]",
         .demands = {Score(12'800), Life(4000), Removes(48, "Floor48_2")}},
        {.name = "difficult", .mode = "difficult"},
    };
}

std::vector<Ambition> Records() {
    return {
        {.name = "attack",
         .mode = "ancient",
         .ending = 3,
         .refuses = {DEFENCE},
         .demands = {Attack(560)}},
        {.name = "defence",
         .mode = "ancient",
         .ending = 2,
         .refuses = {LIFE, ATTACK},
         .demands = {Defence(740)}},
        {.name = "spender",
         .mode = "ancient",
         .ending = 2,
         .demands = {Purchases(21), Removes(47, "NPC_Floor47_30002"), Attack(495), Defence(495)}},
        {.name = "keys",
         .demands = {Holds(YELLOW_KEY, 30), Holds(BLUE_KEY, 12), Holds(RED_KEY, 3)}},
        {.name = "easy-keys", .mode = "easy", .demands = {Keys(60)}},
        {.name = "easy-attack", .mode = "easy", .demands = {Attack(600)}},
        {.name = "easy-defence", .mode = "easy", .demands = {Defence(830)}},
    };
}

// An entry without demands, such as "no-trade", asks for nothing beyond its ending and what it
// shuns or refuses.
std::vector<Ambition> Abstinences() {
    return {
        {.name = "thrift",
         .shuns = "NPC_Altar(4|12)",
         .mostEarlyPurchases = 4,
         .demands = {Reaches("gold", &Ascent::mostGold, 10'000)}},
        {.name = "no-trade", .shuns = ".*_30002.*|Door_.*"},
        {.name = "few-tools",
         .shuns = "10019|10021|10022|10051|Floor32_Hawker|Floor45_Examiner|NPC_Floor47_30002",
         .demands = {Removes(35, "Floor35_Dragon")}},
        {.name = "no-shield", .shuns = "1005[01]", .refuses = {DEFENCE}},
        {.name = "skipper",
         .shuns = "10046|Floor2_\\d|Floor25_BOSS|Floor49_BOSS_2|Floor40_(\\d+|GridTrigger)",
         .demands = {Removes(40, "Floor40_Boss")}},
        {.name = "daredevil",
         .demands = {FallsTo("close fight", &Ascent::leastLifeAfterFight, 4),
                     FallsTo("close squeeze", &Ascent::leastLifeSqueezed, 99)}},
    };
}

} // namespace

// The ending must be 1 to 3, because it picks one of the three claims counting from zero: ending 2
// takes CLAIMS[1].
std::vector<std::string> Ambition::Answers() const {
    constexpr const char* CLAIMS[] = {"赎回本金", "免掉利息（困难）", "烧了总账（终极）"};
    return {"七百文", CLAIMS[ending - 1]};
}

// The list is built once and never changes, so references into it stay valid while the program
// runs.
const std::vector<Ambition>& Ambition::All() {
    static const std::vector<Ambition> all = [] {
        std::vector<Ambition> ambitions;
        for (const auto& group : {Playthroughs(), Records(), Abstinences()}) {
            ambitions.insert(ambitions.end(), group.begin(), group.end());
        }
        return ambitions;
    }();
    return all;
}

const Ambition& Ambition::Named(const std::string& name) {
    return Goals::Named(All(), name);
}
