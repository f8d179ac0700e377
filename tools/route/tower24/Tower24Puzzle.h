#pragma once

#include "route/Puzzle.h"
#include "route/StoryPlayer.h"
#include "route/tower24/ClimbCommands.h"
#include "route/tower24/Goal.h"
#include "tower/rules/BattleRule.h"
#include "tower/rules/ShopRules.h"

#include <unordered_set>

/// The 24-floor game without a screen: its real floors, story, fights and shops. A move is touching
/// a piece or a visit to a shop; keys are bought as doors need them, and harmless items are picked
/// up as soon as they can be.
class Tower24Puzzle : public Puzzle {
public:
    static constexpr int CELLAR = 99;

    /// Is told of each thing that the hero is about to do.
    class Watcher {
    public:
        virtual ~Watcher() = default;
        virtual void OnVisit(int piece) = 0;
        virtual void OnTouch(int piece) = 0;
        virtual void OnBuy(int shop, int keeper, int offer, int count) = 0;
    };

    explicit Tower24Puzzle(Goal goal);

    void Restart() override;
    Outcome Try(Move move) override;
    bool IsOver() const override { return climb_.won; }
    double Score() const override;
    Route Suggest(Dice& dice) const override;
    Move AnyMove(Dice& dice) const override;
    int MoveCount() const override { return PieceCount() + static_cast<int>(purchases_.size()); }
    std::string NameOf(Move move) const override;

    bool IsGoalMet() const;
    const Goal& GetGoal() const { return goal_; }
    const Climb& GetClimb() const { return climb_; }
    const TowerMap& GetMap() const { return map_; }
    const Territory& GetTerritory() const { return territory_; }
    /// Null for none.
    void SetWatcher(Watcher* watcher) { watcher_ = watcher; }

private:
    static constexpr int KEY_SHOP = 5;

    /// A piece's fields, read once.
    struct Facts {
        /// A monster's kind, an item's id or a door's key.
        int id = 0;
        MonsterStats stats;
        MonsterPowers powers;
        ItemGains gains;
        bool runsBlocks = false;
        /// The story flag that opens an event door; "" for a door that only the story opens.
        std::string flag;
        bool isEventDoor = false;
        bool isTakenAtOnce = false;
    };

    struct Purchase {
        int shop;
        int offer;
        /// As many as the hero can pay for, or just one.
        bool spendsAll;

        const ShopOffer& Offer() const { return ShopRules::Get(shop).offers[offer]; }
    };

    Facts ReadFacts(const Piece& piece) const;
    void ListMoves();
    int PieceCount() const { return static_cast<int>(facts_.size()); }

    Outcome Touch(int piece);
    Outcome Fight(int piece);
    Outcome Open(int piece);
    Outcome Talk(int piece);
    void Take(int piece);
    Outcome Buy(const Purchase& purchase);
    bool BuyKey(int key);
    void CollectLoose();

    void EnterFloor(int floor);
    /// Brings the hero to a piece; false when arriving there made it vanish.
    bool Approach(int piece);
    void RunBlock(const std::string& name);
    void SetFlag(const std::string& name);
    void NoteStory();

    MonsterStats StatsOf(const Facts& monster) const;
    /// The life a fight costs; negative when it is lost or against the goal.
    int CostOf(int piece) const;
    int Affordable(const Purchase& purchase) const;
    /// Lower is more tempting; negative is out of the question.
    double Reluctance(int piece) const;
    double Reluctance(const Purchase& purchase, ShopOffer::Goods fancy) const;

    Goal goal_;
    TowerMap map_;
    Territory untouched_;
    Territory territory_;
    Climb climb_;
    ClimbCommands commands_;
    StoryPlayer story_;
    std::vector<Facts> facts_;
    std::vector<Purchase> purchases_;
    Route pieceMoves_;
    Watcher* watcher_ = nullptr;

    /// By shop id: the piece that keeps it, once the hero has been there.
    std::array<int, ShopRules::SHOP_COUNT + 1> keepers_{};
    /// How much of Territory::Met has been looked through for items.
    std::size_t collected_ = 0;
    bool killed16_ = false;
    bool killed21_ = false;
    std::size_t storyFingerprint_ = 0;
    /// The talks, each in some state of the story, that are known to change nothing.
    std::unordered_set<std::size_t> idleTalks_;
};
