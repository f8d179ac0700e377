/*
 * Plays a route in the puzzle and in the running application side by side. Fly makes the pilot the
 * game's watcher, so that trying a move calls back into OnEnter, OnUse or OnBuy. These bring the
 * real hero to the same place through Go, act there and let the application settle. The plan is
 * thus always checked against the outcome of earlier deeds before the next one starts.
 */
#include "route/tower50/pilot/Tower50Pilot.h"

#include "platform/base/Error.h"
#include "route/tower50/pilot/Itinerary.h"
#include "tower/board/BoardGrid.h"
#include "tower/board/FloorKeeper.h"
#include "tower/board/HeroAttributes.h"
#include "tower/board/HeroBag.h"

#include <algorithm>
#include <fmt/ranges.h>

namespace {

constexpr const char* VICTORY = "恭喜通关";
constexpr int MOST_LEGS = 100;

} // namespace

Tower50Pilot::Tower50Pilot(Tower50Puzzle& puzzle, Driver& driver)
    : puzzle_(puzzle), game_(puzzle.game),
      script_(driver,
              {puzzle.ambition.Answers(), {"cloneButton", "okButton", "fightButton"}, VICTORY}) {}

void Tower50Pilot::Fly(const Route& route) {
    const Ambition& ambition = puzzle_.ambition;
    script_.Comment(fmt::format("Reaches ending {} of the 50-floor tower. Recorded by "
                                "deepward-route50 from the route \"{}\": see docs/routes.md.",
                                ambition.ending, ambition.name));
    script_.RunStep("boot");
    script_.RunStep("new_50_" + ambition.mode);
    script_.Settle();
    // The new game must have settled by now: from here on, whatever the puzzle reports is played
    // at once, including anything that Restart sets off.
    puzzle_.game.watcher = this;
    puzzle_.Restart();
    for (const Move move : route) {
        puzzle_.Try(move);
    }
    // Go checks the deeds before its own, so the last one needs a check here.
    CompareHeroes();
    script_.Do(fmt::format("until {}", VICTORY));
    if (game_.mode != Ashgrove_Mode::Easy) {
        script_.Do(fmt::format("until 生命：{}", game_.ascent.hero.HP));
    }
}

void Tower50Pilot::OnEnter(Spot stand, Cell target) {
    Go(stand, target);
    script_.Settle();
}

void Tower50Pilot::OnUse(Spot stand, int item) {
    Go(stand, std::nullopt);
    script_.Press(fmt::format("{}_Button", item));
    script_.Settle();
}

void Tower50Pilot::OnBuy(Spot stand, Cell altar, int offer) {
    Go(stand, altar);
    script_.Press(fmt::format("Button_{}", offer));
    script_.Settle();
}

// Each round plans afresh from where the real hero stands and taps the farthest cell that is safe.
// With nine cells of which the last three are unsafe, it taps the sixth, settles and plans the
// rest from there.
void Tower50Pilot::Go(Spot stand, std::optional<Cell> target) {
    CompareHeroes();
    for (int legs = 0; legs < MOST_LEGS; ++legs) {
        NoteFloor();
        if (!IsFloorAsPlanned()) {
            script_.Settle([this] { return IsFloorAsPlanned(); });
        }
        auto [cells, flight, arrives] = Itinerary::Plan(game_, ScriptWriter::HeroSpot(), stand);
        // Until the plan ends at `stand`, the target is left out, so it can't be tapped too early.
        if (arrives && target) {
            cells.push_back(*target);
        }
        const auto tap =
            std::find_if(cells.rbegin(), cells.rend(), [&](Cell cell) { return IsSafeTap(cell); });
        if (tap != cells.rend()) {
            script_.TapCell(*tap);
        } else if (flight) {
            FlyTo(*flight);
        }
        // With a target, the work is done once the last cell itself was tapped; without one, once
        // no cell is left to walk. The caller does the settling.
        if (arrives && (target ? tap == cells.rbegin() : cells.empty())) {
            return;
        }
        script_.Settle();
    }
    Fail("the hero gets no further than floor {}", ScriptWriter::HeroSpot().floor);
}

void Tower50Pilot::FlyTo(int floor) {
    script_.Press("flyButton");
    script_.Press(fmt::format("scrollView/Floor_{}", floor));
    script_.Press(fmt::format("scrollView/Floor_{}", floor));
}

bool Tower50Pilot::IsSafeTap(Cell cell) const {
    const Spot hero = ScriptWriter::HeroSpot();
    // The application's own path counts here, since it may differ from the itinerary's.
    const PathResult found = FloorKeeper::CurrentGrid()->FindPath(hero.cell, cell);
    const auto isCalm = [&](const Path::Step& step) {
        // The ends are exempt, as the tapped cell may hold the very piece to be touched.
        return (game_.terrain[hero.floor].calm | hero.cell | cell).Has(step.index);
    };
    return found.status == PathStatus::Found && std::ranges::all_of(found.path.Steps(), isCalm);
}

// Compares which cells are empty, not what stands in the others.
bool Tower50Pilot::IsFloorAsPlanned() const {
    const Terrain::Floor& planned = game_.terrain[ScriptWriter::HeroSpot().floor];
    const BoardGrid& grid = *FloorKeeper::CurrentGrid();
    CellSet empty;
    for (const Cell cell : CellSet::All()) {
        empty |= grid.HasTile(cell) || grid.HasEntity(cell) ? CellSet() : cell;
    }
    return empty == planned.Empty();
}

// Item counts are appended to the attributes in the same order on both sides, so one comparison
// covers everything.
void Tower50Pilot::CompareHeroes() const {
    std::vector<int> planned = game_.ascent.hero.GetAttr();
    std::vector<int> real = HeroAttributes::Instance()->GetAttr();
    for (int item = Ascent::FIRST_ITEM; item < Ascent::FIRST_ITEM + Ascent::ITEM_COUNT; ++item) {
        planned.push_back(game_.ascent.Count(item));
        real.push_back(HeroBag::Instance()->GetItem(item));
    }
    if (planned != real) {
        Fail("on floor {} the hero is {}, but was planned as {}", ScriptWriter::HeroSpot().floor,
             real, planned);
    }
}

void Tower50Pilot::NoteFloor() {
    if (const int floor = ScriptWriter::HeroSpot().floor; visitedFloors_.insert(floor).second) {
        // Floors below 0 are shown counting up from the lowest: LOWEST itself is 1, the one above
        // it 2.
        const int shown = floor < 0 ? floor - Blueprint::LOWEST + 1 : floor;
        script_.Comment(fmt::format("Floor {}", floor));
        script_.Do(floor == 0 ? "until 地下室" : fmt::format("until 第{}层", shown));
    }
}
