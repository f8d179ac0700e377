/*
 * Loads a tower from JSON into flat lists of cells and pieces that other code addresses by number.
 * The constructor sorts the floors, appends each one's walls row by row, gathers its pieces, and
 * links neighbouring cells last, when all walls are in. IndexOf and SpotOf convert between a place
 * and its cell number, and both rely on that sorted order and on every floor having exactly CELLS
 * walls.
 */
#include "route/TowerMap.h"

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace {

constexpr int CELLS = TowerMap::SIZE * TowerMap::SIZE;
constexpr Cell STEPS[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

Piece ReadPiece(const nlohmann::json& object, int floor) {
    using enum Piece::Kind;
    static const std::map<std::string, Piece::Kind> kinds = {{"door", Door},
                                                             {"stairs", Stairs},
                                                             {"monster", Monster},
                                                             {"item", Item},
                                                             {"npc", Npc},
                                                             {"trigger", Trigger},
                                                             {"steptrigger", StepTrigger},
                                                             {"hiddenwall", HiddenWall}};
    // A missing key or an unknown kind throws, so a faulty tower file stops the loading.
    return {kinds.at(object.at("kind")),
            object.at("name"),
            {floor, {object.at("col"), object.at("row")}},
            object.at("active"),
            object.at("fields")};
}

const nlohmann::json& ChooseVariant(const nlohmann::json& tower, int floor,
                                    const std::vector<std::string>& variants) {
    const std::string name = "Floor_" + std::to_string(floor);
    // The order of `variants` decides, not that of the file. The result refers into `tower`, which
    // must outlive it.
    for (const std::string& variant : variants) {
        if (tower.contains(name + variant)) {
            return tower.at(name + variant);
        }
    }
    return tower.at(name);
}

} // namespace

std::string Piece::Text(const std::string& field) const {
    return fields.contains(field) ? fields.at(field) : "";
}

int Piece::Number(const std::string& field) const {
    return Strings::ParseInt(Text(field)).value_or(0);
}

Spot Piece::Landing() const {
    // A text such as "3,4" gives column 3, row 4. Unlike other fields, a missing or malformed one
    // throws here.
    const auto cell = Strings::Split(Text("toGrid"), ',');
    return {Number("toFloorNum"), {std::stoi(cell.at(0)), std::stoi(cell.at(1))}};
}

TowerMap::TowerMap(const std::string& jsonFile, const std::vector<std::string>& variants) {
    const auto tower = nlohmann::json::parse(Files::Read(jsonFile));
    // "Floor_12" and "Floor_12_ancient" both yield 12, which the set keeps once. It also sorts the
    // numbers, as the binary search in IndexOf needs.
    std::set<int> numbers;
    for (const auto& floor : tower.items()) {
        numbers.insert(std::stoi(Strings::Split(floor.key(), '_').at(1)));
    }
    floors_.assign(numbers.begin(), numbers.end());
    for (const int number : floors_) {
        const auto& floor = ChooseVariant(tower, number, variants);
        for (const auto& row : floor.at("walls")) {
            walls_.insert(walls_.end(), row.begin(), row.end());
        }
        for (const auto& object : floor.at("objects")) {
            // The size before the push is the number the piece is about to get. Of two pieces with
            // one name on a floor, the later is found.
            byName_[{number, object.at("name")}] = static_cast<int>(pieces_.size());
            pieces_.push_back(ReadPiece(object, number));
        }
    }
    LinkCells();
}

void TowerMap::LinkCells() {
    around_.resize(walls_.size());
    for (int index = 0; index < CellCount(); ++index) {
        const Spot spot = SpotOf(index);
        std::ranges::transform(STEPS, around_[index].begin(), [&](Cell step) {
            const Cell cell = spot.cell + step;
            // Without this test, a step right from column 10 would land on the first cell of the
            // next row.
            const bool inside = std::min(cell.x, cell.y) >= 0 && std::max(cell.x, cell.y) < SIZE;
            return inside ? IndexOf({spot.floor, cell}) : NONE;
        });
    }
}

int TowerMap::Find(int floor, const std::string& path) const {
    // Without a slash, find gives npos, and adding 1 wraps to 0, so the whole path is the name.
    const auto found = byName_.find({floor, path.substr(path.find('/') + 1)});
    return found == byName_.end() ? NONE : found->second;
}

int TowerMap::IndexOf(Spot spot) const {
    const auto floor = std::ranges::lower_bound(floors_, spot.floor);
    if (floor == floors_.end() || *floor != spot.floor) {
        Fail("the tower has no floor {}", spot.floor);
    }
    // With floors 1, 2 and 3, column 3 of row 4 on floor 2 is 121 + 44 + 3 = 168. The cell itself
    // is not checked against the edges.
    return static_cast<int>(floor - floors_.begin()) * CELLS + spot.cell.y * SIZE + spot.cell.x;
}

Spot TowerMap::SpotOf(int index) const {
    // Takes 168 apart again: 168 / 121 is the second floor, 168 % 11 is column 3, and 47 / 11 is
    // row 4.
    return {floors_[index / CELLS], {index % SIZE, index % CELLS / SIZE}};
}
