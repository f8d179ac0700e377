/*
 * Describes the points of the maps and draws their enemies and rewards. Item and monster ids in a
 * row count only when ItemDB or MonsterDB knows them. GetBattleReward relies on GetMonster for the
 * enemy, and GetCaptureReward relies on CollectableAfterCapture to vouch for the range it draws
 * from.
 */
#include "config/MapPointDBManager.h"

#include <algorithm>

#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/MonsterDBManager.h"
#include "core/RandomDraws.h"

namespace Deepward {

RowKey MapPointDBManager::GetPrimaryKey(const ConfigRecords::MapPointDB& row) const {
    return row.point_id();
}

bool MapPointDBManager::IsPoint(int pointId) const {
    return GetOneRow(pointId) != nullptr;
}

bool MapPointDBManager::HasLock(int pointId) const {
    return DB().ItemDB->IsItem(GetRow(pointId).need_item());
}

const std::string& MapPointDBManager::GetPointImg(int pointId) const {
    return GetRow(pointId).point_image();
}

const std::string& MapPointDBManager::GetCaptureImg(int pointId) const {
    return GetRow(pointId).after_image();
}

const std::string& MapPointDBManager::GetCollectImg(int pointId) const {
    return GetRow(pointId).claw_image();
}

PointType MapPointDBManager::GetPointType(int pointId) const {
    return static_cast<PointType>(GetRow(pointId).point_type());
}

int MapPointDBManager::GetFloorCount(int pointId) const {
    return GetRow(pointId).level_count();
}

bool MapPointDBManager::HasBoss(int pointId) const {
    return DB().MonsterDB->IsMonster(GetRow(pointId).boss_id());
}

// The boss holds the last floor; without a known boss, that floor draws from the monster list like
// the others. The list needs at least one entry for such a draw, and three entries give the bounds
// 0 and 2.
int MapPointDBManager::GetMonster(int pointId, int floor) const {
    const auto& row = GetRow(pointId);
    if (HasBoss(pointId) && floor == row.level_count()) {
        return row.boss_id();
    }
    const int last = static_cast<int>(row.monster().size()) - 1;
    return row.monster().at(Utils::Random(0, last));
}

ItemDic MapPointDBManager::GetBattleReward(int pointId, int floor, int& enemyId) const {
    // The enemy is drawn once and kept, since a second draw could name another monster than the
    // one whose drops are paid out.
    enemyId = GetMonster(pointId, floor);
    ItemDic reward = DB().MonsterDB->GetDrop(enemyId);
    const auto& row = GetRow(pointId);
    if (floor == row.level_count()) {
        for (const int itemId : row.win_item_ids()) {
            if (DB().ItemDB->IsItem(itemId)) {
                // Adds to what the monster dropped, and an id listed twice yields two units.
                ++reward[itemId];
            }
        }
    }
    return reward;
}

bool MapPointDBManager::CollectableAfterCapture(int pointId) const {
    const auto& row = GetRow(pointId);
    if (!DB().ItemDB->IsItem(row.after_reward())) {
        return false;
    }
    // The range is demanded only once after_reward names an item, so points without a reward may
    // leave it out. A range that is present but has not exactly two numbers gives false instead of
    // failing.
    if (!row.HasAfter_reward_number()) {
        Fail("has no after_reward_number in row " + std::to_string(pointId));
    }
    return row.after_reward_number().size() == 2;
}

ItemCount MapPointDBManager::GetCaptureReward(int pointId) const {
    // Past this check the range has two entries, which the indexing below depends on.
    if (!CollectableAfterCapture(pointId)) {
        return {};
    }
    const auto& row = GetRow(pointId);
    const auto& range = row.after_reward_number();
    return {row.after_reward(), Utils::Random(range[0], range[1])};
}

std::vector<int> MapPointDBManager::GetSelectablePointSeries(int rootPointId) const {
    std::vector<int> series;
    int next = rootPointId;
    // The root goes in untested and must have a row, because its post_unlock is read at once.
    // Links 1 to 2, 2 to 3 and 3 to 2 give 1, 2, 3; without the count test such a ring would never
    // end.
    do {
        series.push_back(next);
        next = GetRow(next).post_unlock();
    } while (IsPoint(next) && std::ranges::count(series, next) == 0);
    return series;
}

} // namespace Deepward
