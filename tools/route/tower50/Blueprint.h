#pragma once

#include "route/TowerMap.h"
#include "tower/rules/HeroStats.h"
#include "tower/rules/MonsterStats.h"
#include "tower50/rules/Ashgrove_Mode.h"

/// The 50-floor tower as one mode has it, with each piece's fields read once.
class Blueprint : public TowerMap {
public:
    static constexpr int LOWEST = -10;
    static constexpr int TOP = 50;
    static constexpr int FLOOR_COUNT = TOP - LOWEST + 1;
    /// The floor that neither stairs nor flight lead to.
    static constexpr int UNLISTED = 44;

    struct Facts {
        Piece::Kind kind = Piece::Kind::Item;
        /// A monster's kind, an item's id or a door's key.
        int id = 0;
        ItemGains gains;

        MonsterStats stats;
        int magicAtk = 0;
        int squeezeRate = 0;
        bool fallsBack = false;
        bool isLarge = false;
        /// What the names of a monster's blocks begin with; "" when it runs none.
        std::string blocks;

        bool neverOpens = false;
        /// The monsters that must die before a door opens.
        std::vector<int> keepers;
        /// The story variable that counts a hidden wall.
        std::string counter;
        Spot landing;
    };

    explicit Blueprint(Ashgrove_Mode mode);

    static bool IsFlyable(int floor) { return floor > 0 && floor < TOP && floor != UNLISTED; }

    int PieceCount() const { return static_cast<int>(facts_.size()); }
    const Facts& FactsOf(int piece) const { return facts_[piece]; }
    const std::string& NameOf(int piece) const { return Pieces()[piece].name; }
    /// Like Find, but a missing piece throws.
    int Get(int floor, const std::string& path) const;
    /// The monsters of a floor that react to the hero's steps.
    const std::vector<int>& HazardsOn(int floor) const { return hazards_[floor - LOWEST]; }

private:
    Facts ReadFacts(const Piece& piece, Ashgrove_Mode mode) const;

    std::vector<Facts> facts_;
    std::array<std::vector<int>, FLOOR_COUNT> hazards_;
};
