/*
 * Turns the game into numbered moves for a search and rates how a game went. The constructor lists
 * the touches, purchases, steps and tool uses once, on the untouched terrain, and then starts a
 * game. Try looks up a move's deed, does it, and collects what has come within free reach, so that
 * the search need not choose such pickups itself. Score and IsGoalMet measure the result against
 * the ambition.
 */
#include "route/tower50/Tower50Puzzle.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <regex>

namespace {

using namespace Ashgrove_ItemId;

constexpr int TOOLS[] = {MAGIC_KEY,  PICKAXE,  ICE_BADGE, EARTHQUAKE_SCROLL, SYMMETRIC_FLYER,
                         DOWN_FLYER, UP_FLYER, BOMB,      HOLY_WATER};

constexpr double WIN_SCORE = 100'000;
constexpr double FLOOR_SCORE = 1000;
constexpr double DEMAND_SCORE = 2000;
constexpr double DEBT_SCORE = 3;
/// So that a game with no debt at all beats one with next to none.
constexpr double SOLVENCY_SCORE = 15;
// A game with 1000 more effort loses 50 points, so effort mostly decides between games that are
// otherwise alike.
constexpr double EFFORT_SCORE = 0.05;
constexpr double LIFE_SCORE = 0.01;

} // namespace

Tower50Puzzle::Tower50Puzzle(Ambition goal)
    : ambition(std::move(goal)), game(ambition.mode, ambition.Answers()) {
    // The pattern must match a whole text, and an empty one would match each empty ITEMID. The "-"
    // matches nothing but a lone dash.
    const std::regex shuns(ambition.shuns.empty() ? "-" : ambition.shuns);
    for (const Piece& piece : game.tower.Pieces()) {
        shunned_.push_back(std::regex_match(piece.name, shuns) ||
                           std::regex_match(piece.Text("ITEMID"), shuns));
    }
    ListDeeds();
    ListErrands();
    Restart();
}

Move Tower50Puzzle::Add(const Deed& deed) {
    deeds_.push_back(deed);
    return MoveCount() - 1;
}

void Tower50Puzzle::ListDeeds() {
    for (int piece = 0; piece < game.tower.PieceCount(); ++piece) {
        // Touches come first, so that move number and piece number are the same; Try, CollectFrom,
        // NameOf and the hunches rely on it.
        Add({Deed::TOUCH, piece});
        if (game.tower.FactsOf(piece).kind == Piece::Kind::Npc) {
            people_.push_back(piece);
        }
    }
    const int offers =
        game.mode == Ashgrove_Mode::Difficult ? Tower50Game::OFFER_COUNT : Tower50Game::BOTH;
    for (int altar = 0; altar < std::ssize(game.ascent.purchases); ++altar) {
        for (int offer = 0; offer < offers && !shunned_[game.AltarPiece(altar)]; ++offer) {
            if (std::ranges::count(ambition.refuses, offer) == 0) {
                purchases_.push_back(Add({Deed::BUY, altar, offer}));
            }
        }
        // Set after the loop above has read it. From here on, Try drops a plain touch of the
        // altar, which is used through purchases instead.
        shunned_[game.AltarPiece(altar)] = true;
    }
    for (int cell = 0; cell < game.tower.CellCount(); ++cell) {
        const Spot spot = game.tower.SpotOf(cell);
        // Steps are listed for unwalled cells, and just on floors that have hazards.
        if (game.tower.WallAt(cell).empty() && !game.tower.HazardsOn(spot.floor).empty()) {
            steps_[spot] = Add({.verb = Deed::STEP, .spot = spot});
        }
    }
    for (const int tool : TOOLS) {
        ListUses(tool);
    }
}

void Tower50Puzzle::ListUses(int item) {
    for (int number = Blueprint::LOWEST; number <= Blueprint::TOP; ++number) {
        const Terrain::Floor& floor = game.terrain[number];
        CellSet cells = CellSet::All() - floor.walls - floor.stairs;
        if (item == MAGIC_KEY || item == EARTHQUAKE_SCROLL || item == HOLY_WATER) {
            // Where the cell does not matter, one default cell stands for the floor, and holy
            // water is listed on floor 0 alone.
            cells = item != HOLY_WATER || number == 0 ? Cell{} : CellSet();
        } else if (item == PICKAXE || item == ICE_BADGE) {
            // These work on what lies beside the hero, so only cells next to bricks or lava are
            // kept.
            cells = cells & (item == PICKAXE ? floor.bricks : floor.lava).Beside();
        }
        for (const Cell cell : cells) {
            const Move use = Add({.verb = Deed::USE, .what = item, .spot = {number, cell}});
            usesByTool_[item].push_back(use);
            if (IsObviousUse(deeds_[use])) {
                obviousUses_.push_back(use);
            }
        }
    }
}

void Tower50Puzzle::Restart() {
    game.Restart();
    CollectLoose();
}

