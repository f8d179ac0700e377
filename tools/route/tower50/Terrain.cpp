/*
 * Keeps the board as sets of cells per floor, and works out from them where the hero can walk and
 * at what cost. Each change to pieces, walls, entries or the ward ends in Survey(), which renews
 * the painful, startling, calm and reached cells of the floors concerned. FindWay() relies on
 * those sets being up to date, and Cross() does its search on a single floor.
 */
#include "route/tower50/Terrain.h"

#include "tower50/rules/Ashgrove_BattleRule.h"

#include <algorithm>

namespace {

using Kind = Piece::Kind;

constexpr int NONE = TowerMap::NONE;
// One direction per axis is enough, since SqueezeRate() looks at both sides of the cell.
constexpr Cell AXES[] = {{1, 0}, {0, 1}};

// Mirrors a cell through the pivot: (3, 5) through (4, 5) gives (5, 5). The result may lie off the
// board, where a CellSet has nothing.
Cell Opposite(Cell cell, Cell pivot) {
    return pivot + (pivot - cell);
}

} // namespace

// Walls come first because activating a piece already surveys its floor.
Terrain::Terrain(const Blueprint& tower)
    : tower_(&tower), pieces_(tower.PieceCount()), occupants_(tower.CellCount(), NONE) {
    for (int index = 0; index < tower.CellCount(); ++index) {
        const auto [number, cell] = tower.SpotOf(index);
        const std::string& wall = tower.WallAt(index);
        Floor& floor = Edit(number);
        // Bricks and lava are also walls, so walls alone decide what blocks the hero.
        floor.walls |= wall.empty() ? CellSet() : cell;
        floor.bricks |= wall == "terrian_1" ? cell : CellSet();
        floor.lava |= wall == "terrian_4" ? cell : CellSet();
    }
    for (int piece = 0; piece < tower.PieceCount(); ++piece) {
        // The spot must be set before the piece is activated, as Change() takes the floor and
        // cells from it.
        pieces_[piece].spot = tower.Pieces()[piece].spot;
        SetActive(piece, tower.Pieces()[piece].active);
    }
}

// Floors follow each other from LOWEST, row by row: cell (2, 1) of floor -9 is slot SIZE * SIZE +
// SIZE + 2.
int Terrain::SlotOf(Spot spot) {
    return (spot.floor - Blueprint::LOWEST) * TowerMap::SIZE * TowerMap::SIZE +
           CellSet::IndexOf(spot.cell);
}

// A large piece covers the nine cells around its middle, less those beyond the edge.
CellSet Terrain::CellsOf(int piece) const {
    const Cell middle = SpotOf(piece).cell;
    CellSet cells = middle;
    if (tower_->FactsOf(piece).isLarge) {
        for (const int dx : {-1, 0, 1}) {
            for (const int dy : {-1, 0, 1}) {
                cells |= middle + Cell{dx, dy};
            }
        }
    }
    return cells;
}

// The test for an empty set keeps spots beyond the edge from being used as an index, so callers
// may ask about neighbours freely.
int Terrain::PieceAt(Spot spot) const {
    return CellSet(spot.cell) ? occupants_[SlotOf(spot)] : NONE;
}

// A piece that is gone stays gone, whatever a later event says.
void Terrain::SetActive(int piece, bool active) {
    if (!IsGone(piece)) {
        Change(piece, active ? State::Active : State::Hidden);
    }
}

// The only place where a piece's state changes, so that layers, occupants and survey stay in step.
// Going from hidden to gone leaves the board as it was and ends early.
void Terrain::Change(int piece, State state) {
    const bool wasActive = IsActive(piece);
    pieces_[piece].state = state;
    if (wasActive == IsActive(piece)) {
        return;
    }
    const int number = SpotOf(piece).floor;
    const Kind kind = tower_->FactsOf(piece).kind;
    const CellSet cells = CellsOf(piece);
    Floor& floor = Edit(number);
    CellSet& layer = kind == Kind::Stairs    ? floor.stairs
                     : kind == Kind::Trigger ? floor.triggers
                                             : floor.occupied;
    layer = wasActive ? layer - cells : layer | cells;
    if (kind == Kind::Item) {
        floor.items = wasActive ? floor.items - cells : floor.items | cells;
    }
    for (const Cell cell : cells) {
        occupants_[SlotOf({number, cell})] = static_cast<std::int16_t>(wasActive ? NONE : piece);
    }
    // This comes last because the survey reads both the layers and the occupants.
    Survey(number);
}

