#pragma once

#include "tower/rules/HeroStats.h"
#include "tower50/rules/Ashgrove_Mode.h"

#include <array>

/// How the hero of the 50-floor tower begins and grows, besides what he picks up.
namespace Ashgrove_Growth {

struct Start {
    int HP = 0;
    int ATK = 0;
    int DEF = 0;
    /// Yellow, blue and red.
    std::array<int, 3> keys{};
};

/// The hero of the prologue, and the one who wakes up after it.
constexpr Start PROLOGUE = {1000, 100, 100};
Start StartOf(Ashgrove_Mode mode);

/// The altars, each named by its floor.
constexpr std::array<int, 4> ALTARS = {4, 12, 32, 46};

/// `purchases` counts those made so far at all altars.
int AltarPrice(int purchases, Ashgrove_Mode mode);
int AltarHp(int purchases);
/// What an altar sells; 0 for an unknown one. The mixed offer of "difficult" is half of each.
int AltarAtk(int shopId);
int AltarDef(int shopId);

int HolyWaterHp(const HeroStats& hero, Ashgrove_Mode mode);
/// `rate` percent of an attribute, halves going to the even neighbour.
int PercentOf(int attribute, float rate);

} // namespace Ashgrove_Growth
