#pragma once

#include "services/ServiceReply.h"

class AchievementBook;

/// Merges earned achievements with the player's account on the game service.
namespace AchievementSync {

/// Merges the 50-floor list and then the 24-floor one, telling the player how each went.
void MergeBothTowers(const Action& afterEachList);

/// Takes over the achievements of the service's reply and saves. A reply that cannot be read adds
/// nothing and gives false.
bool MergeReply(AchievementBook& book, const Json& reply);

} // namespace AchievementSync
