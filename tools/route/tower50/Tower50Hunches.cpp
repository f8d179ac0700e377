// The part of Tower50Puzzle that guesses at good moves. Reluctance is measured in percent of the
// hero's attack and defence together: opening a door feels like a fight that takes that much life.

#include "route/tower50/Tower50Puzzle.h"

#include "route/Ranking.h"

#include <algorithm>
#include <queue>
#include <set>

namespace {

using namespace Ashgrove_ItemId;
using Kind = Piece::Kind;

// The least reluctance given to a move; the larger constants are weighed against it, and LOAN and
// NO_RETURN multiply.
constexpr double FREE = 1;
constexpr double STARTLE = 60;
constexpr double TRAP = 150;
constexpr double LAST_RESORT = 1000;
constexpr double KEY_DOORS[] = {70, 120, 150};
/// What it is to need a loan, and to leave a floor that the hero cannot come back to.
constexpr double LOAN = 5;
constexpr double NO_RETURN = 1000;
constexpr double WHIM = 1.5;

constexpr int DRAWERS_FLOOR = 42;
constexpr int GRANARY_FLOOR = 27;
constexpr int ERRANDS_PER_FLOOR = 6;

template <class List>
const auto& AnyOf(const List& list, Dice& dice) {
    // The list must not be empty, since the remainder by 0 is undefined, and it must outlive the
    // reference returned.
    return *std::next(list.begin(), static_cast<std::ptrdiff_t>(dice() % list.size()));
}

bool IsTimeFor(int tool, const Ascent& ascent) {
    if (tool == UP_FLYER || tool == DOWN_FLYER) {
        // The flyers are held back until the floor below the top has been reached and the shield
        // is gone.
        return ascent.highestFloor >= Blueprint::TOP - 1 && ascent.Count(SACRED_SHIELD) == 0;
    }
    return tool != HOLY_WATER || ascent.highestFloor == Blueprint::TOP;
}

/// From `start` to every cell of its floor, a way past few pieces; chance decides how few.
std::map<Cell, Route> WaysFrom(const Tower50Game& game, Spot start, Dice& dice) {
    const Terrain& terrain = game.terrain;
    using Way = std::tuple<int, Cell, Route>;
    std::priority_queue<Way, std::vector<Way>, std::greater<>> open;
    open.emplace(0, start.cell, Route{});
    std::map<Cell, Route> ways;
    const Terrain::Floor& floor = terrain[start.floor];
    while (!open.empty()) {
        // Copies the entry, because pop destroys the one in the queue.
        const auto [length, cell, route] = open.top();
        open.pop();
        // The queue gives the shortest way first, so the first way to arrive at a cell is kept and
        // later ones are dropped.
        if (!ways.emplace(cell, route).second) {
            continue;
        }
        for (const Cell next : CellSet(cell).Beside() - floor.walls) {
            Way way{length, next, route};
            if ((floor.occupied | floor.triggers).Has(next)) {
                // An item in the way costs nothing, other pieces and triggers 1 to 8 by chance, so
                // that repeated calls find different routes.
                std::get<int>(way) += floor.items.Has(next) ? 0 : 1 + static_cast<int>(dice() % 8);
                const int piece = terrain.PieceAt({start.floor, next});
                // The keepers go into the route ahead of their piece, as Open refuses a door while
                // one of them stands.
                std::ranges::copy(game.tower.FactsOf(piece).keepers,
                                  std::back_inserter(std::get<Route>(way)));
                std::get<Route>(way).push_back(piece);
            }
            open.push(std::move(way));
        }
    }
    return ways;
}

} // namespace

void Tower50Puzzle::ListErrands() {
    // The fixed seed gives the same errands on each run.
    Dice dice(1);
    std::set<Route> errands;
    for (int floor = Blueprint::LOWEST; floor <= Blueprint::TOP; ++floor) {
        const Terrain::Floor& layers = game.terrain[floor];
        // Each round draws new lengths and may find other routes to the same cells; the set drops
        // the repeats.
        for (int round = 0; round < ERRANDS_PER_FLOOR; ++round) {
            for (const Cell stairs : layers.stairs) {
                for (auto& [cell, route] : WaysFrom(game, {floor, stairs}, dice)) {
                    const auto isWall = [this](int piece) {
                        return game.tower.FactsOf(piece).kind == Kind::HiddenWall;
                    };
                    // Routes through a hidden wall are left out, because bumping one does not
                    // clear the way.
                    if (!route.empty() && std::ranges::none_of(route, isWall)) {
                        errands.insert(std::move(route));
                    }
                }
            }
        }
    }
    errands_.assign(errands.begin(), errands.end());
}

