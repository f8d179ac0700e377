#pragma once

#include "route/StoryPlayer.h"
#include "route/tower50/Ascent.h"
#include "route/tower50/Terrain.h"

/// The 50-floor game without a screen: its real floors, story, fights, hazards, tools and altars.
/// An action walks the hero to where it is done, and gives false, changing nothing, if it cannot
/// be done now.
class Tower50Game : public Object {
public:
    /// In the order of an altar's buttons.
    enum Offer { LIFE, ATTACK, DEFENCE, BOTH, OFFER_COUNT };

    /// Is told of each thing that the hero is about to do.
    class Watcher {
    public:
        virtual ~Watcher() = default;
        /// From where he stands the hero walks calmly to `stand`, and from there into `target`.
        virtual void OnEnter(Spot stand, Cell target) = 0;
        virtual void OnUse(Spot stand, int item) = 0;
        virtual void OnBuy(Spot stand, Cell altar, int offer) = 0;
    };

    /// `answers` are the choices to take in the story; see PickAnswer.
    Tower50Game(const std::string& mode, const std::vector<std::string>& answers);

    /// Plays the prologue of a new game.
    void Restart();
    /// Fights, opens, takes, talks to or steps on a piece.
    bool Touch(int piece);
    /// Steps on a cell for what it sets off.
    bool StepOn(Spot spot);
    /// Uses a tool there; one that works on a whole floor, or anywhere, ignores the rest of `spot`.
    bool Use(int item, Spot spot);
    bool Buy(int altar, int offer);

    /// The life that a fight costs, even if the hero has less; negative when he can do no harm.
    int CostOf(int monster) const;
    int AltarPrice() const;
    int AltarPiece(int altar) const { return altars_[altar]; }
    /// When a piece was removed, in effort; INT_MAX while it stands.
    int GoneAt(int piece) const { return goneAt_[piece]; }
    bool WasBumped(int hiddenWall) const { return GoneAt(hiddenWall) != INT_MAX; }
    /// Whether talking to someone is known to change nothing now.
    bool IsIdle(int piece) const;
    const StoryVariables& Variables() const { return story_.variables; }

    const Ashgrove_Mode mode;
    const Blueprint tower;
    Terrain terrain;
    Ascent ascent;
    /// Lends the hero the life and keys that he lacks, as Ascent::debt. A search gets on much
    /// better with games that can be told apart by their debt than with games that are stuck.
    bool lends = false;
    Watcher* watcher = nullptr;

private:
    using Way = Terrain::Way;

    /// The state of the story, or the gold, with which a talk changed nothing.
    struct IdleTalk {
        int storyChanges = -1;
        int price = 0;
    };

    std::optional<Way> WayTo(int floor, CellSet goals, int lifeNeeded = 0) const;
    void Follow(const Way& way);
    void Walk(const Way& way, Cell target, bool entersTarget);
    void StandOn(Spot spot);
    void Suffer(Spot step);
    void Lose(int life);

    bool Fight(int monster);
    bool Open(int door);
    bool Talk(int piece, const std::string& block);
    bool Bump(int hiddenWall);
    bool Climb(int stairs);
    void Defeat(int monster, bool byBomb);
    void RemovePiece(int piece);
    HeroStats Against(int monster) const;
    void Gain(const ItemGains& gains);

    // The tools, in Tower50Tools.cpp.

    /// The cells that a tool would act on; none when it would do nothing.
    CellSet TargetsOf(int item, Spot spot) const;
    void Apply(int item, CellSet targets);

    // The story's commands, in Tower50Commands.cpp.
    StoryCommands BindCommands();
    template <class... Params>
    void Ignore(Params...) {}
    int Find(const std::string& path) const { return tower.Get(ascent.spot.floor, path); }
    int CountActive(const std::string& paths) const;
    void AddItem(int item, int count);
    void SubItem(int item, int count) { AddItem(item, -count); }
    bool SubGold(int amount);
    void AddPlayerAttribute(const std::string& attribute, int amount);
    void AddATKDEFByRate(float rate);
    void InitAttr();
    void InitPlayerAttr();
    void AddNotepad(int note);
    void Remove(const std::string& path) { RemovePiece(Find(path)); }
    void SetActive(const std::string& path, bool active);
    void SetActiveInOtherFloor(int floor, const std::string& path, bool active);
    void DeleteWallInOtherFloor(int floor, int col, int row);
    void Show(const std::string& path) { SetActive(path, true); }
    void FadeIn(const std::string& path, float) { Show(path); }
    void FadeOut(const std::string& path, float, bool keep) { OpenDoor(path, keep); }
    void OpenDoor(const std::string& name, bool keep);
    bool CheckAllExists(const std::string& paths) const;
    bool CheckAllNotExists(const std::string& paths) const { return CountActive(paths) == 0; }
    void Battle(const std::string& name);
    void BeBattle(const std::string& name);
    void GameEndChoice() { story_.Run("AncientBOSS"); }
    void GameWin(int ending) { ascent.ending = ending; }

    const std::string modeName_;
    const Terrain untouched_;
    const StoryCommands commands_;
    StoryPlayer story_;
    std::array<int, 4> altars_{};
    /// By floor: where flights from below and from above end.
    std::vector<std::pair<Spot, Spot>> flightEnds_;

    std::vector<int> goneAt_;
    std::vector<IdleTalk> idleTalks_;
    /// Counts what the story's commands and blocks have changed.
    int storyChanges_ = 0;
    int refusedPrice_ = 0;
};
