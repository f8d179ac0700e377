#pragma once

#include "platform/story/StoryCommands.h"
#include "route/Territory.h"
#include "route/tower24/Climb.h"

/// The commands of the 24-floor story, acting on a game that has no screen.
class ClimbCommands : public Object {
public:
    ClimbCommands(const TowerMap& map, Territory& territory, Climb& climb);

    void AddItem(int id, int count);
    int GetItem(int id) const;
    bool IsEnoughGold() const { return climb_.hero.GOLD >= SMITHS_PRICE; }
    bool IsEnoughExp() const { return climb_.hero.EXP >= SMITHS_PRICE; }

    StoryCommands table;
    /// Set by every command that changes the game.
    bool changed = false;
    /// Set by OpenShop.
    int openedShop = 0;

private:
    static constexpr int SMITHS_PRICE = 500;

    template <class... Params>
    void Ignore(Params...) {}

    void OpenShop(int id) { openedShop = id; }
    void AddPlayerAttribute(const std::string& attribute, int amount);
    void AddPlayerAbility();
    void SubGold(int amount) { climb_.hero.GOLD -= amount; }
    void SubExp(int amount) { climb_.hero.EXP -= amount; }
    void GameWin() { climb_.won = true; }

    void Remove(const std::string& path);
    void SetActive(const std::string& path, bool active);
    bool IsActive(const std::string& path) const;
    void FadeIn(const std::string& path, float) { SetActive(path, true); }
    void FadeOut(const std::string& path, float seconds, bool keep);
    void ChooseBoss(const std::string& small, const std::string& bad, bool isBad);
    /// The hero is taken to be in time.
    void TriggerShowmHiddenLevels(const std::string& door, const std::string& person, bool show);
    int Find(const std::string& path) const;

    const TowerMap& map_;
    Territory& territory_;
    Climb& climb_;
};
