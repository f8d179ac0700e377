/*
 * Gives the story script its commands on the 50-floor game. AddCommands binds each command name to
 * a method, here or on another manager, and the script then calls it by that name. Commands that
 * look up a door, wall, monster or other object to act on it do nothing if it is missing.
 * DeleteWallInOtherFloor and SetActiveInOtherFloor write to the saved game instead of the board.
 * Changes to the hero's attributes are announced, so that listeners can follow.
 */
#include "tower50/Ashgrove_DialogManager.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/story/StoryCommands.h"
#include "platform/tween/Tween.h"
#include "services/BoardCells.h"
#include "services/EventManager.h"
#include "tower/BattleManager.h"
#include "tower/SoundManager.h"
#include "tower/board/GridMover.h"
#include "tower/board/HeroAttributes.h"
#include "tower/rules/ItemId.h"
#include "tower/widgets/TowerUi.h"
#include "tower50/Ashgrove_BattleManager.h"
#include "tower50/Ashgrove_GameManager.h"
#include "tower50/Ashgrove_MapManager.h"
#include "tower50/Ashgrove_NotepadManager.h"
#include "tower50/board/Ashgrove_TilemapManager.h"
#include "tower50/objects/Ashgrove_Door.h"
#include "tower50/objects/Ashgrove_HiddenWall.h"
#include "tower50/objects/Ashgrove_Monster.h"
#include "tower50/rules/Ashgrove_Growth.h"
#include "tower50/save/Ashgrove_SaveLoad.h"
#include "tower50/windows/Ashgrove_UIShop.h"

#include <algorithm>

namespace {

constexpr int AMBUSH_SPEED = 9;

HeroAttributes& Hero() {
    return *HeroAttributes::Instance();
}

Ashgrove_MapManager& Map() {
    return *Ashgrove_MapManager::Instance();
}

/// Adds `rate` percent to an attribute of the hero, and gives the amount.
int RaiseByRate(int& attribute, float rate) {
    // Measured on the value before the raise, so repeated raises compound: at 10 percent, 200
    // becomes 220 and then 242.
    const int amount = Ashgrove_Growth::PercentOf(attribute, rate);
    attribute += amount;
    HeroAttributes::AnnounceChange();
    return amount;
}

// Health, attack and defence are overwritten, but keys are added to those in the bag and gold is
// left alone. A caller that wants an exact set of keys has to take away the old ones first, as
// InitAttr does.
void StartAs(const Ashgrove_Growth::Start& start) {
    Hero().HP = start.HP;
    Hero().ATK = start.ATK;
    Hero().DEF = start.DEF;
    // The index ties two lists together: start.keys[0] is the number of keys with the id
    // ItemId::KEYS[0], so both must keep the same order.
    for (std::size_t kind = 0; kind < start.keys.size(); ++kind) {
        // Skipping zero matters because this tower's Increase fires OnGainItem whatever the count.
        if (start.keys[kind] > 0) {
            HeroBag::Instance()->Increase(ItemId::KEYS[kind], start.keys[kind]);
        }
    }
    HeroAttributes::AnnounceChange();
}

} // namespace

// The strings are what the story script calls, so changing one breaks the scripts that use it,
// while the method behind it can be renamed freely.
void Ashgrove_DialogManager::AddCommands(StoryCommands& commands) {
    AddFloorCommands(commands);
    AddHeroCommands(commands);
    commands.Add("PlayBgMusic", this, &Ashgrove_DialogManager::PlayBgMusic);
    commands.Add("PlaySound", this, &Ashgrove_DialogManager::PlaySound);
    commands.Add("GameEndChoice", this, &Ashgrove_DialogManager::GameEndChoice);
    commands.Add("TriggerDialogEnd", this, &Ashgrove_DialogManager::TriggerDialogEnd);
    commands.Add("GameWin", Ashgrove_GameManager::Instance().Get(), &Ashgrove_GameManager::GameWin);
}

void Ashgrove_DialogManager::AddFloorCommands(StoryCommands& commands) {
    commands.Add("OpenDoor", this, &Ashgrove_DialogManager::OpenDoor);
    commands.Add("CloseDoor", this, &Ashgrove_DialogManager::CloseDoor);
    commands.Add("TriggerHiddenWall", this, &Ashgrove_DialogManager::TriggerHiddenWall);
    commands.Add("Move", this, &Ashgrove_DialogManager::Move);
    commands.Add("TweenTo", this, &Ashgrove_DialogManager::TweenTo);
    commands.Add("CheckAllExists", this, &Ashgrove_DialogManager::CheckAllExists);
    commands.Add("CheckAllNotExists", this, &Ashgrove_DialogManager::CheckAllNotExists);
    commands.Add("Battle", this, &Ashgrove_DialogManager::Battle);
    commands.Add("BeBattle", this, &Ashgrove_DialogManager::BeBattle);
    commands.Add("ShowBoom", this, &Ashgrove_DialogManager::ShowBoom);
    commands.Add("HideMap", this, &Ashgrove_DialogManager::HideMap);
    commands.Add("DeleteWall", this, &Ashgrove_DialogManager::DeleteWall);
    commands.Add("FlyTo", this, &Ashgrove_DialogManager::FlyTo);
    commands.Add("SetMaxFloorNum", this, &Ashgrove_DialogManager::SetMaxFloorNum);
    commands.Add("DeleteWallInOtherFloor", this, &Ashgrove_DialogManager::DeleteWallInOtherFloor);
    commands.Add("SetActiveInOtherFloor", this, &Ashgrove_DialogManager::SetActiveInOtherFloor);
}

