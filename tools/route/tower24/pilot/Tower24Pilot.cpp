/*
 * Turns a route into a script by playing it in the puzzle and the real game side by side. The
 * pilot is the puzzle's watcher: before the puzzle applies a step, the pilot performs it in the
 * real game through script_. The two heroes are compared before each touch or purchase and once at
 * the end, so a mismatch shows up right after the step that caused it.
 */
#include "route/tower24/pilot/Tower24Pilot.h"

#include "platform/base/Error.h"
#include "tower/BagManager.h"
#include "tower/MapManager.h"
#include "tower/PlayerManager.h"
#include "tower/rules/ItemId.h"

#include <fmt/ranges.h>

namespace {

constexpr int ROOF = 21;
constexpr const char* VICTORY = "恭喜通关";

/// Flying down ends on a floor's way up, and flying up on its way down.
std::vector<Spot> Flights(const TowerMap& map, int from, int highestFloor) {
    // From floor 5 with 7 as the highest, this gives the way up of floors 0 to 4 and the way down
    // of 6 and 7. From the roof or the cellar it gives none. Each floor listed must have the
    // stairs named, as the result of Find is used as an index.
    std::vector<Spot> landings;
    for (int floor = 0; from < ROOF && floor < ROOF && floor <= highestFloor; ++floor) {
        if (floor != from) {
            const int stairs = map.Find(floor, floor < from ? "StairsUp" : "StairsDown");
            landings.push_back(map.Pieces()[stairs].spot);
        }
    }
    return landings;
}

} // namespace

Tower24Pilot::Tower24Pilot(Tower24Puzzle& puzzle, Driver& driver)
    : puzzle_(puzzle), script_(driver, {puzzle.GetGoal().answers,
                                        {"cloneButton", "cancelButton", "okButton",
                                         fmt::format("Rate{}", puzzle.GetGoal().magicRate)},
                                        VICTORY}) {}

void Tower24Pilot::Fly(const Route& route) {
    // The real game must be running and the watcher set before Restart, because Restart already
    // picks up loose items, and those steps have to be recorded too.
    StartGame();
    puzzle_.SetWatcher(this);
    puzzle_.Restart();
    for (const Move move : route) {
        puzzle_.Try(move);
    }
    // The other comparisons come before a step, so the last step needs its own.
    CompareHeroes();
    script_.Do(fmt::format("until {}", VICTORY));
    script_.Do(fmt::format("until 生命：{}", puzzle_.GetClimb().hero.HP));
}

void Tower24Pilot::StartGame() {
    const Goal& goal = puzzle_.GetGoal();
    script_.Comment(fmt::format("Wins the 24-floor tower. Recorded by deepward-route24 from the "
                                "route \"{}\": see docs/routes.md.",
                                goal.name));
    script_.RunStep("boot");
    if (!goal.watchesFights) {
        script_.RunStep("no_battle_window");
    }
    script_.RunStep("new_24_" + goal.mode);
    script_.Settle();
}

void Tower24Pilot::OnVisit(int piece) {
    script_.TravelTo(puzzle_.GetTerritory(), piece, Flights, [this](int floor) {
        script_.Press("flyButton");
        script_.Press(fmt::format("scrollView/Floor_{}", floor));
        script_.Press(fmt::format("scrollView/Floor_{}", floor));
    });
    // The label is waited for only when a floor above all earlier ones is reached, which also
    // divides the script into chapters.
    if (const int floor = ScriptWriter::HeroSpot().floor; floor > highestFloor_) {
        highestFloor_ = floor;
        script_.Comment(fmt::format("Floor {}", floor));
        script_.Do("until " + MapManager::FloorLabel(floor));
    }
}

void Tower24Pilot::OnTouch(int piece) {
    CompareHeroes();
    const Piece& target = puzzle_.GetMap().Pieces()[piece];
    // Looked up before the tap, because the wait below ends when this object is gone. People may
    // stay after a talk, so for them its disappearance isn't awaited.
    const Handle<Node> object = MapManager::Instance()->curMap()->FindDeep(target.name);
    script_.TapCell(target.spot.cell);
    script_.Settle([&] { return target.kind == Piece::Kind::Npc || !object; });
}

void Tower24Pilot::OnBuy(int shop, int keeper, int offer, int count) {
    CompareHeroes();
    const int floor = ScriptWriter::HeroSpot().floor;
    // With the flight tool the shop opens from its button, except on the roof and in the cellar.
    // Otherwise the hero walks to the keeper and taps him.
    if (BagManager::Instance()->GetItem(ItemId::FLIGHT_TOOL) > 0 && floor != ROOF &&
        floor != Tower24Puzzle::CELLAR) {
        script_.Press("shopButton");
        script_.Press(fmt::format("Shop{}_Button", shop));
    } else {
        OnVisit(keeper);
        script_.TapCell(puzzle_.GetMap().Pieces()[keeper].spot.cell);
    }
    // The puzzle reports a bulk purchase once, but the real shop needs a press for each.
    for (int bought = 0; bought < count; ++bought) {
        script_.Press(fmt::format("Button_{}", offer));
    }
    script_.Settle();
}

void Tower24Pilot::CompareHeroes() const {
    const Climb& climb = puzzle_.GetClimb();
    std::vector<int> planned = climb.hero.GetAttr();
    std::vector<int> real = PlayerManager::Instance()->GetAttr();
    // Keys aren't among the attributes, so they are added to both lists in the same order. Tools
    // aren't compared.
    for (const int key : ItemId::KEYS) {
        planned.push_back(climb.keys[key - ItemId::YELLOW_KEY]);
        real.push_back(BagManager::Instance()->GetItem(key));
    }
    if (planned != real) {
        Fail("on floor {} the hero is {}, but was planned as {}", ScriptWriter::HeroSpot().floor,
             real, planned);
    }
}
