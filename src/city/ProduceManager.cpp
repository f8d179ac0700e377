/*
 * Turns elapsed time into production rounds and energy, and runs the per-frame timers behind every
 * countdown shown in the city. Going online collects the rounds due through GetOfflineProduce, and
 * from then on UpdateProduceCooldown pays further ones; both end in GetProduce, which asks
 * WorkerManager for the yield. The saved stamps lastDateTime and lastEnergyRecoverDateTime mark
 * where unpaid time begins, so code that pays for time has to move them as well. Gathering and
 * GetImmulate are simpler: a reward at once, then a cooldown that is held only in memory and
 * starts at 0 again in Init.
 */
#include "city/ProduceManager.h"

#include "city/OutsideManager.h"
#include "city/StoreManager.h"
#include "city/WorkerManager.h"
#include "config/DBManager.h"
#include "config/FieldDBManager.h"
#include "config/ItemIds.h"
#include "core/CheatManager.h"
#include "core/CommonSetting.h"
#include "core/EventManager.h"
#include "core/GuideManager.h"
#include "core/MsgManager.h"
#include "core/save/SaveManager.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"
#include "rogue/GlobalInfo.h"
#include "services/GlobalData.h"
#include "world/MapManager.h"

#include <algorithm>
#include <cmath>

namespace Deepward {

namespace {

using CommonSetting::ENERGY_LIMIT;
constexpr float ENERGY_PERIOD = CommonSetting::ENERGY_RECOVER_INTERVAL_SEC;
constexpr float SECONDS_PER_HOUR = 3600;

// The last time received from the server, not a running clock: it stands still between two
// answers, so several frames can see the same value.
DateTime ServerNow() {
    return DateTime::FromUnix(static_cast<double>(GlobalData::Instance().GetServerLastTimeStamp()));
}

/// 0 while the server's time is unknown.
float ElapsedSince(DateTime stamp) {
    const DateTime now = ServerNow();
    return now.IsZero() ? 0 : static_cast<float>(now.SecondsSince(stamp));
}

// Change also accepts a negative count, in which case the amount is taken from the store.
void GiveWithTip(int itemId, int count) {
    StoreManager::Instance().Change(itemId, count);
    MsgManager::Instance().PopupItemTip(itemId, count);
}

/// One frame of a button's cooldown, whose timer goes on the frame after it has reached 0.
void CoolDown(float& cooldown, const char* event, const Action& timer) {
    // The event comes before the step, so listeners see the value left by the previous frame. The
    // frame that removes the timer still announces, which is how a display learns of the final 0.
    EventManager::Instance().TriggerEvent(event);
    if (cooldown <= 0) {
        Timers::Remove(timer);
    } else {
        // Held at 0 so that a frame longer than the rest cannot leave a negative cooldown: 0.01
        // left minus 0.02 gives 0.
        cooldown = std::max(cooldown - Time::DELTA, 0.0F);
    }
}

} // namespace

void ProduceManager::Init() {
    online = false;
    gatherCooldown = 0;
    immulateCooldown = 0;
    InitEnergy();
    // The guide's grant is a gift, not a recovery: it may exceed the limit and leaves the running
    // countdown alone.
    GuideManager::Instance().grantEnergy = {this, [this](int num) { AddEenergy(num, false, 0); }};
    EventManager::Instance().AddEventListener(EventEnum::NewOnGamePause, this,
                                              &ProduceManager::OnGamePause);
}

void ProduceManager::Dispose() {
    EventManager::Instance().RemoveEventListeners(this);
    // The timers hold actions bound to this object, so none may remain once it is disposed of.
    Timers::RemoveAllOf(this);
}

DateTime ProduceManager::LastDateTime() const {
    return Saved().lastDateTime;
}

// Seconds per round. It is read anew at each use, so a facility level gained during a round counts
// from the next calculation on, while the running countdown keeps its old length.
int ProduceManager::ProduceInterval() const {
    const auto& cheats = CheatManager::Instance();
    return cheats.OfflineProduceTestMode()
               ? cheats.ProduceInterval()
               : OutsideManager::Instance().GetOpenMax(OutsideType::ProduceInterval);
}

// Acts only on a change, so repeated calls with the same state cannot collect twice. Going offline
// just clears the flag; the production timer notices it on its next frame.
void ProduceManager::SetOnlineStatus(bool nowOnline, bool noLeast) {
    if (nowOnline == online) {
        return;
    }
    Log::Info("online：{}", nowOnline);
    online = nowOnline;
    if (online) {
        GetOfflineProduce(noLeast, true, 0);
    }
}

// Asks for 0 rounds: nothing is due yet, but the call stamps the start of the round and adds the
// timer. From then on ProduceOnProgress holds.
void ProduceManager::StartProduce() {
    GetProduce(0, true, true);
    BroadcastProduceStart();
}

void ProduceManager::BroadcastProduceStart() {
    EventManager::Instance().TriggerEvent(EventEnum::OnProduceStart);
}

// Serves one event only. If it stayed subscribed, each later change of the workers would restart
// the round and discard the progress made in it.
void ProduceManager::OnProduceModified(int /*workerId*/) {
    StartProduce();
    EventManager::Instance().RemoveEventListener(EventEnum::OnProduceModified, this,
                                                 &ProduceManager::OnProduceModified);
}

// With `operating` false this is an enquiry, which returns before the round, the timer or the tips
// are touched. The items are not added to the store here, unlike in Actual_GetProduce; `operating`
// is passed on to WorkerManager.
ItemDic ProduceManager::GetProduce(int round, bool operating, bool resetCooldown) {
    ItemDic yield = WorkerManager::Instance().GetTotalProduce(round, operating);
    if (!operating) {
        return yield;
    }
    if (resetCooldown) {
        RestartRound();
    }
    // Needed even when the round is not restarted, because the timer removes itself while the city
    // is offline.
    Timers::AddUpdate(updateProduceCooldown);
    // The rounds go on during a trial run, but their tips belong to the city screen. Making the
    // trial's state here would draw its offers early.
    if (GlobalInfo::HasInstance() && GlobalInfo::Instance().isRogue) {
        return yield;
    }
    for (const auto& [itemId, count] : yield) {
        MsgManager::Instance().PopupItemTip(itemId, count, TipKind::Routine);
    }
    return yield;
}

// Countdown and stamp are set together: the first drives the display, the second decides what is
// paid.
void ProduceManager::RestartRound() {
    produceCooldown = static_cast<float>(ProduceInterval());
    Saved().lastDateTime = ServerNow();
}

void ProduceManager::UpdateProduceCooldown() {
    EventManager::Instance().TriggerEvent(EventEnum::OnProduceCooldownUpdate);
    if (!online) {
        Log::Info("stop online produce");
        Timers::Remove(updateProduceCooldown);
        return;
    }
    produceCooldown -= Time::DELTA;
    if (produceCooldown >= 0) {
        return;
    }
    // The server's clock is refreshed only after a resume, so the time away of a long pause
    // reaches this timer rather than the collection on going online; it too is held to the hours
    // of a closed game.
    const float elapsed = std::min(ElapsedSince(LastDateTime()), OfflineCapSeconds(0));
    const auto interval = static_cast<float>(ProduceInterval());
    // With an interval of 60 and 150 seconds elapsed this is 2. With 50 elapsed it is 0: nothing
    // is reset, the countdown stays below 0, and the check repeats on each following frame until
    // the server's time has moved far enough.
    const float rounds = std::trunc(elapsed / interval);
    if (rounds > 0) {
        GetProduce(static_cast<int>(rounds), true, true);
        produceCooldown -= elapsed - rounds * interval;
    }
}

float ProduceManager::MinOfflineProduceDuration() const {
    const auto& cheats = CheatManager::Instance();
    return cheats.OfflineProduceTestMode() ? static_cast<float>(cheats.MinOfflineProduceDuration())
                                           : CommonSetting::MIN_OFFLINE_PRODUCE_DURATION;
}

float ProduceManager::MaxOfflineProduceDuratoin() const {
    const auto& cheats = CheatManager::Instance();
    return static_cast<float>(cheats.OfflineProduceTestMode()
                                  ? cheats.MaxOfflineProduceDuratoin()
                                  : OutsideManager::Instance().GetOpenMax(OutsideType::Offline));
}

// The product is cut to whole hours before it becomes seconds. A limit of 3 hours with a
// multiplier of 0.5 gives 4.5, hence 4 hours or 14400 seconds.
float ProduceManager::OfflineCapSeconds(float overflowTimeMultiplier) const {
    return std::trunc((overflowTimeMultiplier + 1) * MaxOfflineProduceDuratoin()) *
           SECONDS_PER_HOUR;
}

ItemDic ProduceManager::GetOfflineProduce(bool noLeast, bool operating,
                                          float overflowTimeMultiplier) {
    // Without a start stamp there is nothing to measure from, and the empty result also leaves the
    // timer off.
    if (!ProduceOnProgress()) {
        return {};
    }
    float duration = ElapsedSince(LastDateTime());
    if (duration < MinOfflineProduceDuration() && !noLeast) {
        // A short absence is set to 0 instead of returning, so that GetProduce below still brings
        // the timer back. While a countdown is running the stamp stays too, and the time remains
        // for the timer to count.
        duration = 0;
    }
    duration = std::min(duration, OfflineCapSeconds(overflowTimeMultiplier));
    const auto interval = static_cast<float>(ProduceInterval());
    const float rounds = std::trunc(duration / interval);
    Log::Info("duration:{}\r\nround:{}", duration, rounds);

    // Read before the subtraction below, which can push the countdown under 0; the last line must
    // know whether a round was running on entry. Example: interval 60, duration 150, countdown 40.
    // Two rounds are paid, 30 seconds are left over, the countdown becomes 10 and the stamp moves
    // to 30 seconds ago.
    const bool countingDown = produceCooldown > 0;
    if (countingDown) {
        const float unpaid = duration - rounds * interval;
        produceCooldown -= unpaid;
        if (operating && rounds > 0) {
            // The round goes on, but the timer must not count the paid time again.
            Saved().lastDateTime = ServerNow().AddSeconds(-unpaid);
        }
    }
    return GetProduce(static_cast<int>(rounds), operating, !countingDown);
}

ItemDic ProduceManager::GetOverflowOfflineProduce(int overflowTimeMultiplier) {
    return GetOfflineProduce(false, false, static_cast<float>(overflowTimeMultiplier));
}

// Production that has never started waits for the first change of the workers instead, and the
// yield passed in is then not applied.
void ProduceManager::ActualGetOfflineProduce(const ItemDic& produce) {
    if (ProduceOnProgress()) {
        Actual_GetProduce(produce);
    } else {
        EventManager::Instance().AddEventListener(EventEnum::OnProduceModified, this,
                                                  &ProduceManager::OnProduceModified);
    }
    // Has to follow the payment: the round has just been restarted, so going online finds almost
    // no elapsed time and does not pay for the same absence again.
    SetOnlineStatus(MapManager::Instance().Citin(), false);
}

void ProduceManager::Actual_GetProduce(const ItemDic& produce) {
    RestartRound();
    Timers::AddUpdate(updateProduceCooldown);
    for (const auto& [itemId, count] : produce) {
        GiveWithTip(itemId, count);
    }
}

void ProduceManager::GetGather() {
    if (gatherCooldown > 0) {
        return;
    }
    const auto owned = [](int itemId) { return StoreManager::Instance().Owned(itemId); };
    for (const auto& [itemId, count] : DB().FieldDB->GetGather(owned)) {
        GiveWithTip(itemId, count);
    }
    // The cooldown is set before the timer is added; at 0 the timer would remove itself on its
    // first frame.
    gatherCooldown = CommonSetting::GATHER_INTERVAL;
    Timers::AddUpdate(updateGatherCooldown);
}

void ProduceManager::GetImmulate() {
    if (immulateCooldown > 0) {
        return;
    }
    GiveWithTip(ItemIds::COIN, OutsideManager::Instance().GetImmulateCoin());
    immulateCooldown = CommonSetting::IMMULATE_INTERVAL;
    Timers::AddUpdate(updateImmulateCooldown);
}

void ProduceManager::UpdateGatherCooldown() {
    CoolDown(gatherCooldown, EventEnum::OnGatherCooldownUpdate, updateGatherCooldown);
}

void ProduceManager::UpdateImmulateCooldown() {
    CoolDown(immulateCooldown, EventEnum::OnImmulateCooldownUpdate, updateImmulateCooldown);
}

int ProduceManager::EnergyNum() const {
    return StoreManager::Instance().GetItem(ItemIds::ENERGY);
}

DateTime ProduceManager::LastEnergyRecoverDateTime() const {
    return Saved().lastEnergyRecoverDateTime;
}

// An amount of 0 or less is refused, whereas SubEnergy takes what it is given without checking the
// balance.
bool ProduceManager::TrySubEnergy(int num) {
    if (num <= 0 || EnergyNum() < num) {
        return false;
    }
    SubEnergy(num);
    return true;
}

void ProduceManager::SubEnergy(int num) {
    // Worked out before the store changes. Were the limit 100, going from 105 to 95 starts a
    // period, while going from 95 to 85 does not, since restarting there would throw away the
    // progress of the one already running.
    const bool leavesLimit = EnergyNum() >= ENERGY_LIMIT && EnergyNum() - num < ENERGY_LIMIT;
    StoreManager::Instance().Sub(ItemIds::ENERGY, num);
    if (leavesLimit) {
        StartEnergyRecovery(0);
    }
}

void ProduceManager::AddEenergy(int num, bool recover, float offset) {
    // Were the limit 100 with 95 held, the room is 5: a gift of 10 ends at 105, a recovery of 10
    // is cut to 5, and both stop the timer. At or above the limit the room is 0 or less, so a
    // recovery adds nothing, because the store ignores such amounts.
    const int room = ENERGY_LIMIT - EnergyNum();
    const bool reachesLimit = room > 0 && num >= room;
    if (recover) {
        num = std::min(num, room);
        Saved().lastEnergyRecoverDateTime = ServerNow();
        energyRecoverCountdown = ENERGY_PERIOD + offset;
    }
    StoreManager::Instance().Add(ItemIds::ENERGY, num);
    if (reachesLimit && GuideManager::Instance().IsFinish(GuideContent::EnergyUnlock)) {
        StopEnergyRecovery();
    }
}

// Both conditions matter: below the limit, energy still does not recover until the guide step that
// unlocks it is finished.
bool ProduceManager::IsEnergyRecovering() const {
    return EnergyNum() < ENERGY_LIMIT &&
           GuideManager::Instance().IsFinish(GuideContent::EnergyUnlock);
}

void ProduceManager::InitEnergy() {
    if (!IsEnergyRecovering()) {
        return;
    }
    if (ServerNow().IsZero()) {
        // The saved stamp stays, so the timer credits the time away once the server has answered.
        energyRecoverCountdown = ENERGY_PERIOD;
        Timers::AddUpdate(updateEnergyRecovery_);
        return;
    }
    const float offset = CreditEnergy();
    // Asked again because the credit may just have filled the energy and stopped recovery, which
    // must not be started anew.
    if (IsEnergyRecovering()) {
        StartEnergyRecovery(offset);
    }
}

float ProduceManager::CreditEnergy() {
    const float elapsed = ElapsedSince(LastEnergyRecoverDateTime());
    const float periods = std::trunc(elapsed / ENERGY_PERIOD);
    // Zero or negative. Were the period 60 and 150 seconds elapsed, 2 periods are credited and the
    // offset is 120 - 150 = -30, which shortens the next countdown to 30.
    const float offset = periods * ENERGY_PERIOD - elapsed;
    if (periods > 0) {
        AddEenergy(static_cast<int>(periods), true, offset);
    }
    return offset;
}

void ProduceManager::StartEnergyRecovery(float offset) {
    Log::Info("Start Energy Recovery");
    Saved().lastEnergyRecoverDateTime = DateTime::Now().AddSeconds(offset);
    energyRecoverCountdown = ENERGY_PERIOD + offset;
    Timers::AddUpdate(updateEnergyRecovery_);
}

void ProduceManager::StopEnergyRecovery() {
    Log::Info("Stop Energy Recovery");
    Timers::Remove(updateEnergyRecovery_);
}

void ProduceManager::UpdateEnergyRecovery() {
    energyRecoverCountdown -= Time::DELTA;
    // Runs every frame whatever the countdown shows, as the credit depends on the server's time
    // alone. While that time is unknown, the elapsed time is 0 and nothing is credited.
    CreditEnergy();
    EventManager::Instance().TriggerEvent(EventEnum::OnEnergyRecoverCountdownUpdate);
}

void ProduceManager::OnGamePause(bool paused, float seconds) {
    if (paused || !IsEnergyRecovering()) {
        return;
    }
    const float overdue = seconds - energyRecoverCountdown;
    if (overdue >= 0) {
        const float periods = std::trunc(overdue / ENERGY_PERIOD);
        // The extra 1 is the period that was already running. Were the period 60, with 20 left and
        // a pause of 150, the overdue time is 130: 2 whole periods plus that one give 3, and the
        // offset of -10 leaves 50 on the countdown.
        AddEenergy(static_cast<int>(periods) + 1, true, periods * ENERGY_PERIOD - overdue);
    } else {
        energyRecoverCountdown -= seconds;
    }
    EventManager::Instance().TriggerEvent(EventEnum::OnEnergyRecoverCountdownUpdate);
}

} // namespace Deepward