void Ashgrove_DialogManager::AddHeroCommands(StoryCommands& commands) {
    commands.Add("SubGold", this, &Ashgrove_DialogManager::SubGold);
    commands.Add("AddATKByRate", this, &Ashgrove_DialogManager::AddATKByRate);
    commands.Add("AddDEFByRate", this, &Ashgrove_DialogManager::AddDEFByRate);
    commands.Add("AddATKDEFByRate", this, &Ashgrove_DialogManager::AddATKDEFByRate);
    commands.Add("InitAttr", this, &Ashgrove_DialogManager::InitAttr);
    commands.Add("InitPlayerAttr", this, &Ashgrove_DialogManager::InitPlayerAttr);
    // From here on the commands bind straight to their owners and bypass this class. The instances
    // are fetched now, so those managers must exist before the commands are added.
    commands.Add("AddGold", &Hero(), &HeroAttributes::AddGold);
    commands.Add("SubItem", HeroBag::Instance().Get(), &HeroBag::Decrease);
    commands.Add("AddNotepad", Ashgrove_NotepadManager::Instance().Get(),
                 &Ashgrove_NotepadManager::Add);
}

void Ashgrove_DialogManager::OpenShop(int shopId) {
    TowerUi::Open<Ashgrove_UIShop>("Prefabs_50/UI/Shop").ShowAltar(shopId);
}

// The flag is turned round on the way: the script says whether to keep the door, while Open is
// told the reverse.
void Ashgrove_DialogManager::OpenDoor(const std::string& name, bool notDestroy) {
    if (const Handle<Node> door = FindObject("Doors/" + name)) {
        door->GetComponent<Ashgrove_Door>()->Open(!notDestroy);
    }
}

void Ashgrove_DialogManager::CloseDoor(const std::string& name) {
    if (const Handle<Node> door = FindObject("Doors/" + name)) {
        door->GetComponent<Ashgrove_Door>()->Close();
    }
}

void Ashgrove_DialogManager::TriggerHiddenWall(const std::string& name) {
    if (const Handle<Node> wall = FindObject("HiddenWall/" + name)) {
        SetActive("HiddenWall/" + name, true);
        wall->GetComponent<Ashgrove_HiddenWall>()->Trigger();
    }
}

// A wrong path is passed over in silence, while an object that is there but has no GridMover
// leaves a warning in the log.
void Ashgrove_DialogManager::Move(const std::string& path, int col, int row) {
    const Handle<Node> object = FindObject(path);
    if (!object) {
        return;
    }
    if (const Handle<GridMover> mover = object->GetComponent<GridMover>()) {
        mover->MoveToGrid({col, row});
    } else {
        Log::Warning("{}中，MoveableObject 不存在", path);
    }
}

void Ashgrove_DialogManager::TweenTo(const std::string& path, int col, int row, float seconds) {
    if (const Handle<Node> object = FindObject(path)) {
        Tween::MoveWorld(*object, Utils::GridToXY({col, row}), seconds);
    }
}

// Not the opposite of CheckAllNotExists: for "Monsters/A|Monsters/B" with A shown and B hidden,
// both give false.
bool Ashgrove_DialogManager::CheckAllExists(const std::string& paths) const {
    return std::ranges::all_of(Strings::Split(paths, '|'),
                               [this](const std::string& path) { return IsActive(path); });
}

bool Ashgrove_DialogManager::CheckAllNotExists(const std::string& paths) const {
    return std::ranges::none_of(Strings::Split(paths, '|'),
                                [this](const std::string& path) { return IsActive(path); });
}

void Ashgrove_DialogManager::Battle(const std::string& monsterName) {
    if (const Handle<Node> object = FindObject("Monsters/" + monsterName)) {
        // The result is dropped, so a fight that the hero cannot win simply does not happen and
        // the script gets no word of it.
        Ashgrove_BattleManager::Go(*object->GetComponent<Ashgrove_Monster>(), false);
    }
}

