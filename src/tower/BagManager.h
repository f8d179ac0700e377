#pragma once

#include "tower/board/HeroBag.h"

class Item;

/// The hero's bag in the 24-floor tower.
class BagManager : public Singleton<BagManager, HeroBag> {
public:
    /// Takes the bag of the saved game.
    void Init();

    /// Also fires "GainItem".
    bool Increase(int id, int count) override;
    /// Applies a picked-up item that many times.
    void Gain(const Item& item, int count);
};