void Terrain::RemoveWalls(int floor, CellSet cells) {
    Edit(floor).walls -= cells;
    Edit(floor).bricks -= cells;
    Edit(floor).lava -= cells;
    Survey(floor);
}

void Terrain::AddEntry(Spot spot) {
    Edit(spot.floor).entries |= spot.cell;
    Survey(spot.floor);
}

// The ward only affects painful cells, and those arise only beside hazards, so other floors need
// no survey.
void Terrain::SetWarded(bool warded) {
    warded_ = warded;
    for (int floor = Blueprint::LOWEST; floor <= Blueprint::TOP; ++floor) {
        if (!tower_->HazardsOn(floor).empty()) {
            Survey(floor);
        }
    }
}

void Terrain::Startle(Spot step) {
    for (const int monster : tower_->HazardsOn(step.floor)) {
        const Cell cell = SpotOf(monster).cell;
        const Cell behind = Opposite(step.cell, cell);
        if (IsActive(monster) && tower_->FactsOf(monster).fallsBack &&
            CellSet(cell).Beside().Has(step.cell) && (*this)[step.floor].Empty().Has(behind)) {
            // The monster is hidden while it moves, so that the first change clears its old cell
            // and the second fills the new one.
            Change(monster, State::Hidden);
            pieces_[monster].spot.cell = behind;
            Change(monster, State::Active);
        }
    }
}

void Terrain::Survey(int number) {
    // Hazards go first, since calm leaves out the painful and startling cells.
    SurveyHazards(number);
    Floor& floor = Edit(number);
    const CellSet calm = floor.Empty() - floor.triggers - floor.painful - floor.startling;
    // If no calm cell was lost, the old reach still holds and gives the flood a head start.
    // Otherwise it may include cells that are now cut off, and the flood begins again from the
    // entries.
    const CellSet stillReached = floor.calm - calm ? CellSet() : floor.reach;
    floor.calm = calm;
    floor.reach = (floor.entries | stillReached).Flood(calm);
    unseen_ |= floor.entries ? BitOf(number) : 0;
}

void Terrain::SurveyHazards(int number) {
    Floor& floor = Edit(number);
    floor.painful = floor.startling = {};
    for (const int monster : tower_->HazardsOn(number)) {
        if (!IsActive(monster)) {
            continue;
        }
        const Blueprint::Facts& facts = tower_->FactsOf(monster);
        const Cell cell = SpotOf(monster).cell;
        for (const Cell step : CellSet(cell).Beside() - floor.walls) {
            if (facts.fallsBack && floor.Empty().Has(Opposite(step, cell))) {
                floor.startling |= step;
            }
            // A squeeze needs a monster on the far side of the step too. The ward cancels the
            // pain, but not the falling back above.
            if (!warded_ && (facts.magicAtk > 0 || SqueezeRate({number, step}, cell - step) > 0)) {
                floor.painful |= step;
            }
        }
    }
}

std::optional<int> Terrain::UnseenFloor(int preferred) const {
    if (unseen_ == 0) {
        return std::nullopt;
    }
    // Bit 0 is floor LOWEST, so when the preferred floor has been seen, a lowest set bit of 3
    // means floor -7.
    return unseen_ & BitOf(preferred) ? preferred : std::countr_zero(unseen_) + Blueprint::LOWEST;
}

// The lower of the two rates counts, and a side without a squeezing monster rates 0, so one
// monster alone does nothing.
int Terrain::SqueezeRate(Spot spot, Cell side) const {
    const auto rateAt = [&](Cell cell) {
        const int piece = PieceAt({spot.floor, cell});
        return piece == NONE ? 0 : tower_->FactsOf(piece).squeezeRate;
    };
    return std::min(rateAt(spot.cell + side), rateAt(spot.cell - side));
}

