/*
 * Answers questions about developer switches and test values straight from CheatSetting. It keeps
 * no state and has no setters, so Init and Dispose have nothing to do and the getters work before
 * and after them alike.
 */
#pragma once

#include "core/CheatSetting.h"
#include "core/I_Manager.h"
#include "platform/base/SingletonTemplate.h"

namespace Deepward {

/// Gives the game its developer switches.
class CheatManager : public SingletonTemplate<CheatManager>, public I_Manager {
public:
    void Init() override {}
    void Dispose() override {}

    bool SkipTutorialMode() const { return CheatSetting::SKIP_TUTORIAL_MODE; }
    bool VersionTestMode() const { return CheatSetting::VERSION_TEST_MODE; }
    bool CheatMode() const { return CheatSetting::CHEAT_MODE; }
    bool FreeConstruct() const { return CheatSetting::CONSTRUCT_FREE; }
    bool FreePurchase() const { return CheatSetting::PURCHASE_FREE; }
    bool FreeRecuit() const { return CheatSetting::RECUIT_FREE; }
    bool FreeFood() const { return CheatSetting::FOOD_FREE; }
    bool FreeUnlockPoint() const { return CheatSetting::POINT_UNLOCK_FREE; }
    bool NoArenaCooldown() const { return CheatSetting::ARENA_NO_COOLDOWN; }
    bool BattleTestMode() const { return CheatSetting::BATTLE_TEST_MODE; }
    // Read apart from EscapeToDie; nothing here keeps both from being on at once.
    bool EscapeToWin() const { return CheatSetting::BATTLE_ESCAPE_TO_WIN; }
    bool EscapeToDie() const { return CheatSetting::BATTLE_ESCAPE_TO_DIE; }
    bool CustomizedTeam() const { return CheatSetting::BATTLE_CUSTOMIZED_TEAM; }
    bool OfflineProduceTestMode() const { return CheatSetting::OFFLINE_PRODUCE_TEST_MODE; }

    // This and the two durations below are returned whatever OfflineProduceTestMode says, so a
    // caller that wants them only in that mode has to check the switch itself.
    int ProduceInterval() const { return CheatSetting::TEST_PRODUCE_INTERVAL; }
    int MinOfflineProduceDuration() const {
        return CheatSetting::TEST_MIN_OFFLINE_PRODUCE_DURATION;
    }
    int MaxOfflineProduceDuratoin() const {
        return CheatSetting::TEST_MAX_OFFLINE_PRODUCE_DURATION;
    }
};

} // namespace Deepward
