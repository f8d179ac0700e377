// The part of Tower50Game that uses the hero's tools.

#include "route/tower50/Tower50Game.h"

#include "tower50/rules/Ashgrove_BattleRule.h"
#include "tower50/rules/Ashgrove_Growth.h"
#include "tower50/rules/Ashgrove_Ids.h"

namespace {

using namespace Ashgrove_ItemId;
using Kind = Piece::Kind;

constexpr int CAPTAINS_FLOOR = 40;

// The symmetric flyer mirrors both coordinates on the same floor: column 0 becomes SIZE - 1, and
// column 2 becomes SIZE - 3. Any item but the two flyers named here counts as one floor down.
Spot JumpFrom(Spot spot, int flyer) {
    constexpr Cell CORNER{TowerMap::SIZE - 1, TowerMap::SIZE - 1};
    if (flyer == SYMMETRIC_FLYER) {
        return {spot.floor, CORNER - spot.cell};
    }
    return {spot.floor + (flyer == UP_FLYER ? 1 : -1), spot.cell};
}

} // namespace

// Targets and way are both found before anything changes, so a refused use leaves the game as it
// was.
bool Tower50Game::Use(int item, Spot spot) {
    if (ascent.Count(item) == 0) {
        return false;
    }
    // Holy water works wherever the hero stands, so the caller's spot is ignored.
    spot = item == HOLY_WATER ? ascent.spot : spot;
    const bool isFloorWide = item == MAGIC_KEY || item == EARTHQUAKE_SCROLL;
    const CellSet targets = TargetsOf(item, spot);
    // A floor-wide tool works from any cell of the floor; the others need the hero on the very
    // cell asked for.
    const auto way = WayTo(spot.floor, isFloorWide ? CellSet::All() : spot.cell);
    if (!targets || !way) {
        return false;
    }
    Follow(*way);
    // The watcher hears of the use before the tool takes effect, so it still sees the hero and the
    // terrain without it.
    if (watcher != nullptr) {
        watcher->OnUse(way->end, item);
    }
    StandOn(way->end);
    Apply(item, targets);
    // The ice badge is not used up.
    SubItem(item, item == ICE_BADGE ? 0 : 1);
    return true;
}

// Gives the cells the tool would act on from `spot`; an empty set means that it can't be used
// there.
CellSet Tower50Game::TargetsOf(int item, Spot spot) const {
    const Terrain::Floor& floor = terrain[spot.floor];
    const CellSet beside = CellSet(spot.cell).Beside();
    const auto occupiedBy = [&](CellSet area, Kind kind, auto&& accepts) {
        CellSet cells;
        for (const Cell cell : area& floor.occupied) {
            const Blueprint::Facts& facts = tower.FactsOf(terrain.PieceAt({spot.floor, cell}));
            cells |= facts.kind == kind && accepts(facts.id) ? cell : CellSet();
        }
        return cells;
    };
    switch (item) {
    case HOLY_WATER:
        return spot.cell;
    case PICKAXE:
        return beside & floor.bricks;
    case EARTHQUAKE_SCROLL:
        return floor.bricks;
    case ICE_BADGE:
        return beside & floor.lava;
    case MAGIC_KEY:
        return occupiedBy(CellSet::All(), Kind::Door, [](int key) { return key == YELLOW_KEY; });
    case BOMB:
        return occupiedBy(beside, Kind::Monster, [&](int id) {
            return !Ashgrove_BattleRule::IsBombProof(id) &&
                   !(id == Ashgrove_MonsterId::KNIGHT_CAPTAIN && spot.floor == CAPTAINS_FLOOR);
        });
    default:
        const Spot end = JumpFrom(spot, item);
        const bool isAllowed = spot.floor > 0 && end.floor < Blueprint::TOP && end != spot;
        // The floor is checked before `end.floor` is used as an index, and the landing cell must
        // be empty.
        return isAllowed ? terrain[end.floor].Empty() & end.cell : CellSet();
    }
}

// Use has already moved the hero to where the tool works, so his own spot gives the floor and the
// start of a jump.
void Tower50Game::Apply(int item, CellSet targets) {
    const int floor = ascent.spot.floor;
    if (item == HOLY_WATER) {
        ascent.holyWaterLife = Ashgrove_Growth::HolyWaterHp(ascent.hero, mode);
        Gain({.HP = ascent.holyWaterLife});
    } else if (item == MAGIC_KEY || item == BOMB) {
        for (const Cell cell : targets) {
            const int piece = terrain.PieceAt({floor, cell});
            item == BOMB ? Defeat(piece, true) : RemovePiece(piece);
        }
    } else if (item == SYMMETRIC_FLYER || item == UP_FLYER || item == DOWN_FLYER) {
        StandOn(JumpFrom(ascent.spot, item));
    } else {
        // Pickaxe, scroll and ice badge end here: bricks and lava are cleared alike.
        terrain.RemoveWalls(floor, targets);
    }
}
