// The part of Tower50Game that the story calls.

#include "platform/base/Strings.h"
#include "route/tower50/Tower50Game.h"
#include "tower50/rules/Ashgrove_BattleRule.h"
#include "tower50/rules/Ashgrove_Growth.h"

#include <algorithm>

// Runs from the constructor's initialiser list, before story_ exists, so it may bind commands but
// must not call them.
StoryCommands Tower50Game::BindCommands() {
    using Self = Tower50Game;
    using Text = std::string;
    StoryCommands table;
    table.Add("AddItem", this, &Self::AddItem);
    table.Add("SubItem", this, &Self::SubItem);
    table.Add("SubGold", this, &Self::SubGold);
    table.Add("AddPlayerAttribute", this, &Self::AddPlayerAttribute);
    table.Add("AddATKDEFByRate", this, &Self::AddATKDEFByRate);
    table.Add("InitAttr", this, &Self::InitAttr);
    table.Add("InitPlayerAttr", this, &Self::InitPlayerAttr);
    table.Add("AddNotepad", this, &Self::AddNotepad);
    table.Add("Remove", this, &Self::Remove);
    table.Add("SetActive", this, &Self::SetActive);
    table.Add("SetActiveInOtherFloor", this, &Self::SetActiveInOtherFloor);
    table.Add("DeleteWallInOtherFloor", this, &Self::DeleteWallInOtherFloor);
    table.Add("FadeIn", this, &Self::FadeIn);
    table.Add("FadeOut", this, &Self::FadeOut);
    table.Add("OpenDoor", this, &Self::OpenDoor);
    table.Add("CloseDoor", this, &Self::Show);
    table.Add("TriggerHiddenWall", this, &Self::Show);
    table.Add("CheckAllExists", this, &Self::CheckAllExists);
    table.Add("CheckAllNotExists", this, &Self::CheckAllNotExists);
    table.Add("Battle", this, &Self::Battle);
    table.Add("BeBattle", this, &Self::BeBattle);
    table.Add("GameEndChoice", this, &Self::GameEndChoice);
    table.Add("GameWin", this, &Self::GameWin);
    // Ignore takes arguments of the listed types and does nothing, so the story can ask for sound,
    // movement or a shop window without effect. Buying at an altar goes through Buy instead.
    table.Add("OpenShop", this, &Self::Ignore<int>);
    table.Add("TweenTo", this, &Self::Ignore<Text, int, int, float>);
    table.Add("PlayAnimation", this, &Self::Ignore<Text, int, int>);
    table.Add("PlayBgMusic", this, &Self::Ignore<Text, bool>);
    table.Add("PlaySound", this, &Self::Ignore<Text>);
    table.Add("ShowPopTips", this, &Self::Ignore<Text>);
    table.Add("TriggerDialogEnd", this, &Self::Ignore<Text>);
    return table;
}

void Tower50Game::AddItem(int item, int count) {
    ascent.bag.at(item - Ascent::FIRST_ITEM) += count;
    // The mark stays when the item is used up, which lets Tower50Puzzle::Try tell a spent tool
    // from one not found yet.
    ascent.everHeld.set(item - Ascent::FIRST_ITEM);
    // SubItem comes through here too, so the warding follows the count down as well as up.
    if (item == Ashgrove_ItemId::SACRED_SHIELD) {
        terrain.SetWarded(ascent.Count(item) > 0);
    }
    ++storyChanges_;
}

bool Tower50Game::SubGold(int amount) {
    if (ascent.hero.GOLD < amount) {
        // Talk stores this price, and IsIdle then holds the person idle until the gold reaches it.
        refusedPrice_ = amount;
        return false;
    }
    ascent.hero.GOLD -= amount;
    ++storyChanges_;
    return true;
}

void Tower50Game::AddPlayerAttribute(const std::string& attribute, int amount) {
    // The attribute that matches gets the amount and the others get 0: "ATK" with 5 gives HP 0,
    // ATK 5, DEF 0.
    const auto share = [&](const char* name) { return attribute == name ? amount : 0; };
    Gain({.HP = share("HP"), .ATK = share("ATK"), .DEF = share("DEF")});
    ++storyChanges_;
}

