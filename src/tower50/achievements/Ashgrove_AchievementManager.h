#pragma once

#include "platform/base/SingletonTemplate.h"
#include "tower/achievements/AchievementBook.h"

/// Grants the achievements of the 50-floor tower from what it hears on the bus.
class Ashgrove_AchievementManager : public SingletonTemplate<Ashgrove_AchievementManager>,
                                    public AchievementBook {
public:
    Ashgrove_AchievementManager();

    void InitListener() override;
    void Dispose() override;

    /// False when it is refused: in mode "easy" without `includeEasyMode`, after a gift, or because
    /// it is already earned.
    bool Add(int id, bool includeEasyMode);
    /// Also saves.
    bool Remove(int id) override;

private:
    bool Add(int id) override { return Add(id, false); }

    void OnGainItem(int itemId);
    void OnFloorChanged();
    void OnMonsterDie(int monsterId, const std::string& name, int playerHurt);
    void OnSqueeze(int hpBefore, int damage);
    void OnShopBuy(int shopId, int purchases);
    void OnUseItem(int itemId, int value);
    void OnPlayerAttributeChanged();
    void OnDialogEnd(const std::string& dialogId);
    void OnAddATKDEFByRate(int attack, int defence);
    void OnHiddenWallOpen();

    void OnGameEnd(int score);
    void JudgeAttributes();
    void JudgeEasyGame();
    void JudgeBag();
    void JudgeRoute();
};
