/*
 * A collision may first show a story block, then leads through the base class to the battle. A win
 * ends in Defeat, which gives the rewards, updates the counters and the list of the dead,
 * announces the death and only then lets the monster die. In one mode and on one floor, certain
 * monsters also draw the hero onto their cell afterwards.
 */
#include "tower50/objects/Ashgrove_Monster.h"

#include "platform/base/Time.h"
#include "platform/engine/Element.h"
#include "services/BoardCells.h"
#include "services/EventManager.h"
#include "tower/board/BoardGrid.h"
#include "tower/board/GridMover.h"
#include "tower/board/HeroAttributes.h"
#include "tower/board/StoryBridge.h"
#include "tower/widgets/TowerUi.h"
#include "tower50/Ashgrove_BattleManager.h"
#include "tower50/Ashgrove_GameManager.h"
#include "tower50/Ashgrove_MapManager.h"
#include "tower50/rules/Ashgrove_BattleRule.h"
#include "tower50/rules/Ashgrove_Ids.h"
#include "tower50/save/Ashgrove_SaveLoad.h"

#include <algorithm>

namespace {

constexpr int SEAL_FLOOR = 49;
constexpr std::string_view SEAL_PINS[] = {"Floor49_6", "Floor49_8", "Floor49_9", "Floor49_11"};
constexpr float PULL_DELAY = 10 * Time::DELTA;

void PullHeroTo(Cell cell) {
    BoardGrid& grid = *FloorKeeper::CurrentGrid();
    // The hold is twice as long as the delay, so the hero is still held when the click on the cell
    // is issued.
    Ashgrove_GameManager::Instance()->HoldHeroFor(2 * PULL_DELAY);
    // Scheduled on the grid and not on the monster, which has just died.
    grid.Invoke({&grid, [&grid, cell] { grid.OnTileClick(cell, false, false); }}, PULL_DELAY);
}

} // namespace

void Ashgrove_Monster::Configure(const Element& element) {
    BoardMonster::Configure(element);
    // The default of -1 means that the ancient modes pay the ordinary gold.
    ANCIENT_DROP_GOLD = element.Int("ANCIENT_DROP_GOLD", ANCIENT_DROP_GOLD);
    TRIGGER_EVENT_NAME = element.Text("TRIGGER_EVENT_NAME", Name());
    ADD_TO_DIE_LIST = element.Bool("ADD_TO_DIE_LIST");
}

void Ashgrove_Monster::Awake() {
    BoardMonster::Awake();
    moveableObj = GetNode().AddComponent<GridMover>();
}

void Ashgrove_Monster::LateUpdate() {
    // The cost label is moved only when the monster's position has changed since the last frame.
    if (labelledAt_ != GetNode().Position()) {
        labelledAt_ = GetNode().Position();
        UpdateMonsterCostPosition();
    }
}

void Ashgrove_Monster::OnCollided() {
    // If the "_BEFORE" block is shown, the fight does not start with this collision. Without
    // TRIGGER_EVENT, Show is not even called.
    if (!_checked &&
        !(TRIGGER_EVENT && StoryBridge::Instance()->Show(TRIGGER_EVENT_NAME + "_BEFORE"))) {
        BoardMonster::OnCollided();
    }
}

Forecast Ashgrove_Monster::Predict(bool trueCost) const {
    return Ashgrove_BattleManager::SimpleMonsterCost(*this, trueCost);
}

void Ashgrove_Monster::Battle() {
    if (!Ashgrove_BattleManager::Go(*this, false)) {
        Refuse("不可攻击，进攻会导致死亡");
    }
}

int Ashgrove_Monster::GetDropGold() const {
    return Ashgrove_BattleRule::DropGold(DROP_GOLD, ANCIENT_DROP_GOLD,
                                         Ashgrove_GameManager::Mode());
}

void Ashgrove_Monster::Defeat(int playerHurt, bool boom) {
    GiveRewards(boom);
    // Wins without loss are counted on every floor but the first.
    if (playerHurt == 0 &&
        FloorKeeper::Instance()->curFloorNum() != Ashgrove_MapManager::FIRST_FLOOR) {
        Ashgrove_SaveLoad::AddToCounter("NoHurtMonster", 1);
    }
    EventManager::Instance().TriggerEvent("OnMonsterDie", monsterId, Name(), playerHurt);
    if (ADD_TO_DIE_LIST) {
        Ashgrove_SaveLoad::AddDieMonster(Name());
    }
    // The cell and the pull are worked out before Die, while the node and its name can still be
    // relied on.
    const Cell cell = Utils::XYtoGrid(GetNode().WorldPosition());
    const bool pulls = !boom && PullsHeroIn();
    // Die must come first in this condition: it has to run for every monster, whether or not it
    // pulls.
    if (Die(TRIGGER_EVENT_NAME) && pulls) {
        PullHeroTo(cell);
    }
}

void Ashgrove_Monster::GiveRewards(bool boom) const {
    HeroAttributes& hero = *HeroAttributes::Instance();
    if (DROP_EXP > 0) {
        hero.AddExp(DROP_EXP);
    }
    // The coin doubles gold won in a fight but not by a bomb: a drop of 30 gives 60 with the coin
    // and 30 with `boom`.
    const bool isLucky = !boom && HeroBag::Instance()->Holds(Ashgrove_ItemId::LUCKY_COIN);
    if (const int gold = GetDropGold() * (isLucky ? 2 : 1); gold > 0) {
        hero.AddGold(gold);
        TowerUi::Tip("获得 金币" + std::to_string(gold));
    }
}

bool Ashgrove_Monster::PullsHeroIn() const {
    return Ashgrove_GameManager::Mode() == Ashgrove_Mode::Difficult &&
           FloorKeeper::Instance()->curFloorNum() == SEAL_FLOOR &&
           std::ranges::count(SEAL_PINS, Name()) > 0;
}

void Ashgrove_Monster::SetPosition(Vec2 position) {
    moveableObj->SetPosition(position);
    // The grid must learn which cells the move has freed and taken.
    FloorKeeper::RefreshGrid();
}
