/*
 * Looks up monsters, rolls their drops and builds the addresses of their pictures. GetDrop rolls
 * both drop slots through RollDrop and leaves it to SumPositive to merge them.
 */
#include "config/MonsterDBManager.h"

#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/PictureUrl.h"
#include "core/RandomDraws.h"

namespace Deepward {
namespace {

ItemCount RollDrop(int itemId, const std::vector<int>& range) {
    // A slot without a known item or without exactly two bounds becomes (0, 0), which SumPositive
    // then discards.
    if (!DB().ItemDB->IsItem(itemId) || range.size() != 2) {
        return {};
    }
    return {itemId, Utils::Random(range[0], range[1])};
}

} // namespace

RowKey MonsterDBManager::GetPrimaryKey(const ConfigRecords::MonsterDB& row) const {
    return row.monster_id();
}

bool MonsterDBManager::IsMonster(int monsterId) const {
    return GetOneRow(monsterId) != nullptr;
}

ItemDic MonsterDBManager::GetDrop(int monsterId) const {
    const auto& row = GetRow(monsterId);
    // Both slots may name the same item: rolls of 2 and 3 add up to 5.
    return DB().ItemDB->SumPositive({RollDrop(row.drop_item1(), row.drop_item1_num()),
                                     RollDrop(row.drop_item2(), row.drop_item2_num())});
}

std::string MonsterDBManager::GetUrl(int monsterId) const {
    return PortraitUrl(GetRow(monsterId).moster_head());
}

std::string MonsterDBManager::GetBossNameBanner(int monsterId) const {
    return IconUrl(GetRow(monsterId).boss_title());
}

} // namespace Deepward
