/*
 * Lets story scripts act on the game: AddCommands binds command names to methods here and on the
 * hero, map and game managers, and these methods change attributes, open doors and windows, or
 * switch scene objects on and off. It also adds up the play time, which Init takes from the save
 * and Update advances each frame; the way to the hidden level depends on it.
 */
#include "tower/DialogManager.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/story/Flowchart.h"
#include "services/EventManager.h"
#include "tower/GameManager.h"
#include "tower/MapManager.h"
#include "tower/PlayerManager.h"
#include "tower/achievements/AchievementManager.h"
#include "tower/objects/Door.h"
#include "tower/rules/ShopRules.h"
#include "tower/save/SaveLoad.h"
#include "tower/widgets/TowerUi.h"
#include "tower/windows/UIShop.h"

#include <algorithm>

namespace {

constexpr int HIDDEN_LEVEL_MINUTES = 60;

} // namespace

void DialogManager::AddCommands(StoryCommands& commands) {
    // The strings are the names by which the story calls these methods, so a changed spelling here
    // must be matched in the scripts.
    commands.Add("SubPlayerAttribute", this, &DialogManager::SubPlayerAttribute);
    commands.Add("GetPlayerAttribute", this, &DialogManager::GetPlayerAttribute);
    commands.Add("AddPlayerAbility", this, &DialogManager::AddPlayerAbility);
    commands.Add("AddAchievement", this, &DialogManager::AddAchievement);
    commands.Add("OpenDoor", this, &DialogManager::OpenDoor);
    commands.Add("ChooseBoss", this, &DialogManager::ChooseBoss);
    commands.Add("TriggerShowmHiddenLevels", this, &DialogManager::TriggerShowmHiddenLevels);
    commands.Add("MagicModeSelectRate", this, &DialogManager::MagicModeSelectRate);
    commands.Add("SetDebug", this, &DialogManager::SetDebug);

    // These commands go straight to other managers, whose instances must therefore exist when the
    // commands are added.
    PlayerManager* hero = PlayerManager::Instance().Get();
    commands.Add("IsEnoughExp", hero, &PlayerManager::IsEnoughExp);
    commands.Add("IsEnoughGold", hero, &PlayerManager::IsEnoughGold);
    commands.Add("SubExp", hero, &PlayerManager::SubExp);
    commands.Add("SubGold", hero, &PlayerManager::SubGold);
    commands.Add("ReFreshSpecialMonsters", MapManager::Instance().Get(),
                 &MapManager::ReFreshSpecialMonsters);
    commands.Add("GameWin", GameManager::Instance().Get(), &GameManager::GameWin);
}

void DialogManager::Init() {
    spendTime_ = SaveLoad::Instance()->LoadSpendTime();
    Log::Info("spendTime: {}", spendTime());
}

void DialogManager::Update() {
    spendTime_ += Time::DELTA;
}

void DialogManager::OpenShop(int shopId) {
    EventManager::Instance().TriggerEvent("OnOpenShop", shopId);
    const ShopDefinition& definition = ShopRules::Get(shopId);
    UIShop& shop = TowerUi::Open<UIShop>("Prefabs/UI/Shop");
    for (const ShopOffer& offer : definition.offers) {
        shop.AddButton(offer);
    }
    // The story learns that a shop was opened, shop 3 through the variable "Shop3", but not when
    // the shop has nothing to offer.
    if (!definition.offers.empty()) {
        flowChat().SetBooleanVariable("Shop" + std::to_string(shopId), true);
    }
    shop.Show(definition.title);
}

void DialogManager::SubPlayerAttribute(const std::string& attribute, int amount) {
    PlayerManager& hero = *PlayerManager::Instance();
    if (attribute == "ATK" || attribute == "DEF") {
        int& value = attribute == "ATK" ? hero.ATK : hero.DEF;
        // The value stops at 0: an attack of 5 reduced by 10 becomes 0, not -5.
        value = std::max(value - amount, 0);
        TowerUi::Tip((attribute == "ATK" ? "攻击减少 " : "防御减少 ") + std::to_string(amount));
    }
    PlayerManager::AnnounceChange();
}

int DialogManager::GetPlayerAttribute(const std::string& attribute) const {
    const PlayerManager& hero = *PlayerManager::Instance();
    const std::map<std::string, int> values = {{"LEVEL", hero.LEVEL},
                                               {"ATK", hero.ATK},
                                               {"DEF", hero.DEF},
                                               {"ATK_DEF", hero.ATK + hero.DEF}};
    // An unknown name gives -1, where at() alone would throw.
    return values.contains(attribute) ? values.at(attribute) : -1;
}

void DialogManager::AddPlayerAbility() {
    PlayerManager& hero = *PlayerManager::Instance();
    hero.Take(hero.Blessing());
    PlayerManager::AnnounceChange();
    EventManager::Instance().TriggerEvent("OnUseCross");
}

void DialogManager::AddAchievement(int id) {
    AchievementManager::Instance().Add(id);
}

void DialogManager::OpenDoor(const std::string& name) {
    // A door that is not found is passed over, so the story can go on without it.
    if (const Handle<Node> door = FindObject("Doors/" + name)) {
        door->GetComponent<Door>()->Open();
    }
}

void DialogManager::ChooseBoss(const std::string& smallBoss, const std::string& badBoss, bool bad) {
    SetActive(smallBoss, !bad);
    SetActive(badBoss, bad);
}

void DialogManager::TriggerShowmHiddenLevels(const std::string& door, const std::string& person,
                                             bool show) {
    // Once the person is on the scene, a repeated call changes nothing, even if the time has since
    // run out.
    if (IsActive(person)) {
        return;
    }
    const int seconds = static_cast<int>(spendTime_);
    // Whole minutes round down, so the limit still lets 3659 s through as 60 minutes, while 3660 s
    // count as 61 and come too late.
    const int minute = seconds / 60;
    Log::Info("SpendTime: {}s, Minute: {}", seconds, minute);
    if (minute <= HIDDEN_LEVEL_MINUTES) {
        Remove(door);
        SetActive(person, show);
    }
}

void DialogManager::MagicModeSelectRate() {
    TowerUi::Open("Prefabs/UI/MagicModeRate");
}

void DialogManager::SetDebug() {
    // The flag stays on until the next GameManager::Start and keeps GameWin from reporting the
    // win.
    GameManager::DEBUG = true;
}
