#pragma once

#include "platform/base/SingletonTemplate.h"
#include "services/ServiceClient.h"

namespace Deepward {

/// The main game's client of the game service; the gem store and the ad reports come from its
/// base. After a refusal or a failure the player is told, and only WorldBossCombat calls back.
class SelfSDK : public SingletonTemplate<SelfSDK>, public ServiceClient {
public:
    /// Gets the whole reply.
    using ReplyCallback = Callback<Json>;
    /// Gets the message and the rewards, which are null when the reply has none.
    using GiftCallback = Callback<std::string, Json>;

    SelfSDK();

    void SetRoleName(const std::string& roleName, int useGEM, const Action& callback) const;

    void WorldBossList(const ReplyCallback& callback) const;
    void WorldBossRank(int boss_config_id, const ReplyCallback& callback) const;
    /// Reports the damage dealt, and calls back with whether the service counted it.
    void WorldBossCombat(int boss_config_id, const std::string& boss_key, int combat_hp,
                         bool use_gem, const std::string& extra,
                         const Callback<bool>& callback) const;
    void WorldBossGetReward(int boss_config_id, const std::string& boss_key,
                            const ReplyCallback& callback) const;

    /// Sends the save file at a path, which failed to load. Throws when it cannot be read.
    void UploadSaveFile(const std::string& file, const std::string& errorMsg,
                        const Action& callback, const Action& onFailure) const;
    void CloudSaveGet(int limit, const ReplyCallback& callback) const;
    void CloudSaveUpload(const std::string& file, const std::string& saveData, int level,
                         const std::string& metadata, const Action& callback) const;
    /// Calls back with the save's text, and only when that is a save that would load.
    void CloudSaveDownload(int save_id, const std::string& pass,
                           const Callback<std::string>& callback) const;

    void CheckCdKey(const std::string& cdkey, const GiftCallback& callback) const;
    void UseCdKey(const std::string& cdkey, const GiftCallback& callback) const;
};

} // namespace Deepward
