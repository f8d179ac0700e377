/*
 * Answers questions about items and adds up item amounts. The yes-or-no queries use GetOneRow and
 * turn a null row into false, while names, types, recipes, by-products and pictures come through
 * GetRow and need an id that has a row. IsItem is the shared test for an id that names an item,
 * and both sums use it to drop table cells that name nothing.
 */
#include "config/ItemDBManager.h"

#include "config/PictureUrl.h"

namespace Deepward {

RowKey ItemDBManager::GetPrimaryKey(const ConfigRecords::ItemDB& row) const {
    return row.id();
}

bool ItemDBManager::IsItem(int id) const {
    return GetOneRow(id) != nullptr;
}

bool ItemDBManager::Visible(int id) const {
    const auto* row = GetOneRow(id);
    return row && row->visible() > 0;
}

bool ItemDBManager::Carriable(int id) const {
    const auto* row = GetOneRow(id);
    return row && row->carriable() > 0;
}

bool ItemDBManager::Unique(int id) const {
    const auto* row = GetOneRow(id);
    return row && row->unique() > 0;
}

bool ItemDBManager::MustToPick(int id) const {
    const auto* row = GetOneRow(id);
    return row && row->mustclaw() > 0;
}

// Tests the first ingredient alone: a row whose need1 names no item is not creatable, whatever
// need2 and need3 hold.
bool ItemDBManager::Creatable(int id) const {
    const auto* row = GetOneRow(id);
    return row && IsItem(row->need1());
}

const std::string& ItemDBManager::GetName(int id) const {
    return GetRow(id).name();
}

int ItemDBManager::GetItemType(int id) const {
    return GetRow(id).type();
}

ItemDic ItemDBManager::GetMaterial(int itemId) const {
    const auto& row = GetRow(itemId);
    return SumNonZero({{row.need1(), row.need1_num()},
                       {row.need2(), row.need2_num()},
                       {row.need3(), row.need3_num()}});
}

ItemCount ItemDBManager::GetReward(int itemId) const {
    const auto& row = GetRow(itemId);
    // Checking both parts means that a caller gets either a known item with a positive count or
    // (0, 0), never a mix.
    if (!IsItem(row.reward()) || row.reward_num() <= 0) {
        return {};
    }
    return {row.reward(), row.reward_num()};
}

std::string ItemDBManager::GetUrl(int itemId) const {
    return IconUrlOrDefault(GetRow(itemId).url());
}

std::string ItemDBManager::GetUrlTypeTwo(int itemId) const {
    return SecondStyleIconUrlOrDefault(GetRow(itemId).url());
}

std::string ItemDBManager::ItemDicToStr(const ItemDic& items) const {
    std::string text;
    for (const auto& [id, count] : items) {
        // The separator goes before each entry but the first, so an empty ItemDic gives an empty
        // string.
        if (!text.empty()) {
            text += "，";
        }
        text += GetName(id) + "×" + std::to_string(count);
    }
    return text;
}

ItemDic ItemDBManager::SumNonZero(std::initializer_list<ItemCount> amounts) const {
    ItemDic sum;
    for (const auto [id, count] : amounts) {
        // Negative counts take part: {7, 5} and {7, -2} give 3 for item 7.
        if (count != 0 && IsItem(id)) {
            sum[id] += count;
        }
    }
    return sum;
}

ItemDic ItemDBManager::SumPositive(std::initializer_list<ItemCount> amounts) const {
    ItemDic sum;
    for (const auto [id, count] : amounts) {
        // The filter works on each amount before adding, so {7, 5} and {7, -2} give 5, not 3.
        if (count > 0 && IsItem(id)) {
            sum[id] += count;
        }
    }
    return sum;
}

} // namespace Deepward
