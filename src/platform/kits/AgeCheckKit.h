#pragma once

#include "platform/base/SingletonTemplate.h"
#include "platform/kits/KitPrompt.h"

/// Stands in for a game store's age check. It takes the player's word for their age, keeps it
/// nowhere, and lets a minor play from 20:00 to 21:00 on Friday, Saturday and Sunday.
class AgeCheckKit : public SingletonTemplate<AgeCheckKit> {
public:
    static constexpr int PASSED = 500;
    static constexpr int NO_TIME_LEFT = 1030;
    static constexpr int MINOR_MAY_PLAY = 1095;
    static constexpr int CLOSED = 9002;

    /// `onResult` gets one of the codes above and a title.
    void Start(const std::string& gameId, const Callback<int, std::string>& onResult,
               const Callback<std::string>& onError);
    /// `isStoreAccount`: the user is the store's logged-in account, not only this device.
    void Check(const std::string& userId, bool isStoreAccount);
    /// The least age of the player's group (0, 8, 16 or 18); -1 until it is known.
    int AgeRange() const { return ageRange_; }

private:
    void Ask(const std::string& explanation);
    void OnAnswer(const KitPrompt::Answer& answer);

    std::string gameId_;
    Callback<int, std::string> onResult_;
    Callback<std::string> onError_;
    int ageRange_ = -1;
};
