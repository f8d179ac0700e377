/*
 * Picks the best unlocked field and draws one random yield from its row.
 */
#include "config/FieldDBManager.h"
#include "core/RandomDraws.h"

namespace Deepward {
namespace {

constexpr int BASE_FIELD = 1;

int DrawCount(const std::vector<int>& range) {
    return Utils::Random(range.at(0), range.at(1));
}

} // namespace

RowKey FieldDBManager::GetPrimaryKey(const ConfigRecords::FieldDB& row) const {
    return row.id();
}

ItemDic FieldDBManager::GetGather(const std::function<bool(int itemId)>& everOwned) const {
    int best = BASE_FIELD;
    for (const auto& row : GetAll()) {
        // The base field needs no unlock, and comparing ids first means that the order of the rows
        // does not matter.
        if (row.id() > best && everOwned(row.unlock_item())) {
            best = row.id();
        }
    }
    const auto& field = GetRow(best);
    ItemDic yield;
    // Added rather than assigned, so an item named in several columns sums up.
    yield[field.gather1()] += DrawCount(field.gather1_number());
    yield[field.gather2()] += DrawCount(field.gather2_number());
    for (std::size_t i = 0; i < field.gather3().size(); ++i) {
        // Read before the roll, so a number list that is too short throws on every draw, not just
        // on lucky ones.
        const int count = field.gather3_number().at(i);
        if (Utils::Chance(field.gather3_drop(), 100)) {
            yield[field.gather3()[i]] += count;
        }
    }
    return yield;
}

} // namespace Deepward
