#pragma once

#include "battle/WorldBoss.h"
#include "ui/bindings/City/FUIBossUI.h"

#include <cstdint>

namespace Deepward {

/// The world bosses as the game service reports them. In the city the player leafs through them
/// and claims rewards; on a boss's point, challenges it. The ranking and the rewards are in
/// UIBossRewards.cpp.
class UIBoss : public FGUI::City::FUIBossUI {
public:
    /// Opens the window for an account with a role name, which it asks for first if need be.
    static void OpenWhenNamed();

    void Awake(Handle<Node> go) override;
    void Dispose() override;

private:
    /// Asks for the list, then shows the boss of that map; for 0 or less, of the party's map.
    void Init(int curMapId);
    void InitNextFrame() { Init(-1); }
    void OnList(const Json& reply, int curMapId);
    bool HasBossInMap(int mapId) const { return bossInfo.contains(mapId); }
    const BOSS_INFO_STRUCT& SelectedBossInfo() const { return bossInfo.at(selectedMapId); }
    int SelectedBossRemainTime() const { return countdown.at(selectedMapId); }
    int ChallengedMapId() const;
    bool HasChosenAnother() const;

    void SwitchBoss(int mapId);
    void ShowNoBoss();
    void RefreshPortrait();
    void RefreshHp();
    void RefreshChance();
    void UpdateCountdown();
    void RefreshCountdown();

    void OnChallengeBtnClick();
    void OnPaidChallengeConfirm();
    void StartChallenge(bool useGem);

    void BindRankAndRewards();
    void RefreshRewardTiers();
    /// Asks for the ranking of the boss on show.
    void Init2();
    void OnRank(const Json& reply, int configId);
    void ForgetRank();
    /// Period 0 is the current one, 1 the previous one.
    void SwitchRank(int index);
    void SwitchReward(int index);
    ItemDic GetReward(int index) const;
    void OnCollectBtnClick();

    /// 0 while no boss is on show.
    int selectedMapId = 0;
    BOSS_RANK_STRUCT selectedBossRank;
    WorldBoss::BossList bossInfo;
    /// The server time at which the list came.
    std::int64_t listedAt = 0;
    /// Seconds left, by map id, as of the last tick.
    std::map<int, int> countdown;
    ItemDic selectedReward;
};

} // namespace Deepward