int Terrain::MagicAt(Spot spot) const {
    int magic = 0;
    for (const Cell cell : CellSet(spot.cell).Beside() & (*this)[spot.floor].occupied) {
        magic += tower_->FactsOf(PieceAt({spot.floor, cell})).magicAtk;
    }
    return warded_ ? 0 : magic;
}

// Magic strikes first, and each squeeze is worked out from the life then left: with 500 life and
// 200 magic, the first axis starts from 300. The max() stops at 0 when magic takes more than there
// is.
int Terrain::HurtAt(Spot spot, int life) const {
    if (!(*this)[spot.floor].painful.Has(spot.cell)) {
        return 0;
    }
    int hurt = MagicAt(spot);
    for (const Cell axis : AXES) {
        hurt +=
            Ashgrove_BattleRule::SqueezeDamage(std::max(life - hurt, 0), SqueezeRate(spot, axis));
    }
    return hurt;
}

// Tries a walk on the hero's own floor, and a walk to an exit followed by one from the entries of
// the goal's floor. The less painful wins, and a tie goes to the direct one.
std::optional<Terrain::Way> Terrain::FindWay(Spot hero, int life, int floor, CellSet goals) const {
    const CellSet reach = (*this)[floor].reach;
    if (floor == hero.floor && goals.Has(hero.cell)) {
        return Way{hero};
    }
    if (IsAtLarge(hero)) {
        // A hero at large can start from any entry without pain, so the start needs only a floor;
        // Cross() fills in the cell.
        return Cross({{floor, {}}}, reach, life, goals);
    }
    const CellSet region = RegionOf(hero);
    const auto direct = floor == hero.floor ? Cross({hero}, region, life, goals) : std::nullopt;
    // Above the well any stairs will do, since a flight can start beside them.
    const Floor& here = (*this)[hero.floor];
    const CellSet exits = here.reach | (hero.floor >= 0 ? here.stairs.Beside() : CellSet());
    auto way = Cross({hero}, region, life, exits);
    if (way) {
        // Only the floor is changed, so the pain and steps of the first leg carry over into the
        // second.
        way->end.floor = floor;
        way = Cross(*way, reach, life, goals);
    }
    return direct && (!way || direct->hurt <= way->hurt) ? direct : way;
}

/// Continues a way that has got to `region`, on the floor of its end.
std::optional<Terrain::Way> Terrain::Cross(Way start, CellSet region, int life,
                                           CellSet goals) const {
    const int number = start.end.floor;
    const Floor& floor = (*this)[number];
    if (const CellSet found = region & goals) {
        // Entries need not be calm, so a calm goal is preferred where there is one.
        start.end.cell = *(found & floor.calm ? found & floor.calm : found);
        return start;
    }
    // Steps that set off a trigger or move a monster are left out, because they would change the
    // board during the walk.
    const CellSet tolls = (floor.painful & floor.Empty()) - floor.triggers - floor.startling;
    // Floods as if all tolls were free, to give up early when even that misses the goals.
    if (!tolls || !(region.Flood(floor.calm | tolls) & goals)) {
        return std::nullopt;
    }
    // Each entry pairs a way with the cells it can reach without further pain, and the least
    // painful is taken up first.
    std::vector<std::pair<Way, CellSet>> open = {{start, region}};
    CellSet tried;
    while (!open.empty()) {
        const auto cheapest =
            std::ranges::min_element(open, {}, [](const auto& way) { return way.first.hurt; });
        const auto [way, area] = *cheapest;
        open.erase(cheapest);
        if (area & goals) {
            const bool isThere = goals.Has(way.end.cell);
            return isThere ? way : Way{{number, *(area & goals)}, way.hurt, way.steps};
        }
        for (const Cell toll : (area.Beside() & tolls) - tried) {
            Way next = way;
            next.end.cell = toll;
            next.hurt += HurtAt(next.end, life - way.hurt);
            next.steps.push_back(next.end);
            open.emplace_back(std::move(next), CellSet(toll).Flood(floor.calm));
            // A toll is marked as soon as it is queued, so each is entered at most once and the
            // search must end.
            tried |= toll;
        }
    }
    return std::nullopt;
}