Puzzle::Outcome Tower50Puzzle::Try(Move move) {
    const Deed& deed = deeds_[move];
    if (deed.verb == Deed::TOUCH && (shunned_[move] || game.GoneAt(move) != INT_MAX)) {
        return Outcome::Dropped;
    }
    if (!Do(deed)) {
        // A tool that was held and is now used up drops the move; one not found yet leaves it for
        // later.
        const bool isSpent = deed.verb == Deed::USE && game.ascent.Count(deed.what) == 0 &&
                             game.ascent.everHeld[deed.what - Ascent::FIRST_ITEM];
        return isSpent ? Outcome::Dropped : Outcome::NotYet;
    }
    CollectLoose();
    return Outcome::Done;
}

bool Tower50Puzzle::Do(const Deed& deed) {
    switch (deed.verb) {
    case Deed::TOUCH:
        return game.Touch(deed.what);
    case Deed::BUY:
        return MayBuyAt(deed.what) && game.Buy(deed.what, deed.offer);
    case Deed::STEP:
        // A cell with a piece on it is left to the touch of that piece.
        return game.terrain.PieceAt(deed.spot) == TowerMap::NONE && game.StepOn(deed.spot);
    default:
        return game.Use(deed.what, deed.spot);
    }
}

bool Tower50Puzzle::MayBuyAt(int altar) const {
    const auto& purchases = game.ascent.purchases;
    return altar == std::ssize(purchases) - 1 ||
           game.ascent.Purchases() - purchases.back() < ambition.mostEarlyPurchases;
}

void Tower50Puzzle::CollectLoose() {
    Terrain& terrain = game.terrain;
    // A reference, so it follows the hero as he moves in the loop.
    const Spot& hero = game.ascent.spot;
    while (!IsOver()) {
        if (!terrain.IsAtLarge(hero)) {
            const CellSet region = terrain.RegionOf(hero);
            // Cut off from the ground he can return to, he collects just around himself and stops
            // when nothing is left there.
            if (!(region & terrain[hero.floor].reach)) {
                if (!CollectFrom(hero.floor, region)) {
                    return;
                }
                continue;
            }
        }
        const auto floor = terrain.UnseenFloor(hero.floor);
        if (!floor) {
            return;
        }
        if (!CollectFrom(*floor, terrain[*floor].reach)) {
            // Marked once a pass finds nothing, because each pickup may open more and the floor
            // must be looked at again.
            terrain.MarkSeen(*floor);
        }
    }
}

bool Tower50Puzzle::CollectFrom(int number, CellSet region) {
    const Terrain::Floor& floor = game.terrain[number];
    // Cells that hurt or startle are left to the search, as entering them has a price.
    const CellSet border = region.Beside() - floor.painful - floor.startling;
    for (const CellSet layer : {floor.items, floor.stairs}) {
        for (const Cell cell : border& layer) {
            const int piece = game.terrain.PieceAt({number, cell});
            if (!shunned_[piece] && game.Touch(piece)) {
                // Stops after one piece, since taking it may have changed the region that was
                // passed in.
                return true;
            }
        }
    }
    return false;
}

bool Tower50Puzzle::IsGoalMet() const {
    // A borrowed win does not count, so the debt must be exactly 0.
    return game.ascent.ending == ambition.ending && game.ascent.debt == 0 &&
           std::ranges::all_of(ambition.demands, [this](const Ambition::Demand& demand) {
               return demand.figure(game) >= demand.least;
           });
}

double Tower50Puzzle::Score() const {
    const Ascent& ascent = game.ascent;
    // A debt of 2 gives -6 and no debt gives 15.
    double score = ascent.debt > 0 ? -DEBT_SCORE * ascent.debt : SOLVENCY_SCORE;
    if (ascent.ending != ambition.ending) {
        // Before the wanted ending a new floor is worth as much as 100 attack.
        return score + FLOOR_SCORE * ascent.highestFloor + 10 * ascent.hero.ATK;
    }
    for (const Ambition::Demand& demand : ambition.demands) {
        // Credit grows with the figure and stops at the demand: 150 of 200 gives 1500, and 300 of
        // 200 gives 2000.
        score += DEMAND_SCORE * std::min(1.0, 1.0 * demand.figure(game) / demand.least);
    }
    return WIN_SCORE + score + LIFE_SCORE * ascent.hero.HP - EFFORT_SCORE * ascent.effort +
           (IsGoalMet() ? SOLVENCY_SCORE : 0);
}

std::string Tower50Puzzle::NameOf(Move move) const {
    constexpr const char* OFFERS[] = {"life", "attack", "defence", "both"};
    const Deed& deed = deeds_[move];
    const auto [floor, cell] = deed.spot;
    switch (deed.verb) {
    case Deed::TOUCH:
        return fmt::format("{} {}", game.terrain.SpotOf(move).floor, game.tower.NameOf(move));
    case Deed::BUY:
        return fmt::format("{} buy {}", game.terrain.SpotOf(game.AltarPiece(deed.what)).floor,
                           OFFERS[deed.offer]);
    case Deed::STEP:
        return fmt::format("{} step on {},{}", floor, cell.x, cell.y);
    default:
        return fmt::format("{} use {} on {},{}", floor, deed.what, cell.x, cell.y);
    }
}
