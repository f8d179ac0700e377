#pragma once

#include "core/I_Manager.h"
#include "core/ItemDic.h"
#include "platform/base/Callback.h"
#include "platform/base/DateTime.h"
#include "platform/base/SingletonTemplate.h"

namespace Deepward {

/// The city's idle clocks: production rounds and the yield of the time away, gathering, sacrifice
/// and energy. Yields are measured by the last time received from the server; the per-frame
/// countdowns only drive displays and the moment of the next check.
class ProduceManager : public SingletonTemplate<ProduceManager>, public I_Manager {
public:
    void Init() override;
    void Dispose() override;

    /// The start of the current round; zero until production first starts.
    DateTime LastDateTime() const;
    bool ProduceOnProgress() const { return !LastDateTime().IsZero(); }
    /// Seconds; below 0 while the server's clock has yet to show the round complete.
    float ProduceCoolDown() const { return produceCooldown; }
    int ProduceInterval() const;
    bool GetOnlineStatus() const { return online; }
    /// Going online collects the rounds that fell due meanwhile.
    void SetOnlineStatus(bool online, bool noLeast);
    void StartProduce();
    ItemDic GetProduce(int round, bool operating, bool resetCooldown);

    /// Seconds.
    float MinOfflineProduceDuration() const;
    /// Hours.
    float MaxOfflineProduceDuratoin() const;
    /// The most time away that is paid, in whole hours; a multiplier adds so many more caps.
    float OfflineCapSeconds(float overflowTimeMultiplier) const;
    /// The rounds due, up to the hour cap; `noLeast` also pays for a short absence.
    ItemDic GetOfflineProduce(bool noLeast, bool operating, float overflowTimeMultiplier);
    /// What the city made while the game was closed, not yet applied.
    ItemDic FixedOfflineProduce() { return GetOverflowOfflineProduce(0); }
    /// The same with so many more hour caps.
    ItemDic GetOverflowOfflineProduce(int overflowTimeMultiplier);
    /// Takes the yield of the time away and lets production run again.
    void ActualGetOfflineProduce(const ItemDic& produce);

    float GatherCooldown() const { return gatherCooldown; }
    float ImmulateCooldown() const { return immulateCooldown; }
    void GetGather();
    void GetImmulate();

    int EnergyNum() const;
    float EnergyRecoverCountdown() const { return energyRecoverCountdown; }
    DateTime LastEnergyRecoverDateTime() const;
    bool TrySubEnergy(int num);
    void SubEnergy(int num);
    /// A `recover` credit stops at the limit and starts the next period; a gift may exceed it.
    void AddEenergy(int num, bool recover, float offset);

private:
    void RestartRound();
    void Actual_GetProduce(const ItemDic& produce);
    void BroadcastProduceStart();
    void OnProduceModified(int workerId);
    void UpdateProduceCooldown();
    void UpdateGatherCooldown();
    void UpdateImmulateCooldown();

    bool IsEnergyRecovering() const;
    void InitEnergy();
    /// Credits the whole periods that have passed and returns minus the seconds left over.
    float CreditEnergy();
    void StartEnergyRecovery(float offset);
    void StopEnergyRecovery();
    void UpdateEnergyRecovery();
    void OnGamePause(bool paused, float seconds);

    bool online = false;
    float produceCooldown = 0;
    float gatherCooldown = 0;
    float immulateCooldown = 0;
    float energyRecoverCountdown = 0;
    const Action updateProduceCooldown{this, &ProduceManager::UpdateProduceCooldown};
    const Action updateGatherCooldown{this, &ProduceManager::UpdateGatherCooldown};
    const Action updateImmulateCooldown{this, &ProduceManager::UpdateImmulateCooldown};
    const Action updateEnergyRecovery_{this, &ProduceManager::UpdateEnergyRecovery};
};

} // namespace Deepward