void Ashgrove_DialogManager::BeBattle(const std::string& monsterName) {
    if (const Handle<Node> object = FindObject("Monsters/" + monsterName)) {
        Ashgrove_Monster& monster = *object->GetComponent<Ashgrove_Monster>();
        // Must come before Go, which works out the ambush cost from the monster at once; set
        // afterwards, the speed would come too late for that sum.
        monster.SPEED = AMBUSH_SPEED;
        Ashgrove_BattleManager::Go(monster, true);
    }
}

void Ashgrove_DialogManager::ShowBoom(int col, int row) {
    BattleManager::ShowBoom(Utils::GridToXY({col, row}));
}

void Ashgrove_DialogManager::HideMap() {
    Map().curMap()->SetActive(false);
}

void Ashgrove_DialogManager::DeleteWall(int col, int row) {
    Map().tilemapManager().SetOneWall({col, row}, TileTerrian::None, true, true);
}

void Ashgrove_DialogManager::FlyTo(int floorNum, int col, int row) {
    Map().FlyTo(floorNum, {col, row});
}

void Ashgrove_DialogManager::SetMaxFloorNum(int floorNum) {
    // With 12 reached, a call with 10 keeps 12 and one with 15 gives 15.
    Map().maxFloorNum = std::max(Map().maxFloorNum, floorNum);
}

void Ashgrove_DialogManager::DeleteWallInOtherFloor(int floorNum, int col, int row) {
    // Goes to the save and leaves the board untouched; for the floor that the hero is on,
    // DeleteWall changes the tiles themselves.
    Ashgrove_SaveLoad::Instance()->SaveFloorWalls(floorNum, {col, row}, TileTerrian::None);
}

void Ashgrove_DialogManager::SetActiveInOtherFloor(int floorNum, const std::string& path,
                                                   bool active) {
    // The change is made on a temporary copy of the floor and would be lost with it but for
    // SaveFloor. If the path is not found, nothing is saved.
    Map().WithTempFloor(floorNum, [&](const Node& copy) {
        if (const Handle<Node> object = copy.Find(path)) {
            object->SetActive(active);
            Ashgrove_SaveLoad::Instance()->SaveFloor(floorNum, copy);
        }
    });
}

bool Ashgrove_DialogManager::SubGold(int amount) {
    // Exactly enough will do: 50 gold pays 50 and leaves 0.
    if (Hero().GOLD < amount) {
        return false;
    }
    Hero().SubGold(amount);
    return true;
}

void Ashgrove_DialogManager::AddATKByRate(float rate) {
    TowerUi::Tip(fmt::format("攻击力 +{}", RaiseByRate(Hero().ATK, rate)));
}

void Ashgrove_DialogManager::AddDEFByRate(float rate) {
    TowerUi::Tip(fmt::format("防御力 +{}", RaiseByRate(Hero().DEF, rate)));
}

void Ashgrove_DialogManager::AddATKDEFByRate(float rate) {
    // Each raise is measured on its own attribute: at 10 percent, attack 100 and defence 50 gain
    // 10 and 5. The event comes after both, so its listeners find the final values.
    const int attack = RaiseByRate(Hero().ATK, rate);
    const int defence = RaiseByRate(Hero().DEF, rate);
    TowerUi::Tip(fmt::format("攻击力 +{}，防御力 +{}", attack, defence));
    EventManager::Instance().TriggerEvent("OnAddATKDEFByRate", attack, defence);
}

void Ashgrove_DialogManager::InitAttr() {
    for (const int key : ItemId::KEYS) {
        // Takes away as many keys of each kind as are held, because StartAs adds the prologue's
        // keys on top of whatever is left.
        HeroBag::Instance()->Decrease(key, GetItem(key));
    }
    Hero().GOLD = 0;
    StartAs(Ashgrove_Growth::PROLOGUE);
}

// Unlike InitAttr this keeps gold and keys, and the starting keys of the mode are added to them.
// The mode has to be settled by then, which Ashgrove_GameManager does while it restores its state.
void Ashgrove_DialogManager::InitPlayerAttr() {
    StartAs(Ashgrove_Growth::StartOf(Ashgrove_GameManager::Mode()));
}

void Ashgrove_DialogManager::PlayBgMusic(const std::string& clip, bool loop) {
    SoundManager::PlayBgMusic(clip, 1, loop);
}

void Ashgrove_DialogManager::PlaySound(const std::string& clip) {
    SoundManager::PlaySound(clip);
}

void Ashgrove_DialogManager::GameEndChoice() {
    TowerUi::Open("Prefabs_50/UI/GameEndChoice");
}

void Ashgrove_DialogManager::TriggerDialogEnd(const std::string& dialogId) {
    EventManager::Instance().TriggerEvent("OnDialogEnd", dialogId);
}
