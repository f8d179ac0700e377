/*
 * Turns the objects of a floor into a record keyed by name, and puts such a record back onto a
 * floor. Absence carries meaning: Capture leaves out spent objects, and Apply destroys whatever
 * the record does not mention. IsSound checks a loaded record's shape and positions, which Apply
 * relies on when it reads three values per object.
 */
#include "tower/save/FloorRecord.h"

#include "platform/base/Log.h"
#include "services/BoardCells.h"
#include "tower/board/Board.h"
#include "tower/board/MapObject.h"

#include <algorithm>

namespace {

constexpr std::size_t STATE_SIZE = 3;

// Collects handles into a list of its own, so Apply can destroy nodes without disturbing the loop.
// A floor that lacks a group simply contributes nothing for it.
std::vector<Handle<Node>> ObjectsOf(const Node& floor, std::span<const char* const> groups) {
    std::vector<Handle<Node>> objects;
    for (const char* group : groups) {
        if (const Handle<Node> holder = floor.Find(group)) {
            std::ranges::copy(holder->Children(), std::back_inserter(objects));
        }
    }
    return objects;
}

bool IsOnBoard(Vec2 local) {
    // The length test comes first so that NaN, infinite or huge coordinates are rejected before
    // being converted to a cell.
    return local.Length() < Board::SIZE &&
           Board::Contains(Utils::XYtoGrid(Board::FLOOR_ORIGIN + local));
}

} // namespace

namespace FloorRecords {

FloorRecord Capture(const Node& floor, std::span<const char* const> groups) {
    FloorRecord record;
    for (const Handle<Node>& object : ObjectsOf(floor, groups)) {
        const auto behaviour = object->GetComponent<MapObject>();
        // Objects without a MapObject have no spent state and are recorded like the rest.
        if (behaviour && behaviour->IsSpent()) {
            continue;
        }
        if (record.contains(object->Name())) {
            Log::Error("{} HAS DUPLICATE KEYS: {}", floor.Name(), object->Name());
        }
        const Vec2 position = object->Position();
        // Names are the keys, so a later object of the same name overwrites the earlier entry.
        record[object->Name()] = {position.x, position.y, object->IsActive() ? 1.0F : 0.0F};
    }
    return record;
}

void Apply(const FloorRecord& record, const Node& floor, std::span<const char* const> groups) {
    for (const Handle<Node>& object : ObjectsOf(floor, groups)) {
        const auto found = record.find(object->Name());
        if (found == record.end()) {
            object->Destroy();
            continue;
        }
        const std::vector<float>& state = found->second;
        object->SetPosition({state.at(0), state.at(1)});
        object->SetActive(state.at(2) == 1.0F);
    }
}

bool IsSound(const FloorRecord& record) {
    return std::ranges::all_of(record, [](const auto& entry) {
        const std::vector<float>& state = entry.second;
        // The size is tested first, which makes the two index reads valid.
        return state.size() == STATE_SIZE && IsOnBoard({state[0], state[1]});
    });
}

} // namespace FloorRecords