bool Tower50Puzzle::IsObviousUse(const Deed& use) const {
    const auto [floor, cell] = use.spot;
    const Terrain::Floor& layers = game.terrain[floor];
    switch (use.what) {
    case ICE_BADGE:
        // Looks for lava beside the cell with an item on its far side that no calm cell touches,
        // so that the badge may open the way to it.
        return static_cast<bool>((CellSet(cell).Beside() & layers.lava).Beside() &
                                 (layers.items - layers.calm.Beside()));
    case UP_FLYER:
    case DOWN_FLYER:
        // Obvious when the flight ends on a calm cell of the unlisted floor: upwards from the
        // floor below it, downwards from the floor above.
        return floor + (use.what == UP_FLYER ? 1 : -1) == Blueprint::UNLISTED &&
               game.terrain[Blueprint::UNLISTED].calm.Has(cell);
    case MAGIC_KEY:
        // This tool works on a whole floor, and just one floor is held to be worth it.
        return floor == DRAWERS_FLOOR;
    case EARTHQUAKE_SCROLL:
        return floor == GRANARY_FLOOR;
    default:
        return use.what == HOLY_WATER;
    }
}

// Rates the moves at the edge of what the hero can get to, on all floors, and lets Ranking order
// them with some chance. The moves are guesses, and Try may still refuse them.
Route Tower50Puzzle::Suggest(Dice& dice) const {
    const Terrain& terrain = game.terrain;
    const Spot hero = game.ascent.spot;
    Ranking ranking(dice, WHIM);
    const auto consider = [&](Move move, int floor, double reluctance) {
        // Moves elsewhere are weighed 1000 times heavier while he is on the unlisted floor, so
        // that he finishes there first.
        const bool leaves = hero.floor == Blueprint::UNLISTED && floor != hero.floor;
        // The princess warns against going down the well too soon.
        const bool isTooSoon = floor < 0 && game.ascent.highestFloor < Blueprint::TOP - 1;
        if (!isTooSoon) {
            ranking.Consider(move, reluctance * (leaves ? NO_RETURN : 1));
        }
    };
    for (int number = Blueprint::LOWEST; number <= Blueprint::TOP; ++number) {
        const Terrain::Floor& floor = terrain[number];
        const CellSet region = number == hero.floor ? terrain.RegionOf(hero) : CellSet();
        // The flood also crosses painful cells with nothing on them, so pieces behind a hazard are
        // considered too.
        const CellSet border =
            (floor.reach | region).Flood(floor.calm | (floor.painful & floor.Empty())).Beside();
        for (const Cell cell : border&(floor.occupied | floor.triggers | floor.stairs)) {
            const int piece = terrain.PieceAt({number, cell});
            // A piece's number is also the move that touches it, because ListDeeds adds the
            // touches first.
            consider(piece, number, Reluctance(piece));
        }
        for (const Cell cell : border& floor.startling& floor.Empty()) {
            if (const auto step = steps_.find({number, cell}); step != steps_.end()) {
                // The reluctance is 60 times e to the power of 0 to 3: 60, about 163, 443 or 1205.
                consider(step->second, number, STARTLE * std::exp(dice() % 4));
            }
        }
    }
    for (const Move use : obviousUses_) {
        const Deed& deed = deeds_[use];
        if (game.ascent.Count(deed.what) > 0 && IsTimeFor(deed.what, game.ascent)) {
            consider(use, deed.spot.floor, FREE);
        }
    }
    // One purchase is drawn per call, so not every offer is weighed each time.
    const Move purchase = AnyOf(purchases_, dice);
    const Deed& deed = deeds_[purchase];
    // An altar is outdone once the floor of the next one has been reached. The last altar has no
    // next one, so it never is.
    const bool isOutdone =
        deed.what + 1 < std::ssize(game.ascent.purchases) &&
        terrain.SpotOf(game.AltarPiece(deed.what + 1)).floor <= game.ascent.highestFloor;
    if (!isOutdone && deed.offer != Tower50Game::LIFE) {
        consider(purchase, terrain.SpotOf(game.AltarPiece(deed.what)).floor, FREE);
    }
    return ranking.Moves();
}

