#pragma once

#include "tower/board/HeroBag.h"

class Pickup;

/// The hero's bag in the 50-floor tower, whose items he can use.
class Ashgrove_BagManager : public Singleton<Ashgrove_BagManager, HeroBag> {
public:
    /// Takes the bag of the saved game.
    void Init();

    /// Also fires "OnGainItem", and notes a tool in the story's list "ItemsGeted".
    bool Increase(int id, int count) override;
    /// Applies a picked-up item that many times.
    void Gain(const Pickup& item, int count);
    /// With `force` the hero need not hold it.
    void UseItem(int itemId, bool force);

private:
    /// Asks first, then spends the tool if `effect` says that it has done something.
    void Spend(int itemId, const std::string& question, bool (*effect)());
    void UseDownFlyer();
    void UseUpFlyer();
};
