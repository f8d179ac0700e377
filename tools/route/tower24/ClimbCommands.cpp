/*
 * Turns the story's named commands into changes of a game held in memory. The constructor fills a
 * table from command name to handler. StoryCommands looks names up there, and the handlers write
 * to the Climb and Territory that the puzzle owns and shares by reference. Pieces are found by
 * path on the hero's present floor, so climb_.floor must be right before a story block runs. The
 * puzzle clears changed and openedShop before a talk and reads them afterwards.
 */
#include "route/tower24/ClimbCommands.h"

#include "platform/base/Error.h"
#include "tower/rules/ItemId.h"

ClimbCommands::ClimbCommands(const TowerMap& map, Territory& territory, Climb& climb)
    : map_(map), territory_(territory), climb_(climb) {
    using Self = ClimbCommands;
    table.Add("AddItem", this, &Self::AddItem);
    table.Add("GetItem", this, &Self::GetItem);
    table.Add("OpenShop", this, &Self::OpenShop);
    table.Add("AddPlayerAttribute", this, &Self::AddPlayerAttribute);
    table.Add("AddPlayerAbility", this, &Self::AddPlayerAbility);
    table.Add("IsEnoughGold", this, &Self::IsEnoughGold);
    table.Add("IsEnoughExp", this, &Self::IsEnoughExp);
    table.Add("SubGold", this, &Self::SubGold);
    table.Add("SubExp", this, &Self::SubExp);
    table.Add("GameWin", this, &Self::GameWin);
    // Opening a door and removing a piece come to the same thing here, so both names share a
    // handler.
    table.Add("OpenDoor", this, &Self::Remove);
    table.Add("Remove", this, &Self::Remove);
    table.Add("SetActive", this, &Self::SetActive);
    table.Add("IsActive", this, &Self::IsActive);
    table.Add("FadeIn", this, &Self::FadeIn);
    table.Add("FadeOut", this, &Self::FadeOut);
    table.Add("ChooseBoss", this, &Self::ChooseBoss);
    table.Add("TriggerShowmHiddenLevels", this, &Self::TriggerShowmHiddenLevels);
    // These commands are accepted with their arguments and do nothing, since they have no bearing
    // on the route.
    table.Add("AddAchievement", this, &Self::Ignore<int>);
    table.Add("ShowPopTips", this, &Self::Ignore<std::string>);
    table.Add("PlayAnimation", this, &Self::Ignore<std::string, int, int>);
    table.Add("MagicModeSelectRate", this, &Self::Ignore<>);
    table.Add("ReFreshSpecialMonsters", this, &Self::Ignore<>);
}

void ClimbCommands::AddItem(int id, int count) {
    if (ItemId::IsKey(id)) {
        climb_.keys[id - ItemId::YELLOW_KEY] += count;
    } else {
        // A tool is either held or not: count plays no part, and GetItem answers 1 however often
        // it was added.
        climb_.tools.insert(id);
    }
    changed = true;
}

int ClimbCommands::GetItem(int id) const {
    return ItemId::IsKey(id) ? climb_.keys[id - ItemId::YELLOW_KEY]
                             : static_cast<int>(climb_.tools.count(id));
}

void ClimbCommands::AddPlayerAttribute(const std::string& attribute, int amount) {
    // An attribute other than these three adds nothing.
    climb_.hero.Take({.HP = attribute == "HP" ? amount : 0,
                      .ATK = attribute == "ATK" ? amount : 0,
                      .DEF = attribute == "DEF" ? amount : 0});
    changed = true;
}

void ClimbCommands::AddPlayerAbility() {
    climb_.hero.Take(climb_.hero.Blessing());
    // Copied after the blessing is added, because Goal's Feats scores the blessed attack and
    // defence.
    climb_.blessed = climb_.hero;
    changed = true;
}

void ClimbCommands::Remove(const std::string& path) {
    territory_.Remove(Find(path));
    changed = true;
}

void ClimbCommands::SetActive(const std::string& path, bool active) {
    territory_.SetActive(Find(path), active);
    changed = true;
}

bool ClimbCommands::IsActive(const std::string& path) const {
    return territory_.IsActive(Find(path));
}

void ClimbCommands::FadeOut(const std::string& path, float, bool keep) {
    // A kept piece is merely switched off, so SetActive can bring it back.
    keep ? SetActive(path, false) : Remove(path);
}

void ClimbCommands::ChooseBoss(const std::string& small, const std::string& bad, bool isBad) {
    SetActive(small, !isBad);
    SetActive(bad, isBad);
}

void ClimbCommands::TriggerShowmHiddenLevels(const std::string& door, const std::string& person,
                                             bool show) {
    Remove(door);
    SetActive(person, show);
}

int ClimbCommands::Find(const std::string& path) const {
    const int piece = map_.Find(climb_.floor, path);
    if (piece == TowerMap::NONE) {
        Fail("floor {} has no {}", climb_.floor, path);
    }
    return piece;
}