void Tower50Game::AddATKDEFByRate(float rate) {
    // Both gains are worked out before either is applied, and their sum is kept as the appraisal.
    const ItemGains gains = {.ATK = Ashgrove_Growth::PercentOf(ascent.hero.ATK, rate),
                             .DEF = Ashgrove_Growth::PercentOf(ascent.hero.DEF, rate)};
    Gain(gains);
    ascent.appraisal = gains.ATK + gains.DEF;
}

void Tower50Game::InitAttr() {
    using Ashgrove_Growth::PROLOGUE;
    ascent.hero = {.HP = PROLOGUE.HP, .ATK = PROLOGUE.ATK, .DEF = PROLOGUE.DEF};
}

void Tower50Game::InitPlayerAttr() {
    const Ashgrove_Growth::Start start = Ashgrove_Growth::StartOf(mode);
    ascent.hero = {.HP = start.HP, .ATK = start.ATK, .DEF = start.DEF};
    // The keys overwrite the first slots of the bag, from FIRST_ITEM on, instead of adding to
    // them.
    std::ranges::copy(start.keys, ascent.bag.begin());
}

void Tower50Game::AddNotepad(int note) {
    // A note already taken leaves storyChanges_ alone, so a talk that merely repeats it can still
    // count as idle.
    if (ascent.Count(Ashgrove_ItemId::NOTEPAD) > 0 && !ascent.notes.test(note)) {
        ascent.notes.set(note);
        ++storyChanges_;
    }
}

void Tower50Game::SetActive(const std::string& path, bool active) {
    SetActiveInOtherFloor(ascent.spot.floor, path, active);
}

void Tower50Game::SetActiveInOtherFloor(int floor, const std::string& path, bool active) {
    terrain.SetActive(tower.Get(floor, path), active);
    ++storyChanges_;
}

void Tower50Game::DeleteWallInOtherFloor(int floor, int col, int row) {
    terrain.RemoveWalls(floor, Cell{col, row});
}

void Tower50Game::OpenDoor(const std::string& name, bool keep) {
    // A kept piece is just switched off and its goneAt_ entry stays as it was; otherwise
    // RemovePiece records when it went.
    keep ? SetActive(name, false) : Remove(name);
}

int Tower50Game::CountActive(const std::string& paths) const {
    return static_cast<int>(std::ranges::count_if(
        Strings::Split(paths, '|'), [&](auto& path) { return terrain.IsActive(Find(path)); }));
}

bool Tower50Game::CheckAllExists(const std::string& paths) const {
    // There is one more name than there are bars: "A|B|C" has two bars, so three pieces must be
    // active.
    return CountActive(paths) == std::ranges::count(paths, '|') + 1;
}

void Tower50Game::Battle(const std::string& name) {
    const int monster = Find(name);
    // A negative cost means that the hero can do no harm, and then nothing happens. A cost equal
    // to his life would kill him, so it is refused unless the game lends.
    if (const int cost = CostOf(monster); cost >= 0 && (lends || cost < ascent.hero.HP)) {
        // Life goes first, so that Defeat records the least life after the loss.
        Lose(cost);
        Defeat(monster, false);
    }
}

void Tower50Game::BeBattle(const std::string& name) {
    const int monster = Find(name);
    const int cost =
        Ashgrove_BattleRule::AmbushCost(Against(monster), tower.FactsOf(monster).stats, mode);
    if (ascent.isDead || cost < 0) {
        // An ambush cannot be declined: a negative cost is death. If the cost reaches his life,
        // the "_WIN" block is tried first, and the loss is taken just when Run gives false.
        ascent.isDead = true;
    } else if (cost < ascent.hero.HP || !story_.Run(name + "_WIN")) {
        Lose(cost);
        Defeat(monster, false);
    }
}