double Tower50Puzzle::Reluctance(int piece) const {
    const Blueprint::Facts& facts = game.tower.FactsOf(piece);
    const Ascent& ascent = game.ascent;
    const std::string& name = game.tower.NameOf(piece);
    switch (facts.kind) {
    case Kind::Monster: {
        const int cost = game.CostOf(piece);
        if (game.terrain.SpotOf(piece).floor == Blueprint::TOP) {
            // Fights on the top floor are put off until little else is left, whatever they cost.
            return cost < 0 ? Ranking::OUT_OF_THE_QUESTION : LAST_RESORT;
        }
        // A cost of 50 with attack and defence of 200 together gives 1 + 25 = 26, or 130 if the
        // hero has not more than 50 life.
        const double reluctance = FREE + 100.0 * cost / (ascent.hero.ATK + ascent.hero.DEF);
        return cost < 0 ? Ranking::OUT_OF_THE_QUESTION
                        : reluctance * (cost < ascent.hero.HP ? 1 : LOAN);
    }
    case Kind::Door:
        return facts.id == 0
                   ? FREE
                   : KEY_DOORS[facts.id - YELLOW_KEY] * (ascent.Count(facts.id) > 0 ? 1 : LOAN);
    case Kind::Npc:
        if (name == "NPC_Floor12_30002") {
            // Worth a visit, at 140, just while there is no yellow key.
            return ascent.Count(YELLOW_KEY) == 0 ? 2 * KEY_DOORS[0] : Ranking::OUT_OF_THE_QUESTION;
        }
        if (name == "NPC_Floor2_Appraiser") {
            // Rates 500 once the top is reached and 5000 before, so the visit tends to come late.
            return ascent.highestFloor == Blueprint::TOP ? LAST_RESORT / 2 : NO_RETURN * LOAN;
        }
        return FREE;
    case Kind::Trigger:
        return TRAP;
    default:
        return FREE;
    }
}

Move Tower50Puzzle::AnyMove(Dice& dice) const {
    switch (dice() % 8) {
    case 0:
        return AnyOf(purchases_, dice);
    case 1:
        return AnyOf(obviousUses_, dice);
    case 2:
        // Draws the tool first and then its use, so a tool with many cells is not favoured.
        return AnyOf(AnyOf(usesByTool_, dice).second, dice);
    case 3:
        return AnyOf(steps_, dice).second;
    case 4:
        return AnyOf(people_, dice);
    default:
        // Three draws in eight end here and touch some piece, whatever its kind or state.
        return static_cast<Move>(dice() % game.tower.PieceCount());
    }
}

Route Tower50Puzzle::AnyErrand(Dice& dice) const {
    // One time in three a single move, otherwise a whole errand.
    return dice() % 3 == 0 ? Route{AnyMove(dice)} : AnyOf(errands_, dice);
}

std::optional<Move> Tower50Puzzle::Variation(Move move, Dice& dice) const {
    const Deed& deed = deeds_[move];
    if (deed.verb == Deed::BUY) {
        return AnyOf(purchases_, dice);
    }
    if (deed.verb == Deed::USE && deed.what != ICE_BADGE) {
        // The same tool on another spot, or by chance on the same one.
        return AnyOf(usesByTool_.at(deed.what), dice);
    }
    if (deed.verb != Deed::TOUCH) {
        return std::nullopt;
    }
    const Blueprint::Facts& facts = game.tower.FactsOf(move);
    // People and whatever carries the red key's id come back unchanged; other touches have no
    // variation.
    return facts.kind == Kind::Npc || facts.id == RED_KEY ? std::optional(move) : std::nullopt;
}
