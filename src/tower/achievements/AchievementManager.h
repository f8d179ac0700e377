#pragma once

#include "platform/base/SingletonTemplate.h"
#include "tower/achievements/AchievementBook.h"

/// Grants the achievements of the 24-floor tower from what it hears on the bus.
class AchievementManager : public SingletonTemplate<AchievementManager>, public AchievementBook {
public:
    AchievementManager();

    void InitListener() override;
    void Dispose() override;

    /// False when it is refused: in mode "easy", after a gift, or because it is already earned.
    bool Add(int id) override;

private:
    void OnGainItem(int itemId);
    void OnFloorChanged();
    void OnMonsterDie(int monsterId, const std::string& monsterName, int playerHurt);
    void OnGameEnd(int score);
    void OnBloodSucking(int amount);
    void OnUseCross();
    void OnOpenShop(int shopId);
};
